/*
 * Draws the match scoreboard: names, faces, scores, the digit clock, the combo flames and the
 * combo letters. Showing it resets the clock's pulse countdown, mirrors the sides if needed and
 * fills the texts and pictures; after that, events from the score, state and card managers drive
 * it. Clock updates meet in RefreshTimerDisplay, which also decides on the pulse of the last
 * seconds. Flames end in two steps: a stop starts the disappear animation, and its finished event
 * hides the flame and restores the text. The controller calls the combo and wobble methods from
 * outside.
 */
#include "game/presentation/scoreboard/ScoreboardView.h"

#include <algorithm>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "common/CardConfigData.h"
#include "common/CharacterConfigData.h"
#include "common/HoopSide.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/application/GameState.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/PlayerProfileManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/WorldText.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/controls/Visibility.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::UserType;
using Platform::SceneObject;

constexpr const char* OWNER = "ScoreboardView";

// Changes only the alpha, so the glow keeps its tint.
void SetGlowAlpha(Platform::SpriteRenderer* glow, float alpha) {
    if (glow == nullptr) return;
    Platform::Color color = glow->GetColor();
    color.a = alpha;
    glow->SetColor(color);
}

// Moves the digit place along x only and keeps its y and z, while the scale is replaced on all
// three axes.
void PlaceDigitPosition(SceneObject* position, float x, float scale) {
    if (position == nullptr) return;
    Platform::Transform& transform = position->GetTransform();
    Platform::Vec3 local = transform.LocalPosition();
    local.x = x;
    transform.SetLocalPosition(local);
    transform.SetLocalScale({scale, scale, scale});
}

// The face of a character record: its medium angry picture, or the placeholder of that
// picture's name while the art is not loaded.
void SetFace(Platform::SpriteRenderer* face, const Data::CharacterConfigData* config) {
    // Without a record the renderer is left untouched, so it keeps the picture it already has.
    if (face == nullptr || config == nullptr) return;
    using Provider = Infrastructure::Services::SpriteResourceProvider;
    if (Provider::Sprite sprite =
            Provider::GetCharacterMedium(config->Name, Data::CharacterEmotionType::Angry)) {
        face->SetSprite(sprite->name);
        face->SetColor(sprite->color);
        return;
    }
    const std::string name = "Image_" + config->Name + "_Angry_Medium";
    face->SetSprite(name);
    // The colour is derived from the picture's name, so the same character gets the same
    // placeholder colour each time.
    face->SetColor(Platform::Sprite::ColorFor(name));
}

}  // namespace

// The flame controllers that OnAddEvents subscribes to come from here, so the references have to
// be set before events are added.
void ScoreboardView::SetSceneReferences(const SceneReferences& references) {
    _references = references;
}

// --- showing ---

void ScoreboardView::OnShow() {
    // Rearms the pulse for a new match; a value left low by the previous one would hold back the
    // pulses of the last seconds.
    _lastTimeAnimationPlayed = Config::ROUND_LAST_SECONDS_ANIMATION_THRESHOLD;
    RefreshSide();
    // Has to be done before the turn starts, because OnTurnStarted draws the duration stored here.
    SetTurnTimerData();
    InitTexts();
    InitImages();
    InitTimerDisplay();
}

void ScoreboardView::OnHide() {
    // The wobble goes first, since ending it also puts the digits back at their resting height.
    // The remaining tweens on the digits and the glow are then killed so they do not run on a
    // hidden board.
    KillExtraTimeSequence();
    if (SceneObject* numbers = _references.NumberContainer) Platform::Tweens::Kill(numbers);
    Platform::Tweens::Kill(_references.ImgGlow);
}

void ScoreboardView::OnDestroy() {
    OnRemoveEvents();
    KillExtraTimeSequence();
}

