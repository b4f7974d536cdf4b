/*
 * Shows the coin balance at the end of a match and, after some wins, holds the reward back so that
 * it can be counted up. InitTexts picks the start text from the match type and the winner, and
 * PlayRewardCoinAnimation later runs the text up to the balance. Both steer _isFollowingBalance,
 * which decides whether a balance event or a new show may write the text. Event handlers live from
 * show to hide, while the flag and the text outlast hiding.
 */
#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"

#include <string>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "common/StoreProductType.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Lookups = GameEndHudLookups;
using Application::Managers::GameEndMenu;
using Platform::Ease;

constexpr const char* OWNER = "GameEndHudCoinBarUI";

}  // namespace

// Falls back to one shared default record while no data is set, so callers can read fields without
// a null check.
const GameEndHudCoinBarUIData& GameEndHudCoinBarUI::Record() const {
    static const GameEndHudCoinBarUIData none;
    return Data() ? *Data() : none;
}

void GameEndHudCoinBarUI::OnShow() {
    InitButtonCoinState();
    // A text that still waits for its count-up is left alone here; writing the balance would give
    // the reward away before the animation.
    AddEvents();
    // Purchases made while the bar was hidden.
    if (_isFollowingBalance) SetCoinText(GetMatchEndCoinValueBeforeAnimations());
}

void GameEndHudCoinBarUI::InitButtonCoinState() {
    const bool initialized = Lookups::IsStoreInitialized();
    if (_references.ImgPlus != nullptr) _references.ImgPlus->SetActive(initialized);
    if (_references.BtnCoin != nullptr) _references.BtnCoin->SetInteractable(initialized);
}

void GameEndHudCoinBarUI::AddEvents() {
    if (_references.BtnCoin != nullptr) {
        // The button keeps this callback, so it holds the bar weakly and does nothing once the bar
        // is gone.
        Platform::Weak<GameEndHudCoinBarUI> self(this);
        _references.BtnCoin->AddOnClickListener([self] {
            if (GameEndHudCoinBarUI* bar = self.Get()) bar->OnBtnCoinClicked();
        });
    }
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "AddEvents")) {
        // Clearing first keeps a repeated call from leaving two subscriptions, which would handle
        // each balance change twice.
        _subscriptions.Clear();
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this, &GameEndHudCoinBarUI::OnCoinValueChanged);
    }
}

void GameEndHudCoinBarUI::RemoveEvents() {
    if (_references.BtnCoin != nullptr) _references.BtnCoin->RemoveOnClickListener();
    _subscriptions.Clear();
}

void GameEndHudCoinBarUI::OnCoinValueChanged(Core::KEventSender,
                                             const Application::Managers::CoinValueChangedEventArgs& e) {
    // Ignored while the reward is held back or counted up, as the event's value would overwrite
    // the lower number on show.
    if (_isFollowingBalance) SetCoinText(e.Value);
}

void GameEndHudCoinBarUI::SetCoinText(int value) {
    if (_references.TxtSoftCurrency != nullptr) _references.TxtSoftCurrency->SetText(std::to_string(value));
}

int GameEndHudCoinBarUI::GetMatchEndCoinValueBeforeAnimations() const {
    // Reads the currency manager's balance at the time of the call; the coin value in the bar's
    // record stands in only when there is no manager.
    return Lookups::CoinBalance(OWNER, "GetMatchEndCoinValueBeforeAnimations", Record().PlayerCoin);
}

// Sets both the text and the follow flag through the branch taken. A match type outside these two
// cases would leave both as they were.
void GameEndHudCoinBarUI::InitTexts(Common::UserType winner) {
    switch (Record().GameplayModeConfigData.MatchType) {
        case Common::MatchType::NormalMode:
            InitNormalModeResult(winner);
            break;
        case Common::MatchType::Blacktop:
            InitBlacktopModeResult();
            break;
    }
}

void GameEndHudCoinBarUI::InitNormalModeResult(Common::UserType winner) {
    if (winner == Common::UserType::Player)
        InitNormalModeTextWinner();
    else
        InitNormalModeTextLoser();
}

