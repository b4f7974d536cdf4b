/*
 * Steps the registered players once per Update, giving each the scaled or unscaled frame time it
 * asks for. The list holds weak references, so entries of destroyed players are dropped at the
 * start of a pass. The pass then walks a copy, because Advance can run hooks that add or remove
 * players and so change the list.
 */
#include "platform/animation/AnimationRunner.h"

#include <algorithm>

#include "platform/animation/AnimationPlayer.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

AnimationRunner& AnimationRunner::Current() {
    return Engine::Current().System<AnimationRunner>();
}

void AnimationRunner::Add(AnimationPlayer* player) {
    // Keeps one entry per player; adding a player again moves it to the end of the order.
    Remove(player);
    _players.emplace_back(player);
}

void AnimationRunner::Remove(AnimationPlayer* player) {
    std::erase_if(_players, [player](const Weak<AnimationPlayer>& w) { return w.Address() == player; });
}

void AnimationRunner::Update() {
    Engine& engine = Engine::Current();
    float scaled = engine.DeltaTime();
    float unscaled = engine.UnscaledDeltaTime();
    std::erase_if(_players, [](const Weak<AnimationPlayer>& w) { return !w.IsAlive(); });
    std::vector<Weak<AnimationPlayer>> snapshot = _players;
    for (const Weak<AnimationPlayer>& weak : snapshot) {
        AnimationPlayer* player = weak.Get();
        // Gone or disabled by an earlier player's events in this pass.
        if (!player || !player->IsActiveAndEnabled() || player->IsPendingDestroy()) continue;
        // A player removed during this pass is still in the snapshot, so the live list has the
        // last word.
        if (std::none_of(_players.begin(), _players.end(),
                         [player](const auto& w) { return w.Address() == player; }))
            continue;
        player->Advance(player->IsUnscaled() ? unscaled : scaled);
    }
}

}  // namespace Tessaly::Platform
