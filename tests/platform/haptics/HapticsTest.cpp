/*
 * Haptics keeps its switches, initialised flag and play history behind static calls, and these
 * tests drive it through Play and read the history back. A play has to pass the enabled switch,
 * the supported switch and a check of the preset value; only then is it recorded, stamped with the
 * engine's frame and both clocks. Building a new Engine returns the state to its defaults, which
 * keeps one test's plays out of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using Preset = Haptics::Preset;

namespace {

// Reduces the history to its presets, oldest first, so a run of plays compares in one step without
// frames or times.
std::vector<Preset> Presets() {
    std::vector<Preset> presets;
    for (auto& played : Haptics::History()) presets.push_back(played.preset);
    return presets;
}

}  // namespace

TEST(HapticsTest, PresetsAreRecordedInOrderWithTheirFrame) {
    Engine engine;
    EXPECT_TRUE(Haptics::Play(Preset::MediumImpact));
    EXPECT_TRUE(Haptics::Play(Preset::SoftImpact));
    // Half speed pulls the clocks apart: two ticks of 0.1 s add 0.2 s unscaled but 0.2 * 0.5 = 0.1
    // s scaled.
    engine.SetTimeScale(0.5f);
    engine.Run(2, 0.1f);
    EXPECT_TRUE(Haptics::Play(Preset::None)) << "the empty preset plays like any other";

    EXPECT_EQ(Presets(), (std::vector<Preset>{Preset::MediumImpact, Preset::SoftImpact, Preset::None}));
    const Haptics::Played& last = Haptics::History().back();
    EXPECT_EQ(last.frame, 2);
    EXPECT_NEAR(last.unscaledTime, 0.2, 1e-6);
    EXPECT_NEAR(last.time, 0.1, 1e-6);
    EXPECT_EQ(Haptics::History().front().frame, 0);
}

TEST(HapticsTest, NothingIsRecordedWhileSwitchedOffOrUnsupported) {
    Engine engine;
    EXPECT_TRUE(Haptics::IsEnabled()) << "on until switched off";
    EXPECT_TRUE(Haptics::IsSupported());

    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::Play(Preset::HeavyImpact));
    EXPECT_TRUE(Haptics::History().empty());
    Haptics::SetEnabled(true);
    EXPECT_TRUE(Haptics::Play(Preset::RigidImpact));

    Haptics::SetSupported(false);
    EXPECT_FALSE(Haptics::Play(Preset::Success));
    Haptics::SetSupported(true);
    // Refused plays are dropped, not queued: switching back on adds nothing to the history.
    EXPECT_EQ(Presets(), std::vector<Preset>{Preset::RigidImpact});
}

TEST(HapticsTest, EachEngineStartsFresh) {
    {
        Engine first;
        Haptics::SetEnabled(false);
        Haptics::SetSupported(false);
        Haptics::Initialize();
        EXPECT_TRUE(Haptics::IsInitialized());
    }
    // The first engine is already gone here, so settings that outlived it would show up below.
    Engine second;
    EXPECT_TRUE(Haptics::IsEnabled());
    EXPECT_TRUE(Haptics::IsSupported());
    EXPECT_FALSE(Haptics::IsInitialized());
    Haptics::Play(Preset::Warning);
    EXPECT_EQ(Haptics::History().size(), 1u);
}

TEST(HapticsTest, PresetNamesRoundTrip) {
    struct Case {
        Preset preset;
        std::string name;
        int value;
    };
    const std::vector<Case> cases = {
        {Preset::None, "None", -1},
        {Preset::Selection, "Selection", 0},
        {Preset::Success, "Success", 1},
        {Preset::Warning, "Warning", 2},
        {Preset::Failure, "Failure", 3},
        {Preset::LightImpact, "LightImpact", 4},
        {Preset::MediumImpact, "MediumImpact", 5},
        {Preset::HeavyImpact, "HeavyImpact", 6},
        {Preset::RigidImpact, "RigidImpact", 7},
        {Preset::SoftImpact, "SoftImpact", 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Haptics::PresetName(c.preset), c.name);
        EXPECT_EQ(Haptics::PresetFromName(c.name), c.preset);
        EXPECT_EQ(static_cast<int>(c.preset), c.value) << c.name;
    }
    // Lookup is case-sensitive, and an unknown or empty name gives nullopt, which stays distinct
    // from Preset::None.
    EXPECT_EQ(Haptics::PresetFromName("softimpact"), std::nullopt);
    EXPECT_EQ(Haptics::PresetFromName(""), std::nullopt);
}

TEST(HapticsTest, UnknownPresetValueIsRefused) {
    Engine engine;
    LogCapture log;
    // 42 lies outside the declared values -1 to 8; the refusal logs the number because such a
    // value has no name.
    EXPECT_FALSE(Haptics::Play(static_cast<Preset>(42)));
    EXPECT_TRUE(Haptics::History().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Value: 42"));
    EXPECT_EQ(Haptics::PresetName(static_cast<Preset>(42)), "");
}

TEST(HapticsTest, HistoryKeepsOnlyTheMostRecentPlays) {
    Engine engine;
    Haptics::SetHistoryLimit(2);
    // Three plays against a limit of two push out the oldest, Selection.
    for (Preset p : {Preset::Selection, Preset::Success, Preset::Failure}) Haptics::Play(p);
    EXPECT_EQ(Presets(), (std::vector<Preset>{Preset::Success, Preset::Failure}));
    Haptics::ClearHistory();
    EXPECT_TRUE(Haptics::History().empty());
}