void ScoreboardView::RefreshSide() {
    GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, "RefreshSide");
    // Without a gameplay module the board counts as not mirrored.
    const bool mirrored =
        gameplay != nullptr && gameplay->HoopSideOf(UserType::Player) == Common::HoopSide::Right;
    // Mirroring negates x, so it may run only when the side really changes. An object at x -300
    // moves to 300; a second run for the same side would send it back to -300.
    if (mirrored == _sideMirrored) return;
    _sideMirrored = mirrored;
    // Each user's name, face, score and flame stand over that user's half of the court.
    for (const auto* side : {&_references.PlayerSideObjects, &_references.EnemySideObjects})
        for (SceneObject* object : *side) {
            if (object == nullptr) continue;
            Platform::Vec3 local = object->GetTransform().LocalPosition();
            local.x = -local.x;
            object->GetTransform().SetLocalPosition(local);
        }
}

void ScoreboardView::SetTurnTimerData() {
    // The clock's own rule for the period length, from the same records.
    auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "SetTurnTimerData");
    if (matchmaking == nullptr) {
        // The clock chose its length by the same rule; it is the length the turn will have.
        GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>();
        // With no state manager either, the duration is 0 and the turn start draws 00.
        _turnDuration = state != nullptr ? state->TurnDurationSeconds() : 0;
        return;
    }
    _turnDuration = GameStateManager::TurnDurationFor(matchmaking->MatchConfig(), OWNER, "SetTurnTimerData");
}

// A missing manager leaves a name's text as it is, while a profile without a name empties it.
void ScoreboardView::InitTexts() {
    if (Platform::WorldText* text = _references.TxtPlayerName) {
        if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "InitTexts"))
            text->SetText(profile->PlayerProfileData().Name.value_or(""));
    }
    if (Platform::WorldText* text = _references.TxtEnemyName) {
        if (const Data::OpponentInfo* opponent = GameplayLookups::Opponent(OWNER, "InitTexts"))
            text->SetText(opponent->ProfileData.Name.value_or(""));
    }
    UpdateScoreTexts();
}

void ScoreboardView::InitImages() {
    if (!_model) return;
    SetFace(_references.ImgPlayerCharacterAvatar, _model->PlayerCharacterConfigData.get());
    SetFace(_references.ImgEnemyCharacterAvatar, _model->OpponentCharacterConfigData.get());
}

// Hides the digits 0 to 9 of each place. RefreshTimerDisplay depends on this, because it only
// switches digits on and would otherwise draw the new digit over the old one.
void ScoreboardView::InitTimerDisplay() {
    for (const DigitList* list :
         {&_references.TimerDisplayLeftNumberList, &_references.TimerDisplayMiddleNumberList,
          &_references.TimerDisplayRightNumberList})
        for (SceneObject* digit : *list) UI::Controls::SetShown(digit, false);
}

void ScoreboardView::OnAddEvents() {
    // Dropping the old subscriptions first keeps a second call from doubling them, which would
    // pulse and play sounds twice per event.
    OnRemoveEvents();
    if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(score->OnScoreChangedEvent, this, &ScoreboardView::OnScoreChanged);
    }
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(state->OnTurnStartedEvent, this, &ScoreboardView::OnTurnStarted);
        _subscriptions.Add(state->OnTurnFinishedEvent, this, &ScoreboardView::OnTurnFinished);
        _subscriptions.Add(state->OnRoundTimerTickedEvent, this, &ScoreboardView::OnRoundTimerTicked);
        _subscriptions.Add(state->OnExtraTimeGaveEvent, this, &ScoreboardView::OnExtraTimeGave);
    }
    if (CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(cards->OnCardUsedEvent, this, &ScoreboardView::OnCardUsed);
    }
    // These events complete a flame's stop; without them the flame object would stay active and
    // the text would keep its flame look.
    if (auto* flame = _references.PlayerComboAnimViewController)
        _subscriptions.Add(flame->AnimationFinishedEvent, this, &ScoreboardView::OnPlayerFlameFinished);
    if (auto* flame = _references.EnemyComboAnimViewController)
        _subscriptions.Add(flame->AnimationFinishedEvent, this, &ScoreboardView::OnEnemyFlameFinished);
}

void ScoreboardView::OnRemoveEvents() {
    _subscriptions.Clear();
}

// --- scores ---

void ScoreboardView::UpdateScoreTexts() {
    // Both totals are read from the score module and not from the event, so the first showing and
    // each later change share this path.
    GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "UpdateScoreTexts");
    if (score == nullptr) return;
    if (BorderedText* text = _references.TxtPlayerScore)
        text->SetText(std::to_string(score->PlayerScore().Value));
    if (BorderedText* text = _references.TxtEnemyScore)
        text->SetText(std::to_string(score->EnemyScore().Value));
}

