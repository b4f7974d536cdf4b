#pragma once

#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "ui/views/AnimationCurrencyType.h"

namespace Tessaly::UI::Views {

// One stream of flying currency: from where it was earned to the balance on screen.
struct CurrencyAnimationUIData : Core::Behaviours::KBehaviourData {
    // The objects whose world positions the stream starts and ends at; an item whose
    // objects are gone by the time it leaves is left out of the stream.
    Platform::Weak<Platform::SceneObject> StartPosition;
    Platform::Weak<Platform::SceneObject> EndPosition;
    // Items in the stream; 0 or less flies nothing.
    int CurrencyAnimationItemAmount = 0;
    AnimationCurrencyType Type = AnimationCurrencyType::Coin;
};

}  // namespace Tessaly::UI::Views
