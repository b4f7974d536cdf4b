/*
 * Fills and drives one court card: each show copies the model into the widgets, then picks a look
 * from the player's level, the coins and the advert state. While events are attached, coin, gem,
 * advert and matchmaking changes update just the part they touch, and no copy of level or coins is
 * kept here. Presses leave as two events; the card itself starts neither a match nor an advert.
 * Unlocking runs in two halves: the settled snap starts the animation and marks the court, and the
 * animation's end changes the look.
 */
#include "lobby/presentation/courtmenu/NormalModeMenuCourtView.h"

#include <functional>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/LevelManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupHelper.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::AdManager;
using Application::Managers::CurrencyManager;
using Infrastructure::Services::SpriteResourceProvider;
using Slot = App::AppManagerSlot;

constexpr const char* OWNER = "NormalModeMenuCourtView";

// Every image of the subtree, the root's own included.
void ForEachImage(Platform::SceneObject& root, const std::function<void(Platform::Image&)>& visit) {
    // Depth first, the object before its children, and without asking whether an object is active,
    // so hidden pictures are visited too. Children are walked by index, so the visitor must not
    // add or remove any.
    if (Platform::Image* image = root.Get<Platform::Image>()) visit(*image);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ForEachImage(*root.Child(i), visit);
}

// Gives null when there is no matchmaking manager; OnAddEvents then has no failure event to
// follow.
Application::Modules::NormalModeMatchmakingModule* NormalModule() {
    auto* matchmaking = App::AppManagerContainer::Find<Slot::Matchmaking>();
    return matchmaking != nullptr ? &matchmaking->NormalModeMatchmakingModule() : nullptr;
}

}  // namespace

// Id "3" gives "Btn_NormalModeMenu_Court3Play". OnShow puts this name on the button, so a changed
// format breaks whoever looks it up by name.
std::string NormalModeMenuCourtView::PlayButtonName(const std::string& courtId) {
    return "Btn_NormalModeMenu_Court" + courtId + "Play";
}

std::string NormalModeMenuCourtView::CardName(const std::string& courtId) {
    return "Court_" + courtId;
}

void NormalModeMenuCourtView::OnShow() {
    // The template creates this button as "BtnPlay"; from the first show on it answers to the
    // court's name instead.
    if (_references.BtnPlay != nullptr) _references.BtnPlay->Object().SetName(PlayButtonName(_model->Id()));
    InitTexts();
    InitButtons();
    InitImages();
    InitContainers();
}

// Without a level manager the level counts as 0, so a court that requires level 1 or more is then
// treated as locked.
int NormalModeMenuCourtView::PlayerLevel(const char* step) const {
    if (const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, step)) return level->Level();
    return 0;
}

// Replaces the template's placeholder texts. Each widget is checked on its own, so a card built
// without one of them still gets the rest. The required level is written even on an open court,
// where the lock overlay holding it is hidden.
void NormalModeMenuCourtView::InitTexts() {
    if (!_model) return;
    const NormalModeMenuCourtModel& court = *_model;
    const SceneReferences& r = _references;
    if (r.TxtCourtId) r.TxtCourtId->SetText("Court " + court.Id());
    if (r.TxtXpWinValue) r.TxtXpWinValue->SetText(std::to_string(court.XpWinValue()));
    if (r.TxtXpLoseValue) r.TxtXpLoseValue->SetText(std::to_string(court.XpLoseValue()));
    if (r.TxtCoinRewardValue) r.TxtCoinRewardValue->SetText(std::to_string(court.GoldRewardValue()));
    if (r.TxtEntranceCost) r.TxtEntranceCost->SetText(std::to_string(court.Fee()));
    if (r.TxtUnlockInfo) r.TxtUnlockInfo->SetText(std::to_string(court.RequiredLevel()));
    if (r.TxtCrownRewardValue) r.TxtCrownRewardValue->SetText(std::to_string(court.CrownRewardValue()));
}

