#pragma once

#include "lobby/presentation/profilebar/StoreShortcutBarUI.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {

// The gem balance of the lobby's top strip, a shortcut to the store's Gem page.
class GemBarUI : public StoreShortcutBarUI {
public:
    static constexpr const char* OBJECT_NAME = "GemBarUI";
    static constexpr const char* BTN_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonGemBar;

    struct SceneReferences {
        BorderedText* TxtGem = nullptr;
        UI::Controls::KButton* BtnGem = nullptr;
        Platform::SceneObject* ImgPlus = nullptr;
        Platform::SceneObject* ImgGem = nullptr;
    };

    GemBarUI() : StoreShortcutBarUI("GemBarUI", BTN_NAME, "Gem") {}

    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }
    // The gem icon, where flying gems land.
    Platform::SceneObject* ImageGem() const { return _references.ImgGem; }

    void InitButtonGemState() { InitButtonState(); }
    void OnBtnGemClicked() { OnBtnClicked(); }

protected:
    int Balance() const override;
    void AddBalanceChanged(Platform::Subscriptions& subscriptions) override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
