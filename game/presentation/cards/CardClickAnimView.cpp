/*
 * Turns card-used events and direct requests into scale tweens on the object this behaviour sits
 * on. Init binds the view to a card and subscribes to the card module; DeInit undoes both. All
 * clips go through Play, which replaces the running clip, so one clip at most is held in _clip. A
 * finished click or flip is reported through OnAnimationEnd, while the indicator pulse ends
 * silently.
 */
#include "game/presentation/cards/CardClickAnimView.h"

#include "app/Need.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/modules/CardModule.h"
#include "game/presentation/cards/CardModel.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "CardClickAnimView";
constexpr float CLICK_POP_SCALE = 1.15f;
constexpr float INDICATOR_PULSE_SCALE = 1.1f;

}  // namespace

void CardClickAnimView::SetSceneReferences(Platform::SceneObject* goCardBackground) {
    _goCardBackground = Platform::Weak<Platform::SceneObject>(goCardBackground);
}

// Can be called again for another card without DeInit: the old clip is stopped, the back is set
// for the new owner and AddEvents drops the earlier subscription.
void CardClickAnimView::Init(const Data::CardConfigData* cardConfigData, std::shared_ptr<CardModel> card) {
    _cardConfigData = cardConfigData;
    _card = std::move(card);
    KillClip();
    InitCardBackground();
    AddEvents();
}

void CardClickAnimView::DeInit() {
    RemoveEvents();
    KillClip();
    _card.reset();
    _cardConfigData = nullptr;
}

// With no card the back is hidden, the same as for the player's own card.
void CardClickAnimView::InitCardBackground() {
    if (_card && _card->UserType == Common::UserType::Enemy)
        ActivateCardBackground();
    else
        DeactivateCardBackground();
}

// Clearing first keeps a repeated call from handling each use twice. If the card module is not
// there, nothing is subscribed and card uses start no clip.
void CardClickAnimView::AddEvents() {
    RemoveEvents();
    if (CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "AddEvents"))
        _subscriptions.Add(cards->OnCardUsedEvent, this, &CardClickAnimView::OnCardUsed);
}

void CardClickAnimView::RemoveEvents() {
    _subscriptions.Clear();
}

void CardClickAnimView::OnDestroy() {
    RemoveEvents();
    AnimViewController::OnDestroy();
}

void CardClickAnimView::ActivateCardBackground() {
    if (Platform::SceneObject* back = _goCardBackground.Get()) back->SetActive(true);
}

void CardClickAnimView::DeactivateCardBackground() {
    if (Platform::SceneObject* back = _goCardBackground.Get()) back->SetActive(false);
}

bool CardClickAnimView::IsCardBackgroundActive() const {
    Platform::SceneObject* back = _goCardBackground.Get();
    return back != nullptr && back->ActiveSelf();
}

void CardClickAnimView::PlayCardUseIndicatorAnimation() {
    Play(CARD_USAGE_INDICATOR_ANIMATION);
}

void CardClickAnimView::StopCardUseIndicatorAnimation() {
    Play(IDLE_CARD_CLICK_ANIMATION);
}

// The module's event is not addressed to one view, so each view compares the user and the card id
// with its own and ignores the rest.
void CardClickAnimView::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    if (!_card || e.CardConfigData == nullptr || _cardConfigData == nullptr) return;
    if (e.UserType != _card->UserType || e.CardConfigData->Id != _cardConfigData->Id) return;
    Play(_card->UserType == Common::UserType::Enemy ? ENEMY_CARD_CLICK_FLIP : CARD_CLICK_ANIMATION);
}

// Resets the scale as well, because a clip can be cut anywhere: a flip stopped halfway would leave
// the holder at width zero. The card back is not restored here; InitCardBackground does that.
void CardClickAnimView::KillClip() {
    if (_clip) _clip->Kill();
    _clip.reset();
    Platform::SceneObject& holder = Object();
    holder.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void CardClickAnimView::Play(const std::string& state) {
    using Platform::Tweens;
    Platform::SceneObject* holder = &Object();
    Platform::Weak<CardClickAnimView> self(this);
    // Idle has no tween of its own. It stops the running clip without calling OnAnimationEnd, so
    // stopping the indicator is never taken for a finished click.
    if (state == IDLE_CARD_CLICK_ANIMATION) {
        KillClip();
        _currentState = state;
        return;
    }
    // Checked before KillClip, so an unknown name leaves the running clip and the current state as
    // they are.
    if (state != CARD_CLICK_ANIMATION && state != ENEMY_CARD_CLICK_FLIP &&
        state != CARD_USAGE_INDICATOR_ANIMATION) {
        Platform::Log::Warning("[CardClickAnimView] - Play: no state {0}", state);
        return;
    }
    KillClip();
    _currentState = state;
    Platform::SequencePtr clip = Tweens::NewSequence();
    clip->SetTarget(Platform::WeakAny(this));
    if (state == CARD_CLICK_ANIMATION) {
        // A short pop of the face-up card.
        clip->Append(Tweens::Scale(holder, CLICK_POP_SCALE, CLICK_DURATION * 0.5f));
        clip->Append(Tweens::Scale(holder, 1.0f, CLICK_DURATION * 0.5f));
    } else if (state == ENEMY_CARD_CLICK_FLIP) {
        // Turned edge-on, the back drops away, and the face turns toward the player.
        clip->Append(Tweens::Scale(holder, Platform::Vec3{0.0f, 1.0f, 1.0f}, FLIP_HALF_DURATION));
        // At 0.15 seconds the holder has zero width, so the back can vanish unseen. The weak
        // reference covers a view destroyed before the callback runs.
        clip->AppendCallback([self] {
            if (CardClickAnimView* live = self.Get()) live->DeactivateCardBackground();
        });
        clip->Append(Tweens::Scale(holder, Platform::Vec3{1.0f, 1.0f, 1.0f}, FLIP_HALF_DURATION));
    } else {
        // A few pulses inviting a tap, then back at rest.
        for (int i = 0; i < INDICATOR_PULSES; ++i) {
            // Each pulse takes 0.2 seconds up and 0.2 down, so three of them last 1.2 seconds.
            clip->Append(Tweens::Scale(holder, INDICATOR_PULSE_SCALE, INDICATOR_PULSE_DURATION * 0.5f));
            clip->Append(Tweens::Scale(holder, 1.0f, INDICATOR_PULSE_DURATION * 0.5f));
        }
    }
    // The card view passes any reported end on as a finished click, and the controller answers
    // that by fading out an Instant card. A pulse that reported its end would therefore remove a
    // card nobody had used.
    const bool reportsEnd = state != CARD_USAGE_INDICATOR_ANIMATION;
    clip->OnComplete([self, reportsEnd] {
        CardClickAnimView* live = self.Get();
        if (live == nullptr) return;
        // Released before OnAnimationEnd, so that a clip started by a listener is not cleared
        // afterwards.
        live->_clip.reset();
        if (reportsEnd) {
            live->OnAnimationEnd();
        } else {
            live->_currentState = IDLE_CARD_CLICK_ANIMATION;
        }
    });
    _clip = clip;
}

}  // namespace Tessaly::Swishvale::Game