// Runs on show and again after every coin or gem change, so it must give the right look from any
// earlier one: both outcomes are written each time. A missing currency manager counts as a fee
// that can't be paid.
void NormalModeMenuCourtView::InitButtons() {
    if (!_model) return;
    const CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "InitButtons");
    const bool allowed = currency != nullptr && currency->AllowBuyWithCoin(_model->Fee());
    // A look only: Play stays clickable (its press opens the not-enough-coin popup).
    if (_references.BtnPlay) _references.BtnPlay->SetDisable(!allowed);
    if (_references.TxtEntranceCost)
        _references.TxtEntranceCost->SetTextColor(allowed ? FEE_AFFORDABLE_COLOR : FEE_SHORT_COLOR);

    // The advert part comes last because it may stop early, here or on a court without advert
    // entry, and the fee look above must be set in those cases too.
    if (_references.BtnWatchAd == nullptr) return;
    const bool withAd = _model->CourtConfigInfoData.AllowEntryWithAd;
    _references.BtnWatchAd->Object().SetActive(withAd);
    if (!withAd) return;
    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "InitButtons");
    // Asks for the state now, since the change event reports only later changes. Without an advert
    // manager the button stays visible but can't be pressed.
    SetWatchAdAvailable(ads != nullptr &&
                        ads->IsRewardedVideoAvailable(Common::AdPlacementName::ENTER_COURT));
}

// Unlike Play, this button really stops taking presses when unavailable. The pointer is not
// checked here: both callers have already ruled out null.
void NormalModeMenuCourtView::SetWatchAdAvailable(bool available) {
    _references.BtnWatchAd->SetInteractable(available);
    _references.BtnWatchAd->SetDisable(!available);
}

// The pictures depend on the court id alone. Locked and coming-soon cards use the same ones,
// greyed by the tint that InitContainers sets afterwards.
void NormalModeMenuCourtView::InitImages() {
    if (!_model) return;
    const std::string& id = _model->Id();
    SpriteResourceProvider::SetPicture(_references.ImgCup,
                                       SpriteResourceProvider::GetNormalModeCourtCupSprite(id));
    SpriteResourceProvider::SetPicture(_references.ImgBackground,
                                       SpriteResourceProvider::GetNormalModeCourtBackgroundSprite(id));
    SpriteResourceProvider::SetPicture(_references.ImgCourtMask,
                                       SpriteResourceProvider::GetNormalModeCourtMask(id));
    SpriteResourceProvider::SetPicture(_references.ImageCourtMaskNoGlow,
                                       SpriteResourceProvider::GetNormalModeCourtMaskNoGlow(id));
}

void NormalModeMenuCourtView::InitContainers() {
    if (!_model) return;
    const NormalModeMenuCourtModel& court = *_model;
    const SceneReferences& r = _references;
    const auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "InitContainers");
    const std::string leaderboard = courts != nullptr ? courts->GetCourtFirstLeaderboardName(court.Id()) : "";
    // The two reward rows occupy the same place on the card, so each branch switches one on and
    // the other off. A leaderboard name that matches neither leaves both rows as they were.
    if (leaderboard == App::Config::LEADERBOARD_STATISTICS_CROWN) {
        if (r.GoCoinRewardContainer) r.GoCoinRewardContainer->SetActive(true);
        if (r.GoRingRewardContainer) r.GoRingRewardContainer->SetActive(false);
    } else if (leaderboard == App::Config::LEADERBOARD_STATISTICS_RING) {
        if (r.GoCoinRewardContainer) r.GoCoinRewardContainer->SetActive(false);
        if (r.GoRingRewardContainer) r.GoRingRewardContainer->SetActive(true);
    }

    // With a required level of 5, a player at level 4 gets the locked look and one at level 5 goes
    // on to the next test. A reached court whose animation hasn't played enters neither branch.
    if (PlayerLevel("InitContainers") < court.RequiredLevel()) {
        ShowLockedState();
    } else if (court.DidCourtUnlockAnimationPlay()) {
        // Must come before the coming-soon choice: both write the same tint and the last write
        // wins. The other way round, a coming-soon card would lose its grey.
        HideLockedState();
        if (court.CourtConfigInfoData.AllowShowComingSoon)
            ShowComingSoonState();
        else
            HideComingSoonState();
    }
    // Reached but never animated: the card keeps its look until the unlock animation ends.
    SetWaitingResponse(false);
}

