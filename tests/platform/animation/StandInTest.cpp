/*
 * Checks the counters and state that ParticleSystem and NetCloth expose, driving time by hand
 * through the Engine. A test makes its engine first, then scene objects and their behaviours, and
 * ticks in steps of 0.1 s where time matters, so the expected counts follow from plain arithmetic.
 * Activating an object is what starts its particles or resets its cloth.
 */
#include <gtest/gtest.h>

#include "platform/animation/NetCloth.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

TEST(ParticleSystemTest, PlaysOnEnableEmitsForItsDurationAndDiesOut) {
    Engine engine;
    SceneObject* vfx = SceneObject::Create("Vfx");
    vfx->SetActive(false);
    // Added while the object is inactive, so duration, rate and lifetime are set before activation
    // starts the one play counted below.
    auto* sparks = vfx->AddBehaviour<ParticleSystem>();
    sparks->SetDuration(1.0f);
    sparks->SetRateOverTime(10.0f);
    sparks->SetStartLifetime(0.5f);
    vfx->SetActive(true);
    EXPECT_TRUE(sparks->IsPlaying());

    engine.Run(5, 0.1f);
    EXPECT_EQ(sparks->EmittedCount(), 5);
    EXPECT_EQ(sparks->ParticleCount(), 5);
    // Tick 6 emits a sixth particle as the first one dies, so the count holds at 5.
    engine.Tick(0.1f);
    EXPECT_EQ(sparks->ParticleCount(), 5);  // the first one, 0.5 s old, is gone
    // Tick 15 is at 1.5 s: emission ended at 1.0 s after 10 particles, and the last of them lived
    // 0.5 s.
    engine.Run(9, 0.1f);
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_EQ(sparks->EmittedCount(), 10);
    EXPECT_FALSE(sparks->IsAlive());
    EXPECT_EQ(sparks->PlayCalls(), 1);
}

TEST(ParticleSystemTest, StopClearAndEmitReachChildrenAndAreCounted) {
    Engine engine;
    SceneObject* burst = SceneObject::Create("Burst");
    auto* outer = burst->AddBehaviour<ParticleSystem>();
    auto* inner = burst->CreateChild("Inner")->AddBehaviour<ParticleSystem>();
    outer->SetLooping(true);
    engine.Run(3, 0.1f);
    inner->Emit(7);
    outer->Stop();
    EXPECT_FALSE(outer->IsPlaying());
    EXPECT_FALSE(inner->IsPlaying());
    // Stop ends emission but leaves live particles: the 7 emitted by hand and some from the three
    // frames.
    EXPECT_GT(inner->ParticleCount(), 7);
    outer->Clear();
    EXPECT_EQ(inner->ParticleCount(), 0);
    EXPECT_EQ(inner->StopCalls(), 1);
    EXPECT_EQ(inner->ClearCalls(), 1);

    outer->Play(false);
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_FALSE(inner->IsPlaying());
    EXPECT_FLOAT_EQ(outer->Time(), 0.0f);
}

TEST(NetClothTest, KeepsItsColliderSlotsResetsAndImpulses) {
    Engine engine;
    SceneObject* net = SceneObject::Create("Net");
    auto* cloth = net->AddBehaviour<NetCloth>();
    EXPECT_EQ(cloth->ResetCount(), 1);
    cloth->SetSlotCount(2);
    SceneObject* ball = SceneObject::Create("Ball");

    // The play field fills the first free slot and writes the array back.
    auto slots = cloth->SphereColliders();
    slots[0].first = WeakAny{ball};
    cloth->SetSphereColliders(slots);
    // One end of a pair is enough to make the slot count as used.
    EXPECT_EQ(cloth->UsedSlotCount(), 1);
    EXPECT_FALSE(cloth->SphereColliders()[1].first.IsSet());

    net->SetActive(false);
    net->SetActive(true);  // a rim resize toggles the net: the cloth starts anew
    EXPECT_EQ(cloth->ResetCount(), 2);
    cloth->Impulse({0, -3, 0});
    EXPECT_EQ(cloth->Impulses().size(), 1u);
}
