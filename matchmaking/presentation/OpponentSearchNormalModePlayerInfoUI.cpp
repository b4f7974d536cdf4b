/*
 * Shows the entry fee on a normal-mode panel, then plays its payment as a countdown and a stream
 * of coins. The countdown and the coins are separate calls that do not wait for each other, so the
 * caller decides how they line up.
 */
#include "matchmaking/presentation/OpponentSearchNormalModePlayerInfoUI.h"

#include <string>
#include <utility>

#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking {

void OpponentSearchNormalModePlayerInfoUI::SetNormalModeReferences(
    BorderedText* txtEntryFee, std::vector<Platform::Image*> animationCoinList) {
    _txtEntryFee = txtEntryFee;
    _animationCoinList = std::move(animationCoinList);
}

void OpponentSearchNormalModePlayerInfoUI::SetEntranceCost(int cost) {
    if (_txtEntryFee != nullptr) _txtEntryFee->SetText(std::to_string(cost));
}

void OpponentSearchNormalModePlayerInfoUI::PlayEntranceCostAnimation(int cost) {
    BorderedText* text = _txtEntryFee;
    if (text == nullptr) return;
    // The setter holds a plain pointer to the text, so the tween is tied to that text through
    // WeakAny.
    Platform::Tweens::FromTo<int>(Platform::WeakAny(text), cost, 0, ENTRANCE_COST_DURATION,
                                  [text](int value) { text->SetText(std::to_string(value)); })
        ->SetEase(Platform::Ease::OutQuart);
}

void OpponentSearchNormalModePlayerInfoUI::PlayCoinAnimation(Platform::Vec3 target) {
    // Coin 0 leaves at once; coin 3 leaves after 0.15 s and lands at 0.65 s. A null entry is
    // skipped but still uses up its 0.05 s slot.
    for (std::size_t i = 0; i < _animationCoinList.size(); ++i)
        CoinAnimation(_animationCoinList[i], target, static_cast<float>(i) * COIN_STAGGER);
}

void OpponentSearchNormalModePlayerInfoUI::CoinAnimation(Platform::Image* coin, Platform::Vec3 target,
                                                         float delay) {
    if (coin == nullptr) return;
    // Drawn anew for each coin, so the coins spread vertically around the target instead of
    // landing on one point.
    const float r = Platform::Random::Shared().Range(-1.0f, 1.0f);
    Platform::SceneObject* object = &coin->Object();
    Platform::Tweens::Move(object, target + Platform::Vec3{0.0f, r, 0.0f}, COIN_MOVE_DURATION)
        ->SetDelay(delay)
        .OnStart([object] { object->SetActive(true); })
        .OnComplete([object] { object->SetActive(false); });
}

}  // namespace Tessaly::Swishvale::Matchmaking