void NormalModeMenuCourtView::TintImages(Platform::SceneObject& root, const char* hexColor) {
    // A string that doesn't parse gives white, which leaves the pictures in their own colours
    // instead of failing.
    const Platform::Color color = Utilities::KHtmlColor::Parse(hexColor).value_or(Platform::Color::White());
    // The tint multiplies each picture's own colour, as the art's vertex colour would.
    ForEachImage(root, [color](Platform::Image& image) { image.SetTint(color); });
}

// Sets one tint for the whole container and replaces the previous one; greys don't add up. Nothing
// remembers why the card is grey, so the order of the Show and Hide calls decides the result.
void NormalModeMenuCourtView::SetManipulatedColor(const char* hexColor) {
    if (_references.LockedStateManipulationContainer != nullptr)
        TintImages(*_references.LockedStateManipulationContainer, hexColor);
}

void NormalModeMenuCourtView::ShowLockedState() {
    if (_references.LockedContainer) _references.LockedContainer->SetActive(true);
    SetManipulatedColor(GREYED_COLOR);
}

void NormalModeMenuCourtView::HideLockedState() {
    if (_references.LockedContainer) _references.LockedContainer->SetActive(false);
    SetManipulatedColor(NORMAL_COLOR);
}

void NormalModeMenuCourtView::ShowComingSoonState() {
    if (_references.ComingSoonContainer) _references.ComingSoonContainer->SetActive(true);
    SetManipulatedColor(GREYED_COLOR);
}

// Also restores the normal tint, so calling it on a locked card would remove the grey while the
// lock stays. Both callers here run HideLockedState first.
void NormalModeMenuCourtView::HideComingSoonState() {
    if (_references.ComingSoonContainer) _references.ComingSoonContainer->SetActive(false);
    SetManipulatedColor(NORMAL_COLOR);
}

// Does nothing for a court still locked or already animated, so it can be called after every snap.
// Level 5 on a level 5 court, not yet animated, starts the animation; once the model reports it as
// played, later snaps stop at the test.
void NormalModeMenuCourtView::ScrollSnapCompleted() {
    if (!_model) return;
    const NormalModeMenuCourtModel& court = *_model;
    if (PlayerLevel("ScrollSnapCompleted") < court.RequiredLevel() || court.DidCourtUnlockAnimationPlay())
        return;
    if (_references.UnlockAnimator) _references.UnlockAnimator->Play(UNLOCK_ANIMATION);
    // Marked at the start, not at the end, so a card hidden halfway through doesn't wait for an
    // end event to be recorded.
    if (auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "ScrollSnapCompleted"))
        courts->NormalModeUnlockAnimationPlayed(court.Id());
}

// The clip moves and hides only the lock, so the grey tint has to be lifted here. It also makes
// the coming-soon choice that InitContainers left open for this court.
void NormalModeMenuCourtView::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    HideLockedState();
    if (_model && _model->CourtConfigInfoData.AllowShowComingSoon)
        ShowComingSoonState();
    else
        HideComingSoonState();
}

// This class only switches the overlay off, on show and after a failed request; switching it on is
// left to callers.
void NormalModeMenuCourtView::SetWaitingResponse(bool on) {
    if (_references.WaitingResponseContainer) _references.WaitingResponseContainer->SetActive(on);
}

// The overlay's active flag is the only record of waiting, so a card without that overlay reports
// false even after SetWaitingResponse(true).
bool NormalModeMenuCourtView::IsWaitingResponse() const {
    return _references.WaitingResponseContainer != nullptr &&
           _references.WaitingResponseContainer->ActiveSelf();
}

