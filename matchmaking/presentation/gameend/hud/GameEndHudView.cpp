/*
 * Decides which bars of the match-end row are visible and hands them their data. Each layout hides
 * all four bars and then shows those that belong to the current sub-menu, so a bar that stays
 * visible is also shown anew. Records are copied from the model just before a bar is shown,
 * because a bar reads its record while showing. The sub-menu event leads back into the same
 * layout, while the fills are started separately through PlayBarUIProgressAnimations.
 */
#include "matchmaking/presentation/gameend/hud/GameEndHudView.h"

#include <memory>

#include "app/AppManagerSlot.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/application/MatchManagerSlot.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudGemBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudSeasonPassBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudXpBarUI.h"
#include "passes/application/SeasonPassManager.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Lookups = GameEndHudLookups;
using Application::Managers::GameEndMenu;

constexpr const char* OWNER = "GameEndHudView";

template <typename TBar>
void HideBar(TBar* bar) {
    if (bar != nullptr) bar->Hide();
}

// Copies every field, so the bar's record stays valid after the view's model is dropped.
std::shared_ptr<GameEndHudSeasonPassBarUIData> SeasonPassBarUIData(const GameEndHudModel& model) {
    auto data = std::make_shared<GameEndHudSeasonPassBarUIData>();
    data->SeasonPassUserData = model.SeasonPassUserData;
    data->CurrentTierUserDataBeforeTheMatch = model.CurrentTierUserDataBeforeTheMatch;
    data->CurrentTierRequiredXpBeforeTheMatch = model.CurrentTierRequiredXpBeforeTheMatch;
    data->IsSeasonPassCompletedBeforeTheMatch = model.IsSeasonPassCompletedBeforeTheMatch;
    data->GameStatsData = model.GameStatsData;
    data->GameplayModeConfigData = model.GameplayModeConfigData;
    return data;
}

}  // namespace

// Goes through each bar's own Hide, which is where the season-pass bar removes its click listener.
void GameEndHudView::OnHide() {
    HideBar(_references.XpBarUI);
    HideBar(_references.CoinBarUI);
    HideBar(_references.GemBarUI);
    HideBar(_references.SeasonPassBarUI);
}

void GameEndHudView::OnAddEvents() {
    if (auto* menu = App::Need<Game::MatchManagerSlot::GameEndMenu>(OWNER, "OnAddEvents")) {
        // Cleared first, so adding events twice in a row still leaves one subscription and one
        // layout per menu change.
        _subscriptions.Clear();
        _subscriptions.Add(menu->OnGameEndMenuStateChangedEvent, this,
                           &GameEndHudView::OnGameEndMenuStateChanged);
    }
}

void GameEndHudView::OnRemoveEvents() {
    _subscriptions.Clear();
    // Still looked up, so a missing manager is reported as on every remove.
    App::Need<Game::MatchManagerSlot::GameEndMenu>(OWNER, "OnRemoveEvents");
}

// Ignores the event's arguments: InitContent asks for the current menu itself, so the first layout
// and later ones follow the same path.
void GameEndHudView::OnGameEndMenuStateChanged(Core::KEventSender,
                                               const Application::Managers::GameEndMenuChangedEventArgs&) {
    InitContent();
}

void GameEndHudView::InitContent() {
    // Hiding first means the cases below only name what to show. Going from the main screen to the
    // store, three bars are hidden and shown again and the season-pass bar simply stays hidden.
    SetXpBarUIVisibility(false);
    SetCoinBarUIVisibility(false);
    SetGemBarUIVisibility(false);
    SetSeasonPassBarUIVisibility(false);
    switch (Lookups::CurrentMenu(OWNER, "InitContent")) {
        case GameEndMenu::Main:
            SetXpBarUIVisibility(true);
            SetCoinBarUIVisibility(true);
            SetGemBarUIVisibility(true);
            if (AllowShowSeasonPassBarUI()) SetSeasonPassBarUIVisibility(true);
            break;
        case GameEndMenu::Store:
            SetXpBarUIVisibility(true);
            SetCoinBarUIVisibility(true);
            SetGemBarUIVisibility(true);
            break;
        case GameEndMenu::SeasonPass:
            break;
    }
}