void ScoreboardView::OnScoreChanged(Core::KEventSender, const ScoreChangedEventArgs&) {
    UpdateScoreTexts();
}

// Gives the world position of the player's score text, or the board's own position when that text
// is missing.
Platform::Vec3 ScoreboardView::GetPlayerCleanShotAmountTarget() const {
    BorderedText* text = _references.TxtPlayerScore;
    return text != nullptr ? text->Object().GetTransform().Position() : Object().GetTransform().Position();
}

// --- the clock ---

bool ScoreboardView::AllowRefreshTimerDisplay() const {
    return GameplayLookups::StateIs(GameState::Playing);
}

// Lets each of the last seconds pulse once. With the field at 10, a refresh at 10 passes and
// lowers it to 9; another refresh at 10 is then refused, and 9 is the next to pass.
bool ScoreboardView::AllowPlayBounceAnimation(int timeLeft) const {
    return timeLeft >= 0 && timeLeft <= _lastTimeAnimationPlayed &&
           GameplayLookups::StateIs(GameState::Playing);
}

// Shows one digit per place. 125 lights 1, 2 and 5; 105 lights 1, 0 and 5; 7 is drawn as 07. A
// negative time is drawn as 00.
void ScoreboardView::RefreshTimerDisplay(int timeLeft) {
    InitTimerDisplay();
    // The unclamped time is kept for the pulse check, so a negative time shows 00 without pulsing.
    const int given = timeLeft;
    int t = std::max(0, timeLeft);
    SceneObject* hundreds = _references.TimerDisplayLeftNumberContainer;
    if (t < 100) {
        // The two-digit layout is applied only on the step down from three digits, for example
        // from 100 to 99. While the hundreds place is already hidden, the other places stay where
        // they are.
        if (hundreds != nullptr && hundreds->ActiveSelf()) {
            hundreds->SetActive(false);
            PlaceDigitPosition(_references.TimerDisplayMiddleNumberContainer, TWO_DIGIT_TENS_X, 1.0f);
            PlaceDigitPosition(_references.TimerDisplayRightNumberContainer, TWO_DIGIT_UNITS_X, 1.0f);
        }
    } else {
        // The board has three places: a longer time shows its last three digits.
        UI::Controls::SetShown(hundreds, true);
        // For 1234 this picks 12 % 10 = 2, and the remainder 34 fills the other places, so the
        // board reads 234.
        UI::Controls::SetShown(_references.TimerDisplayLeftNumberList[(t / 100) % 10], true);
        PlaceDigitPosition(_references.TimerDisplayMiddleNumberContainer, THREE_DIGIT_TENS_X,
                           THREE_DIGIT_SCALE);
        PlaceDigitPosition(_references.TimerDisplayRightNumberContainer, THREE_DIGIT_UNITS_X,
                           THREE_DIGIT_SCALE);
        t %= 100;
    }
    UI::Controls::SetShown(_references.TimerDisplayMiddleNumberList[t / 10], true);
    UI::Controls::SetShown(_references.TimerDisplayRightNumberList[t % 10], true);

    if (given <= 99 && AllowPlayBounceAnimation(given)) {
        // Lowered before the animation so that this second counts as used.
        --_lastTimeAnimationPlayed;
        PlayBounceAnimation();
        App::Feedback::PlayClip(OWNER, TEN_SECONDS_CLIP);
    }
}

void ScoreboardView::PlayBounceAnimation() {
    Platform::SpriteRenderer* glow = _references.ImgGlow;
    SetGlowAlpha(glow, 0.0f);
    if (SceneObject* numbers = _references.NumberContainer) {
        // A pulse may still be running from the second before. It is killed and the scale set
        // afresh, so two tweens do not pull at the same digits and each pulse starts at the same
        // size.
        Platform::Tweens::Kill(numbers);
        numbers->GetTransform().SetLocalScale({BOUNCE_START_SCALE, BOUNCE_START_SCALE, BOUNCE_START_SCALE});
        Platform::Tweens::Scale(numbers, Platform::Vec3{1.0f, 1.0f, 1.0f}, BOUNCE_DURATION)
            ->SetEase(Platform::Ease::OutBounce);
    }
    if (glow != nullptr) {
        Platform::Tweens::Kill(glow);
        Platform::Tweens::Alpha(
            glow, [glow] { return glow->GetColor(); }, [glow](Platform::Color c) { glow->SetColor(c); }, 1.0f,
            BOUNCE_DURATION)
            ->SetEase(Platform::Ease::OutBounce);
    }
    // The fade reads its start at its first step, by which time the glow is lit already.
    SetGlowAlpha(glow, 1.0f);
}

