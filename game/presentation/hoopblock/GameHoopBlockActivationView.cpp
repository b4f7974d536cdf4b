/*
 * Draws the player's block meter, button and countdown by reading the hoop-block module afresh
 * whenever one of its events arrives; the events only say that something changed and for which
 * user. OnShow puts the widgets in the empty-meter state, and RefreshState later derives them from
 * three facts: the meter, the threshold and whether the block is up. The countdown text has its
 * own path through AllowRefreshTimer and RefreshTimer, taken on activation and on the duration
 * manager's tick. Widget pointers arrive through SetSceneReferences; until then they are null, and
 * the code skips a null widget.
 */
#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticPreset.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "app/timing/DurationManager.h"
#include "framework/timing/KTimer.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;

constexpr const char* OWNER = "GameHoopBlockActivationView";

void SetShown(Components::UI::BorderedTextUIComponent* text, bool shown) {
    if (text != nullptr) text->Object().SetActive(shown);
}

std::string Progress(int meter, int threshold) {
    return std::to_string(meter) + "/" + std::to_string(threshold);
}

}  // namespace

void GameHoopBlockActivationView::SetSceneReferences(const SceneReferences& references) {
    _references = references;
}

// Sets the look of an empty meter without asking for the current count: a threshold of 5 gives
// "0/5", and with no module the text is "0/0".
void GameHoopBlockActivationView::OnShow() {
    RefreshSide();
    GameHoopBlockModule* module = App::Need<GameModuleSlot::HoopBlock>(OWNER, "OnShow");
    const int threshold = module != nullptr ? module->HoopBlockConfigData().ScoreThresholdForActivation : 0;
    if (_references.TxtProgress != nullptr) _references.TxtProgress->SetText(Progress(0, threshold));
    if (_references.ImgBg != nullptr) {
        // A fill tween still running from an earlier refresh would go on writing its own values
        // over this zero.
        Platform::Tweens::Kill(_references.ImgBg);
        _references.ImgBg->SetFillAmount(0.0f);
    }
    if (_references.BtnBlock != nullptr) _references.BtnBlock->SetInteractable(false);
    SetShown(_references.TxtProgress, true);
    SetShown(_references.TxtBlockTop, true);
    SetShown(_references.TxtBlock, false);
    SetShown(_references.TxtRemainingTime, false);
    if (_references.GlowContainer != nullptr) _references.GlowContainer->SetActive(false);
}

void GameHoopBlockActivationView::RefreshSide() {
    const std::optional<Data::BlockSide> side = GameplayLookups::PlayerBlockSide(OWNER, "RefreshSide");
    // While the side is unknown the button stays where it is, and the next show tries again.
    if (!side || _references.BtnBlock == nullptr) return;
    // The player's hoop is on the right: the button moves to the other edge of the screen (once:
    // a second show must not flip it back).
    const bool mirrored = *side == Data::BlockSide::Right;
    // MirrorX works from the present position, so it may run only when the side differs from the
    // one last applied. The flag starts false, which matches the template's left-hand layout.
    if (mirrored == _isMirrored) return;
    _isMirrored = mirrored;
    Platform::RectTransform& rect = Platform::RectTransform::Of(_references.BtnBlock->Object());
    UI::Controls::ScreenBuilder::MirrorX(rect);
    rect.SetSizeDelta({0.0f, 0.0f});
}

void GameHoopBlockActivationView::OnAddEvents() {
    // Removing first makes a repeated add harmless: otherwise the button would hold two press
    // handlers and each module event would arrive twice.
    OnRemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnBlock) {
        // The button keeps this handler, so it captures a weak handle: a press after the view is
        // gone finds nothing and does nothing.
        Platform::Weak<GameHoopBlockActivationView> self(this);
        button->AddOnClickListener([self] {
            if (GameHoopBlockActivationView* live = self.Get()) live->OnBtnBlockClicked();
        });
        _isClickSubscribed = true;
    }
    if (GameHoopBlockModule* module = App::Need<GameModuleSlot::HoopBlock>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(module->OnGameHoopBlockShotPointUpdatedEvent, this,
                           &GameHoopBlockActivationView::OnGameHoopBlockShotPointUpdated);
        _subscriptions.Add(module->OnGameHoopBlockActivatedEvent, this,
                           &GameHoopBlockActivationView::OnGameHoopBlockActivated);
        _subscriptions.Add(module->OnGameHoopBlockDeactivatedEvent, this,
                           &GameHoopBlockActivationView::OnGameHoopBlockDeactivated);
    }
    if (auto* duration = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(duration->OnDurationManagerTimerTickedEvent, this,
                           &GameHoopBlockActivationView::OnDurationManagerTimerTicked);
    }
}

void GameHoopBlockActivationView::OnRemoveEvents() {
    // Each add put one press handler on the button; take off only the one this view added.
    if (_references.BtnBlock != nullptr && _isClickSubscribed) _references.BtnBlock->RemoveOnClickListener();
    // Clearing the flag keeps a second removal in a row from taking off a handler that this view
    // did not add.
    _isClickSubscribed = false;
    _subscriptions.Clear();
}