void GameEndHudView::SetXpBarUIVisibility(bool state) {
    GameEndHudXpBarUI* bar = _references.XpBarUI;
    if (bar == nullptr) return;
    if (!state) {
        bar->Hide();
        return;
    }
    // Without a model the bar still gets a record, with default values, rather than keeping the
    // one from an earlier show.
    auto data = std::make_shared<GameEndHudXpBarUIData>();
    if (_model) {
        data->GameStatsData = _model->GameStatsData;
        data->GameplayModeConfigData = _model->GameplayModeConfigData;
        data->PlayerLevelData = _model->PlayerLevelData;
    }
    // The record has to be in place before Show, since showing is what makes a bar draw itself.
    bar->SetData(std::move(data));
    bar->Show();
}

void GameEndHudView::SetCoinBarUIVisibility(bool state) {
    GameEndHudCoinBarUI* bar = _references.CoinBarUI;
    if (bar == nullptr) return;
    if (!state) {
        bar->Hide();
        return;
    }
    auto data = std::make_shared<GameEndHudCoinBarUIData>();
    if (_model) {
        data->GameStatsData = _model->GameStatsData;
        data->GameplayModeConfigData = _model->GameplayModeConfigData;
        data->PlayerCoin = _model->PlayerCoin;
    }
    bar->SetData(std::move(data));
    bar->Show();
}

// Passes no record, unlike the other three: the model holds nothing for gems.
void GameEndHudView::SetGemBarUIVisibility(bool state) {
    GameEndHudGemBarUI* bar = _references.GemBarUI;
    if (bar == nullptr) return;
    if (state)
        bar->Show();
    else
        bar->Hide();
}

void GameEndHudView::SetSeasonPassBarUIVisibility(bool state) {
    GameEndHudSeasonPassBarUI* bar = _references.SeasonPassBarUI;
    if (bar == nullptr) return;
    // The condition is tested here as well as in InitContent, so an outside call with true cannot
    // show the bar while the pass is unavailable.
    if (!state || !AllowShowSeasonPassBarUI()) {
        bar->Hide();
        return;
    }
    if (_model) bar->SetData(SeasonPassBarUIData(*_model));
    bar->Show();
}

void GameEndHudView::InitCoinBarUITexts(Common::UserType winner) {
    if (_references.CoinBarUI != nullptr) _references.CoinBarUI->InitTexts(winner);
}

// The order matters: the manager is tested before it is used, and the model before its optional
// season record is read.
bool GameEndHudView::AllowShowSeasonPassBarUI() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "AllowShowSeasonPassBarUI");
    return season != nullptr && season->IsSeasonPassUnlocked() && season->IsSeasonPassInitialized && _model &&
           _model->SeasonPassUserData && _model->SeasonPassUserData->State == Common::SeasonPassState::Active;
}

void GameEndHudView::PlayBarUIProgressAnimations() {
    if (GameEndHudXpBarUI* bar = _references.XpBarUI) {
        bar->PlayStarSpinAnimation();
        bar->PlayXpSliderAnimation();
    }
    // The fill is asked for only on a visible bar; in the store, for example, the season-pass bar
    // is hidden and its fill and sound do not start.
    if (GameEndHudSeasonPassBarUI* bar = _references.SeasonPassBarUI; bar != nullptr && bar->Visible())
        bar->PlayProgressSliderAnimation();
}

void GameEndHudView::RefreshSeasonPassBarUI(bool isAnimationsStarted) {
    if (GameEndHudSeasonPassBarUI* bar = _references.SeasonPassBarUI; bar != nullptr && bar->Visible())
        bar->RefreshContent(isAnimationsStarted);
}

void GameEndHudView::ResetSeasonPassBarUI() {
    GameEndHudSeasonPassBarUI* bar = _references.SeasonPassBarUI;
    if (bar == nullptr) return;
    // The model is dropped while the row is hidden: the bar then keeps the record it has.
    if (_model) bar->SetData(SeasonPassBarUIData(*_model));
    // Runs after SetData so that the redraw uses the new record. Passing true marks the animation
    // as finished, so the bar shows the current tier and not the one from before the match.
    bar->RefreshContent(true);
}

}  // namespace Tessaly::Swishvale::Matchmaking
