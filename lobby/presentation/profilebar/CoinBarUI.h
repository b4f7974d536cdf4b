/*
 * Declares the coin variant of the store-shortcut bar: it fixes the names passed to the base class
 * and overrides the two hooks that supply the balance and the subscription to its changes.
 */
#pragma once

#include "lobby/presentation/profilebar/StoreShortcutBarUI.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {

// The coin balance of the lobby's top strip, a shortcut to the store's Gold page.
class CoinBarUI : public StoreShortcutBarUI {
public:
    static constexpr const char* OBJECT_NAME = "CoinBarUI";
    static constexpr const char* BTN_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonGoldBar;

    // Plain pointers into the scene, not owned by the bar; they are null until SetSceneReferences
    // is called.
    struct SceneReferences {
        BorderedText* TxtSoftCurrency = nullptr;
        UI::Controls::KButton* BtnCoin = nullptr;
        Platform::SceneObject* ImgPlus = nullptr;
        Platform::SceneObject* ImgCoin = nullptr;
    };

    CoinBarUI() : StoreShortcutBarUI("CoinBarUI", BTN_NAME, "Gold") {}

    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }
    // The coin icon, where flying coins land.
    Platform::SceneObject* ImageCoin() const { return _references.ImgCoin; }

    void InitButtonCoinState() { InitButtonState(); }
    void OnBtnCoinClicked() { OnBtnClicked(); }

protected:
    // Also returns 0 when there is no currency manager, so a zero does not prove an empty balance.
    int Balance() const override;
    void AddBalanceChanged(Platform::Subscriptions& subscriptions) override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
