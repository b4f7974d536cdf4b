#pragma once

#include "framework/core/KBehaviour.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// The news button of the lobby's top strip: it opens the game's Discord channel. Its badge is
// off whenever it is shown and after each tap.
class NewsletterBarUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "NewsletterBarUI";
    static constexpr const char* BTN_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonNewsBar;

    struct SceneReferences {
        // Never written: the badge shows no count.
        Platform::Text* TxtNotificationCount = nullptr;
        Platform::SceneObject* GoNotificationContainer = nullptr;
        UI::Controls::KButton* BtnNewsletter = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnNewsletterClicked();

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void SetNotificationVisible(bool visible);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
