#pragma once

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudModel.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct GameEndMenuChangedEventArgs;
}

namespace Tessaly::Swishvale::Matchmaking {

class GameEndHudXpBarUI;
class GameEndHudCoinBarUI;
class GameEndHudGemBarUI;
class GameEndHudSeasonPassBarUI;

// The row of bars over the match-end screen: level, coins, gems and season pass. It lays the
// bars out for the end screen's sub-menu whenever it is shown or the sub-menu changes (all
// four on the main screen, no season pass in the store, none in the season-pass menu); the
// end screen starts its fills once its own animations are done.
class GameEndHudView : public Tessaly::Mvc::KView<GameEndHudModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameEndHudView"

    struct SceneReferences {
        GameEndHudXpBarUI* XpBarUI = nullptr;
        GameEndHudCoinBarUI* CoinBarUI = nullptr;
        GameEndHudGemBarUI* GemBarUI = nullptr;
        GameEndHudSeasonPassBarUI* SeasonPassBarUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    GameEndHudXpBarUI* XpBarUI() const { return _references.XpBarUI; }
    GameEndHudCoinBarUI* CoinBarUI() const { return _references.CoinBarUI; }
    GameEndHudGemBarUI* GemBarUI() const { return _references.GemBarUI; }
    GameEndHudSeasonPassBarUI* SeasonPassBarUI() const { return _references.SeasonPassBarUI; }

    void Init() { InitContent(); }
    // Lays the bars out for the end screen's current sub-menu.
    void InitContent();
    // false hides the bar; true gives it a fresh record from the model and shows it.
    void SetXpBarUIVisibility(bool state);
    void SetCoinBarUIVisibility(bool state);
    void SetGemBarUIVisibility(bool state);
    // Shown only while AllowShowSeasonPassBarUI holds; hidden otherwise.
    void SetSeasonPassBarUIVisibility(bool state);
    void InitCoinBarUITexts(Common::UserType winner);
    // The season pass is unlocked for the player's level, its manager initialised and the
    // player's season active. The season-pass manager is not built yet: false.
    bool AllowShowSeasonPassBarUI();
    // The level star's spin, the experience fill and, while its bar shows, the season-pass fill.
    void PlayBarUIProgressAnimations();
    // The season-pass bar's refresh, when it is visible.
    void RefreshSeasonPassBarUI(bool isAnimationsStarted);
    // A fresh record for the season-pass bar from the (just updated) model, then its refresh
    // as after started animations, visible or not.
    void ResetSeasonPassBarUI();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnGameEndMenuStateChanged(Core::KEventSender sender,
                                   const Application::Managers::GameEndMenuChangedEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
