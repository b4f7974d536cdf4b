#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// The button of the lobby's top strip that invites a player without a linked account to
// connect one: it opens the profile and tells the strip.
class ConnectBarUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "ConnectBarUI";
    static constexpr const char* BTN_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonConnectBar;

    // Raised with the bar as sender after the profile was opened.
    Core::KEventHandler<> OnBtnConnectClickedEvent;

    struct SceneReferences {
        UI::Controls::KButton* BtnConnect = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnConnectClicked();

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