void ScoreboardView::OnTurnStarted(Core::KEventSender, const TurnStartedEventArgs&) {
    // Draws the full period at once instead of waiting for the first tick, and without the Playing
    // check that ticks go through.
    RefreshTimerDisplay(_turnDuration);
}

void ScoreboardView::OnRoundTimerTicked(Core::KEventSender, const RoundTimerTickedEventArgs& e) {
    // Ticks outside the Playing state are ignored, so the clock keeps the last time it drew.
    if (AllowRefreshTimerDisplay()) RefreshTimerDisplay(e.TimeLeft);
}

void ScoreboardView::OnExtraTimeGave(Core::KEventSender, const ExtraTimeGaveEventArgs&) {
    if (SceneObject* numbers = _references.NumberContainer) {
        // A pulse cut off halfway would leave the digits enlarged or shrunk, so their scale is put
        // back to 1 by hand.
        Platform::Tweens::Kill(numbers);
        numbers->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    SetGlowAlpha(_references.ImgGlow, 0.0f);
    // Rearmed before the refresh, because that refresh already runs the pulse check against this
    // value.
    _lastTimeAnimationPlayed = Config::ROUND_LAST_SECONDS_ANIMATION_THRESHOLD;
    RefreshTimerDisplay(Config::EXTRA_TIME_DURATION);
}

void ScoreboardView::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    // Other cards do not touch the clock, and a card event without a record is ignored.
    if (e.CardConfigData == nullptr || e.CardConfigData->Id != Common::CardId::ClutchPlus10) return;
    SetGlowAlpha(_references.ImgGlow, 0.0f);
    // The clock has just shown the lengthened time: the last ten seconds pulse anew.
    _lastTimeAnimationPlayed = Config::ROUND_LAST_SECONDS_ANIMATION_THRESHOLD;
    PlayClutchPlus10Animation();
}

void ScoreboardView::PlayClutchPlus10Animation() {
    if (Platform::AnimationPlayer* burst = _references.ClutchPlus10Animator)
        burst->SetTrigger(CLUTCH_TRIGGER);
}

// --- the extra-time wobble ---

void ScoreboardView::KillExtraTimeSequence() {
    if (!_extraTimeScoreboardAnimationSequence) return;
    // A wobble that ran to its end has already brought the digits back, so only one still running
    // needs its height restored.
    if (_extraTimeScoreboardAnimationSequence->IsActive()) {
        _extraTimeScoreboardAnimationSequence->Kill();
        // A wobble cut short leaves the digits where it found them.
        if (SceneObject* numbers = _references.NumberContainer) {
            Platform::Vec3 position = numbers->GetTransform().Position();
            position.y = _extraTimeWobbleStartY;
            numbers->GetTransform().SetPosition(position);
        }
    }
    _extraTimeScoreboardAnimationSequence.reset();
}