void NormalModeMenuCourtView::OnBtnPlayClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnPlayClicked");
    if (!_model) return;
    const CurrencyManager* currency = App::AppManagerContainer::Find<Slot::Currency>();
    // Asked again at the press instead of being read from the button's look, so the answer fits
    // the coins held now.
    const bool allowed = currency != nullptr && currency->AllowBuyWithCoin(_model->Fee());
    // On a level 5 court with an unaffordable fee, level 5 gets the popup and stops here, while
    // level 4 passes on to the event: the level, not the coins, is what holds that player back.
    if (PlayerLevel("OnBtnPlayClicked") >= _model->RequiredLevel() && !allowed) {
        Application::Helpers::PopupHelper::ShowNotEnoughCoinPopup(_model->Fee(), true);
        return;
    }
    OnBtnPlayClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void NormalModeMenuCourtView::OnBtnWatchAdClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnWatchAdClicked");
    // Reported before the event is raised, so the click is counted whatever the listeners do next.
    SendAdClick();
    OnBtnWatchAdClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void NormalModeMenuCourtView::SendAdClick() const {
    namespace Analytics = Infrastructure::Services::Analytics;
    Analytics::FirebaseAnalyticModule* firebase =
        Application::Managers::MatchmakingManager::Firebase(OWNER, "OnBtnWatchAdClicked");
    // Analytics is optional: without it the click goes unreported and the caller still raises its
    // event.
    if (firebase == nullptr) return;
    firebase->AdClick(Analytics::AnalyticHelper::GetAdClickEventData(AD_CLICK_BUTTON));
}

// Managers are looked up at this moment, and one that is absent is skipped until the events are
// added again. The click listeners capture this card, so OnRemoveEvents has to undo them.
void NormalModeMenuCourtView::OnAddEvents() {
    if (_references.BtnPlay) _references.BtnPlay->AddOnClickListener([this] { OnBtnPlayClicked(); });
    if (_references.BtnWatchAd) _references.BtnWatchAd->AddOnClickListener([this] { OnBtnWatchAdClicked(); });
    if (_references.UnlockAnimController)
        _subscriptions.Add(_references.UnlockAnimController->AnimationFinishedEvent, this,
                           &NormalModeMenuCourtView::OnAnimationFinished);
    if (AdManager* ads = App::AppManagerContainer::Find<Slot::Ad>())
        _subscriptions.Add(ads->OnRewardedAdStateChangedEvent, this,
                           &NormalModeMenuCourtView::OnRewardedAdStateChanged);
    if (auto* module = NormalModule())
        _subscriptions.Add(module->OnMatchmakingRequestFailedEvent, this,
                           &NormalModeMenuCourtView::OnMatchmakingRequestFailed);
    if (CurrencyManager* currency = App::AppManagerContainer::Find<Slot::Currency>()) {
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this,
                           &NormalModeMenuCourtView::OnCoinValueChanged);
        _subscriptions.Add(currency->OnGemValueChangedEvent, this,
                           &NormalModeMenuCourtView::OnGemValueChanged);
    }
}

// Click listeners are held by the buttons and the rest by the subscription list, so both need
// undoing. Anything new in OnAddEvents should go through that list, or be removed here by hand.
void NormalModeMenuCourtView::OnRemoveEvents() {
    if (_references.BtnPlay) _references.BtnPlay->RemoveOnClickListener();
    if (_references.BtnWatchAd) _references.BtnWatchAd->RemoveOnClickListener();
    _subscriptions.Clear();
}

void NormalModeMenuCourtView::OnRewardedAdStateChanged(
    Core::KEventSender, const Application::Managers::RewardedAdStateChangedEventArgs& e) {
    // On a court without advert entry the button is hidden and left alone. The null test also
    // covers SetWatchAdAvailable, which doesn't check.
    if (!_model || !_model->CourtConfigInfoData.AllowEntryWithAd || _references.BtnWatchAd == nullptr) return;
    SetWatchAdAvailable(e.IsAvailable);
}

// The event doesn't say which court failed, so every listening card clears its overlay; on a card
// that wasn't waiting this changes nothing.
void NormalModeMenuCourtView::OnMatchmakingRequestFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaitingResponse(false);
}

// The event's values are ignored: InitButtons asks the currency manager again, so the look can't
// drift from the real balance.
void NormalModeMenuCourtView::OnCoinValueChanged(Core::KEventSender,
                                                 const Application::Managers::CoinValueChangedEventArgs&) {
    InitButtons();
}

void NormalModeMenuCourtView::OnGemValueChanged(Core::KEventSender,
                                                const Application::Managers::GemValueChangedEventArgs&) {
    InitButtons();
}

}  // namespace Tessaly::Swishvale::Lobby