// Three looks come out of this, and a block that is up wins over the meter. With a threshold of 5
// and no block up, a meter of 3 shows "3/5" with the button off, and a meter of 5 shows TxtBlock
// and the glow with the button on. While the block is up, the time and the glow show and the
// button is off, whatever the meter says.
void GameHoopBlockActivationView::RefreshState() {
    GameHoopBlockModule* module = App::Need<GameModuleSlot::HoopBlock>(OWNER, "RefreshState");
    if (module == nullptr) return;
    const bool up = module->IsBlockActive(UserType::Player);
    const int meter = module->SuccessfulShotPointCount(UserType::Player);
    const int threshold = module->HoopBlockConfigData().ScoreThresholdForActivation;
    // A meter past the threshold still counts as full, and a threshold of 0 is full from the
    // start.
    const bool full = meter >= threshold;

    if (_references.BtnBlock != nullptr) _references.BtnBlock->SetInteractable(full && !up);
    if (_references.TxtProgress != nullptr) _references.TxtProgress->SetText(Progress(meter, threshold));
    SetShown(_references.TxtProgress, !full && !up);
    if (Platform::Image* fill = _references.ImgBg) {
        // The casts keep the fraction: 3 of 5 gives 0.6, where integer division would give 0. A
        // threshold of 0 takes the other branch, a whole fill, and so avoids dividing by zero.
        const float target = threshold > 0 ? static_cast<float>(meter) / static_cast<float>(threshold) : 1.0f;
        // Only one tween may drive the fill at a time. The new one reads the current amount
        // through its getter, so it carries on from wherever the old one stopped.
        Platform::Tweens::Kill(fill);
        Platform::Tweens::To(
            fill, [fill] { return fill->FillAmount(); }, [fill](float v) { fill->SetFillAmount(v); }, target,
            FILL_DURATION)
            ->SetEase(Platform::Ease::OutCubic);
    }
    SetShown(_references.TxtBlockTop, !full && !up);
    SetShown(_references.TxtBlock, full && !up);
    SetShown(_references.TxtRemainingTime, up);
    if (_references.GlowContainer != nullptr) _references.GlowContainer->SetActive(full || up);
}

// True only while the player's block is up and its timer exists and is running; the countdown text
// is left alone otherwise.
bool GameHoopBlockActivationView::AllowRefreshTimer() const {
    GameHoopBlockModule* module = GameManagerContainer::FindModule<GameModuleSlot::HoopBlock>();
    if (module == nullptr || !module->IsBlockActive(UserType::Player)) return false;
    auto it = module->UserTimerMap().find(UserType::Player);
    return it != module->UserTimerMap().end() && it->second != nullptr && it->second->IsWorking();
}

void GameHoopBlockActivationView::RefreshTimer() {
    GameHoopBlockModule* module = GameManagerContainer::FindModule<GameModuleSlot::HoopBlock>();
    // This method is public and can be called without AllowRefreshTimer, so it repeats the null
    // and lookup checks itself.
    if (module == nullptr || _references.TxtRemainingTime == nullptr) return;
    auto it = module->UserTimerMap().find(UserType::Player);
    if (it == module->UserTimerMap().end() || it->second == nullptr) return;
    const double left = it->second->TimeLeft();
    _references.TxtRemainingTime->SetText(
        left <= 0.0 ? std::string("0s") : Util::KTimeUtil::Format(left, Util::KTimeFormatStyle::HH_MM_SS));
}

void GameHoopBlockActivationView::OnGameHoopBlockShotPointUpdated(
    Core::KEventSender, const GameHoopBlockShotPointUpdatedEventArgs& e) {
    // The event names the user it concerns; one for the other user leaves this meter untouched.
    if (e.UserType == UserType::Player) RefreshState();
}

void GameHoopBlockActivationView::OnGameHoopBlockActivated(Core::KEventSender,
                                                           const GameHoopBlockActivatedEventArgs& e) {
    if (e.UserType != UserType::Player) return;
    RefreshState();
    // The time shows at once, not only from the next one-second tick.
    if (AllowRefreshTimer()) RefreshTimer();
}

void GameHoopBlockActivationView::OnGameHoopBlockDeactivated(Core::KEventSender,
                                                             const GameHoopBlockDeactivatedEventArgs& e) {
    if (e.UserType == UserType::Player) RefreshState();
}

void GameHoopBlockActivationView::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // The tick also comes while no block is up, so the check comes first.
    if (AllowRefreshTimer()) RefreshTimer();
}

// The feedback plays on each press, before anyone decides whether a block may rise. Nothing on the
// button changes here: its new look comes with the module's activated event.
void GameHoopBlockActivationView::OnBtnBlockClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnBlockClicked");
    Extensions::KExtensions::Raise(BtnBlockClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Game