// Shakes the digits in five equal steps and tints them. From a height of 3 they go to 3.1, 2.9,
// 3.05, 2.95 and back to 3. The digits turn white as the first step starts and take the extra-time
// colour when the last one completes.
void ScoreboardView::PlayExtraTimeScoreboardAnim() {
    SceneObject* numbers = _references.NumberContainer;
    if (numbers == nullptr) return;
    // Must come before the height is read: it puts an interrupted wobble back to rest. Otherwise a
    // restart would take a shaken height as its base and the digits would drift.
    KillExtraTimeSequence();
    const float y0 = numbers->GetTransform().Position().y;
    _extraTimeWobbleStartY = y0;
    // The callbacks hold the view weakly, because the tweens could call them after the view is
    // gone.
    Platform::Weak<ScoreboardView> self(this);
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    sequence->SetTarget(Platform::WeakAny(self));
    Platform::TweenPtr first = Platform::Tweens::MoveY(numbers, y0 + 0.1f, WOBBLE_STEP);
    first->SetEase(Platform::Ease::Linear).OnStart([self] {
        if (ScoreboardView* live = self.Get()) live->StopChangeColorTimer();
    });
    Platform::TweenPtr last = Platform::Tweens::MoveY(numbers, y0, WOBBLE_STEP);
    last->SetEase(Platform::Ease::Linear).OnComplete([self] {
        if (ScoreboardView* live = self.Get()) live->PlayChangeColorTimer();
    });
    sequence->Append(first);
    // These middle steps carry no callbacks; the first and last moves are built separately because
    // the colour changes hang on them.
    for (float offset : {-0.1f, 0.05f, -0.05f}) {
        Platform::TweenPtr move = Platform::Tweens::MoveY(numbers, y0 + offset, WOBBLE_STEP);
        move->SetEase(Platform::Ease::Linear);
        sequence->Append(move);
    }
    sequence->Append(last);
    sequence->SetAutoKill(true);
    _extraTimeScoreboardAnimationSequence = sequence;
}

// Tints the hidden digits too, so a digit that a later tick switches on already has the right
// colour.
void ScoreboardView::TintDigits(Platform::Color color) {
    for (const DigitList* list :
         {&_references.TimerDisplayLeftNumberList, &_references.TimerDisplayMiddleNumberList,
          &_references.TimerDisplayRightNumberList})
        for (SceneObject* digit : *list) {
            Platform::WorldText* text = digit != nullptr ? digit->Get<Platform::WorldText>() : nullptr;
            if (text == nullptr) continue;
            // A tint still running towards the other colour would fight the new one.
            Platform::Tweens::Kill(text);
            Platform::Tweens::To(
                text, [text] { return text->GetColor(); }, [text](Platform::Color c) { text->SetColor(c); },
                color, WOBBLE_STEP);
        }
}

void ScoreboardView::PlayChangeColorTimer() {
    // The name suggests a timer, but it is a single fade of the digits to the extra-time colour.
    TintDigits(EXTRA_TIME_DIGIT_COLOR);
}

void ScoreboardView::StopChangeColorTimer() {
    TintDigits(Platform::Color::White());
}

// --- combos ---

void ScoreboardView::SetSideColors(bool player, const char* hexColor) {
    if (Platform::WorldText* name = player ? _references.TxtPlayerName : _references.TxtEnemyName)
        Extensions::KExtensions::SetColor(*name, hexColor);
    if (BorderedText* score = player ? _references.TxtPlayerScore : _references.TxtEnemyScore)
        score->SetColor(hexColor);
}

// Switches the flame object on before changing the text. The name and score take the flame colour
// and the score loses its border until the flame's finished event restores them.
void ScoreboardView::PlayFlame(bool player) {
    UI::Views::AnimViewController* flame =
        player ? _references.PlayerComboAnimViewController : _references.EnemyComboAnimViewController;
    if (flame != nullptr) flame->Object().SetActive(true);
    SetSideColors(player, FLAME_TEXT_COLOR);
    if (BorderedText* score = player ? _references.TxtPlayerScore : _references.TxtEnemyScore)
        score->SetBorderVisibility(false);
}

// Only starts the disappear animation. The flame object stays active until OnPlayerFlameFinished
// or OnEnemyFlameFinished runs, so the side still counts as activated in between.
void ScoreboardView::StopFlame(bool player) {
    UI::Views::AnimViewController* flame =
        player ? _references.PlayerComboAnimViewController : _references.EnemyComboAnimViewController;
    if (flame == nullptr) return;
    if (Platform::AnimationPlayer* animator = flame->Animator()) animator->Play(FLAME_DISAPPEAR_STATE);
}

// Only the player's flame has the looping sound; the enemy's burns silently.
void ScoreboardView::PlayComboAnimation() {
    PlayFlame(true);
    App::Feedback::PlayClip(OWNER, FLAME_LOOP_CLIP);
}