void GameEndHudCoinBarUI::InitNormalModeTextWinner() {
    const int balance = GetMatchEndCoinValueBeforeAnimations();
    // The balance already holds the reward. Only where the end screen counts it up (a crown
    // court) does the text start without it; elsewhere it would stay short by the reward.
    if (!Lookups::IsCoinCountUpDue(Common::UserType::Player, Record().GameplayModeConfigData)) {
        _isFollowingBalance = true;
        SetCoinText(balance);
        return;
    }
    _isFollowingBalance = false;
    // With a balance of 1200 and a reward of 200 the text starts at 1000, and
    // PlayRewardCoinAnimation later takes it from 1000 to 1200.
    SetCoinText(balance - Lookups::RewardGold(Record().GameplayModeConfigData));
}

void GameEndHudCoinBarUI::InitNormalModeTextLoser() {
    _isFollowingBalance = true;
    SetCoinText(GetMatchEndCoinValueBeforeAnimations());
}

void GameEndHudCoinBarUI::InitBlacktopModeResult() {
    _isFollowingBalance = true;
    SetCoinText(GetMatchEndCoinValueBeforeAnimations());
}

void GameEndHudCoinBarUI::PlayRewardCoinAnimation(std::function<void()> onComplete) {
    const int to = GetMatchEndCoinValueBeforeAnimations();
    // The start is worked out from the balance again, not read from the text, so it agrees with
    // the winner's start text as long as the balance has not moved in between.
    const int from = to - Lookups::RewardGold(Record().GameplayModeConfigData);
    // Also needed when the text was following until now: a balance event during the count would
    // otherwise jump in between two tween steps.
    _isFollowingBalance = false;
    Platform::Weak<GameEndHudCoinBarUI> self(this);
    Platform::Tweens::FromTo<int>(Platform::WeakAny(this), from, to, COUNT_UP_DURATION,
                                  [self](int value) {
                                      if (GameEndHudCoinBarUI* bar = self.Get()) bar->SetCoinText(value);
                                  })
        ->SetEase(Ease::OutQuart)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            // The flag goes back on only here, at the end of the count. The caller's callback
            // stands outside the check on the bar, so it runs even if the bar has gone by then,
            // and it comes right after the bounce is started, without waiting for it to finish.
            if (GameEndHudCoinBarUI* bar = self.Get()) {
                bar->_isFollowingBalance = true;
                bar->PlayRewardCoinBounceAnimation();
            }
            if (onComplete) onComplete();
        });
}

// Starts two independent sequences at once: the text takes 0.1 + 0.15 + 0.1 + 0.1 = 0.45 seconds,
// the coin 0.35 + 0.2 + 0.1 + 0.1 = 0.75. Both end on scale 1.0, so that nothing stays enlarged.
// The text needs its own null check because its scene object is reached through it, while a null
// coin is handled in PlayScaleSequence.
void GameEndHudCoinBarUI::PlayRewardCoinBounceAnimation() {
    if (_references.TxtSoftCurrency != nullptr)
        Lookups::PlayScaleSequence(&_references.TxtSoftCurrency->Object(), {{1.4f, 0.1f, Ease::OutExpo},
                                                                            {1.0f, 0.15f, Ease::InExpo},
                                                                            {1.1f, 0.1f, Ease::OutExpo},
                                                                            {1.0f, 0.1f, Ease::InExpo}});
    Lookups::PlayScaleSequence(_references.RtCoin, {{1.4f, 0.35f, Ease::OutExpo},
                                                    {1.0f, 0.2f, Ease::InExpo},
                                                    {1.1f, 0.1f, Ease::OutExpo},
                                                    {1.0f, 0.1f, Ease::InExpo}});
}

void GameEndHudCoinBarUI::OnBtnCoinClicked() {
    // The button's interactable state is set at init and show, so the store is asked again at the
    // moment of the click.
    if (!Lookups::IsStoreInitialized()) {
        Platform::Log::Info(STORE_NOT_INITIALIZED);
        return;
    }
    Lookups::PlayButtonFeedback(OWNER);
    // The menu changes to the store first and the gold page is requested after it; without a
    // purchase manager only the page request is left out.
    Lookups::ChangeGameEndMenu(OWNER, GameEndMenu::Store);
    if (auto* store = App::FindAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>())
        store->StoreMenuSnapRequest(Store::StoreProductType::Gold);
}

}  // namespace Tessaly::Swishvale::Matchmaking
