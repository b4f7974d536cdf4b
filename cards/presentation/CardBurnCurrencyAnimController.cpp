/*
 * Runs the gem flight as two chained tweens per gem, a scatter sequence whose completion starts
 * the flight to the target. The scene references must be set first, since a flight needs the start
 * container and the icon. Everything is held through weak handles, so objects destroyed in
 * mid-flight are skipped when a callback runs.
 */
#include "cards/presentation/CardBurnCurrencyAnimController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

}  // namespace

void CardBurnCurrencyAnimController::SetSceneReferences(const SceneReferences& r) {
    _gemDisappearPoint = r.GemDisappearPoint;
    // Clearing first lets a second call replace the gem images instead of adding to them.
    _gemAnimatedImageList.clear();
    for (SceneObject* gem : r.GemAnimatedImages) _gemAnimatedImageList.emplace_back(gem);
    _rectGemContainer = r.RectGemContainer;
}

void CardBurnCurrencyAnimController::PlayCardBurnGemAnimation() {
    if (SceneObject* point = _gemDisappearPoint.Get()) PlayGemAnimation(point->GetTransform().Position());
}

void CardBurnCurrencyAnimController::PlayGemAnimation(Vec3 position) {
    // The index also counts images that no longer exist, so a destroyed gem leaves a gap of 0.1 s
    // and the others keep their own delays.
    for (std::size_t i = 0; i < _gemAnimatedImageList.size(); ++i)
        if (SceneObject* gem = _gemAnimatedImageList[i].Get())
            GemAnimation(gem, position, static_cast<float>(i) * LEAVE_INTERVAL);
}

void CardBurnCurrencyAnimController::GemAnimation(SceneObject* gem, Vec3 position, float delay) {
    SceneObject* start = _rectGemContainer.Get();
    if (gem == nullptr || start == nullptr) return;
    Platform::Random& random = Platform::Random::Shared();
    // The gem must be back at the start before the scatter point is computed, because that point
    // is read from the gem's own position. A start at (2, 4) with a factor of 1.5 scatters to (3,
    // 6).
    gem->GetTransform().SetPosition(start->GetTransform().Position());
    const Vec3 end = position + Vec3{0.0f, 1.0f, 0.0f} * random.Range(-END_SPREAD, END_SPREAD);
    const Vec3 scatter = gem->GetTransform().Position() * random.Range(SCATTER_MIN, SCATTER_MAX);

    const Platform::Weak<SceneObject> weakGem(gem);
    const Platform::Weak<CardBurnCurrencyAnimController> self(this);
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    Platform::TweenPtr move = Platform::Tweens::Move(gem, scatter, SCATTER_DURATION);
    move->SetDelay(SCATTER_DELAY);
    sequence->Append(move);
    sequence->SetTarget(Platform::WeakAny(weakGem));
    sequence->OnStart([weakGem] {
        if (SceneObject* object = weakGem.Get()) object->SetActive(true);
    });
    // The flight is created when the scatter ends, so the stagger counts from there: the gem with
    // index 3 leaves at 0.4 + 0.5 + 0.3 = 1.2 s and arrives at 1.8 s.
    sequence->OnComplete([weakGem, self, end, delay] {
        SceneObject* object = weakGem.Get();
        if (object == nullptr) return;
        Platform::TweenPtr fly = Platform::Tweens::Move(object, end, FLY_DURATION);
        fly->SetDelay(delay);
        fly->SetTarget(Platform::WeakAny(weakGem));
        fly->OnStart([weakGem] {
            if (SceneObject* o = weakGem.Get()) o->SetActive(true);
        });
        // The balance is refreshed and the gem hidden even if the controller is gone by then; just
        // the bounce needs it.
        fly->OnComplete([weakGem, self] {
            if (CardBurnCurrencyAnimController* controller = self.Get())
                controller->PlayRewardGemBounceAnimation();
            if (auto* currency = App::Need<App::AppManagerSlot::Currency>("CardBurnCurrencyAnimController",
                                                                          "GemAnimation"))
                currency->RefreshGemUI();
            if (SceneObject* o = weakGem.Get()) o->SetActive(false);
        });
    });
}

// The steps run one after another for 0.65 s in total. The last one returns to scale 1, so a
// finished bounce leaves the icon at its normal size.
void CardBurnCurrencyAnimController::PlayRewardGemBounceAnimation() {
    SceneObject* target = _gemDisappearPoint.Get();
    if (target == nullptr) return;
    Platform::SequencePtr sequence = Platform::Tweens::NewSequence();
    for (const BounceStep& step : BOUNCE) {
        Platform::TweenPtr scale = Platform::Tweens::Scale(target, step.Scale, step.Duration);
        scale->SetEase(step.OutExpo ? Platform::Ease::OutExpo : Platform::Ease::InExpo);
        sequence->Append(scale);
    }
    sequence->SetTarget(Platform::WeakAny(Platform::Weak<SceneObject>(target)));
}

}  // namespace Tessaly::Swishvale::Cards