void ScoreboardView::StopComboAnimation() {
    StopFlame(true);
    // The sound stops at once, while the flame still plays its disappear animation.
    App::Feedback::StopClip(OWNER, FLAME_LOOP_CLIP);
}

void ScoreboardView::PlayEnemyComboAnimation() {
    PlayFlame(false);
}

void ScoreboardView::StopEnemyComboAnimation() {
    StopFlame(false);
}

// True also while the flame is disappearing, as it reads the object's active state and not the
// combo.
bool ScoreboardView::IsComboAnimationActivated() const {
    const UI::Views::AnimViewController* flame = _references.PlayerComboAnimViewController;
    return flame != nullptr && flame->IsActiveAndEnabled();
}

bool ScoreboardView::IsEnemyComboAnimationActivated() const {
    const UI::Views::AnimViewController* flame = _references.EnemyComboAnimViewController;
    return flame != nullptr && flame->IsActiveAndEnabled();
}

// Second half of the player's stop: hides the flame and gives the score its border and both texts
// their normal colour back.
void ScoreboardView::OnPlayerFlameFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (auto* flame = _references.PlayerComboAnimViewController) flame->Object().SetActive(false);
    if (BorderedText* score = _references.TxtPlayerScore) score->SetBorderVisibility(true);
    SetSideColors(true, NORMAL_TEXT_COLOR);
}

void ScoreboardView::OnEnemyFlameFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (auto* flame = _references.EnemyComboAnimViewController) flame->Object().SetActive(false);
    if (BorderedText* score = _references.TxtEnemyScore) score->SetBorderVisibility(true);
    SetSideColors(false, NORMAL_TEXT_COLOR);
}

void ScoreboardView::OnTurnFinished(Core::KEventSender, const TurnFinishedEventArgs&) {
    // The loop does not end by itself with the match, so it is stopped here even if the flame is
    // still burning.
    App::Feedback::StopClip(OWNER, FLAME_LOOP_CLIP);
}

// The count starts at 1 and the lists at 0, so a count of 3 plays the third clip and lights letter
// 2. A combo longer than the word does nothing here, not even a sound.
void ScoreboardView::PlayComboIndicator(int count) {
    const int letters = static_cast<int>(_references.ComboLetterAnimators.size());
    if (count < 1 || count > letters) return;
    // The range check covers the animators only, so the clip names must be at least as many as the
    // letters.
    App::Feedback::PlayClip(OWNER, COMBO_AUDIO_CLIP_NAMES[static_cast<std::size_t>(count - 1)]);
    if (Platform::AnimationPlayer* letter =
            _references.ComboLetterAnimators[static_cast<std::size_t>(count - 1)])
        letter->Play(LETTER_ON_STATE);
}

void ScoreboardView::StopComboIndicator(int count) {
    // A combo can grow past the word: with five letters, a count of 7 starts from the fifth.
    int n = std::min(count, static_cast<int>(_references.ComboLetterAnimators.size()));
    App::Feedback::PlayClip(OWNER, COMBO_FAIL_CLIP);
    // For a count of 3, letter 2 fails at once, letter 1 after one interval and letter 0 after
    // two. The delays are measured from now and not from the letter before, so the routines run
    // side by side.
    for (int k = 0; n > 0; ++k) {
        --n;
        // The last lit letter goes out at once, each one before it a step later.
        if (k == 0)
            PlayLetterFail(n);
        else
            StartRoutine(PlayLetterFailRoutine(n, static_cast<double>(k) * LETTER_FAIL_INTERVAL));
    }
}

Platform::Routine ScoreboardView::PlayLetterFailRoutine(int letter, double delay) {
    // The routine runs on this view and stops with it, so `this` stays valid in here.
    co_await Platform::WaitForSeconds(delay);
    PlayLetterFail(letter);
}

// Checks the index itself, and a missing animator skips its letter without holding up the others.
void ScoreboardView::PlayLetterFail(int letter) {
    if (letter < 0 || letter >= static_cast<int>(_references.ComboLetterAnimators.size())) return;
    if (Platform::AnimationPlayer* animator =
            _references.ComboLetterAnimators[static_cast<std::size_t>(letter)])
        animator->Play(LETTER_FAIL_STATE);
}

}  // namespace Tessaly::Swishvale::Game
