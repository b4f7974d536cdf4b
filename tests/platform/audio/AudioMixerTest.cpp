/*
 * Checks the mixer's tree of groups and its named parameters, from building paths to the gain a
 * source finally hears. A group's gain is its own volume, turned from decibels into a factor,
 * times the gains of its parents. Volumes change only through parameters exposed for a group
 * beforehand, so the gain tests first expose a name, then set it, then read the groups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

std::vector<std::string> Paths(const std::vector<AudioMixerGroup*>& groups) {
    std::vector<std::string> paths;
    for (auto* g : groups) paths.push_back(g->Path());
    return paths;
}

// The shape the game's mixer has, plus a nested group that shares a name.
std::unique_ptr<AudioMixer> GameMixer() {
    // Four calls make five groups, since the first also creates Master. "Master/MusicCourt" is
    // there to catch a search for "Music" that compares only the start of a segment.
    auto mixer = std::make_unique<AudioMixer>("GameMixer");
    mixer->AddGroup("Master/Music");
    mixer->AddGroup("Master/MusicCourt");
    mixer->AddGroup("Master/Sfx");
    mixer->AddGroup("Master/Sfx/Music");
    return mixer;
}

}  // namespace

TEST(AudioMixerTest, AddGroupMakesMissingParentsOnce) {
    auto mixer = GameMixer();
    // A parent is listed before the child that caused it to be made.
    EXPECT_EQ(Paths({mixer->Groups()[0].get(), mixer->Groups()[1].get()}),
              (std::vector<std::string>{"Master", "Master/Music"}));
    EXPECT_EQ(mixer->Groups().size(), 5u) << "Master is made once, for the first child";

    AudioMixerGroup* sfx = mixer->FindGroup("Master/Sfx");
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx->Name(), "Sfx");
    EXPECT_EQ(sfx->Parent(), mixer->FindGroup("Master"));
    EXPECT_EQ(&sfx->Mixer(), mixer.get());
    EXPECT_EQ(mixer->AddGroup("Master/Sfx"), sfx) << "an existing group is answered as it is";
}

TEST(AudioMixerTest, FindGroupsMatchesWholeTrailingSegments) {
    auto mixer = GameMixer();
    struct Case {
        std::string query;
        std::vector<std::string> found;
    };
    // A query matches when its segments equal the last segments of a path, so "Music" finds two
    // groups but not "Master/MusicCourt", and "Sfx/Music" finds just the nested one.
    const std::vector<Case> cases = {
        {"Master", {"Master"}},
        {"Master/Sfx", {"Master/Sfx"}},
        {"Sfx", {"Master/Sfx"}},
        {"Music", {"Master/Music", "Master/Sfx/Music"}},  // in the order they were added
        {"Sfx/Music", {"Master/Sfx/Music"}},
        {"Mus", {}},    // part of a segment is no match
        {"aster", {}},  // nor is the tail of one
        {"Music/", {}},
        {"", {}},
        {"Lobby", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Paths(mixer->FindGroups(c.query)), c.found) << "query: " << c.query;
    EXPECT_EQ(mixer->FindGroup("Lobby"), nullptr);
}

TEST(AudioMixerTest, BadPathsAreRefusedWithoutLeavingGroups) {
    AudioMixer mixer;
    LogCapture log;
    // Each path has an empty segment: alone, at the front, at the end or in the middle.
    // "Master//Sfx" must be refused before anything is created, or Master would stay behind.
    for (const char* path : {"", "/Master", "Master/", "Master//Sfx"})
        EXPECT_EQ(mixer.AddGroup(path), nullptr) << "path: " << path;
    EXPECT_TRUE(mixer.Groups().empty()) << "no half-made branch is left behind";
    EXPECT_EQ(log.Count("[AudioMixer] - AddGroup"), 4);
}

TEST(AudioMixerTest, ParametersAreSetAndReadByNameOnly) {
    auto mixer = GameMixer();
    ASSERT_TRUE(mixer->ExposeParameter("LowPass", 22000.0f));
    ASSERT_TRUE(mixer->ExposeVolume("MusicVolume", "Master/Music", -5.0f));

    // An arbitrary start value, so a call that leaves the out value untouched can be told from one
    // that writes it.
    float value = 123.0f;
    EXPECT_TRUE(mixer->GetParameter("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -5.0f);
    EXPECT_TRUE(mixer->SetParameter("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer->GetParameter("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);

    value = 123.0f;
    EXPECT_FALSE(mixer->SetParameter("SfxVolume", 0.0f));
    EXPECT_FALSE(mixer->GetParameter("SfxVolume", value));
    EXPECT_FLOAT_EQ(value, 123.0f) << "an unknown name leaves the out value alone";
    EXPECT_FALSE(mixer->HasParameter("SfxVolume")) << "setting an unknown name does not expose it";
    EXPECT_FALSE(mixer->GetParameter("musicvolume", value)) << "names are exact";
}

TEST(AudioMixerTest, ExposingTwiceOrAnUnknownGroupIsRefused) {
    auto mixer = GameMixer();
    LogCapture log;
    // The one exposure that succeeds. The five after it are each refused with one log line.
    ASSERT_TRUE(mixer->ExposeVolume("SfxVolume", "Master/Sfx", -3.0f));
    EXPECT_FALSE(mixer->ExposeVolume("SfxVolume", "Master/Music"));
    EXPECT_FALSE(mixer->ExposeVolume("SfxVolume2", "Master/Sfx")) << "one volume parameter per group";
    EXPECT_FALSE(mixer->ExposeVolume("LobbyVolume", "Master/Lobby"));
    // FindGroups would accept "Music" and find two groups; here a short name must not pick one of
    // them.
    EXPECT_FALSE(mixer->ExposeVolume("MusicVolume", "Music")) << "exposing takes the exact path";
    EXPECT_FALSE(mixer->ExposeParameter("SfxVolume", 0.0f));
    EXPECT_EQ(log.Lines().size(), 5u);

    float value = 0.0f;
    mixer->GetParameter("SfxVolume", value);
    EXPECT_FLOAT_EQ(value, -3.0f) << "a refused exposure keeps the first value";
    // The refused attempts on this group must not have tied a parameter to it.
    EXPECT_EQ(mixer->FindGroup("Master/Music")->VolumeParameter(), "");
}

TEST(AudioMixerTest, GroupGainFollowsItsVolumeAndItsParents) {
    auto mixer = GameMixer();
    mixer->ExposeVolume("MasterVolume", "Master", 0.0f);
    mixer->ExposeVolume("SfxVolume", "Master/Sfx", 0.0f);
    AudioMixerGroup* sfx = mixer->FindGroup("Master/Sfx");
    AudioMixerGroup* nested = mixer->FindGroup("Master/Sfx/Music");

    EXPECT_FLOAT_EQ(sfx->Gain(), 1.0f);
    // The factor is 10^(dB/20): 0 dB gives 1, and -20 dB gives 0.1.
    mixer->SetParameter("SfxVolume", -20.0f);
    EXPECT_NEAR(sfx->Gain(), 0.1f, 1e-6f);
    // The nested group has no volume of its own, so it counts as 1 and takes 0.1 from Sfx.
    EXPECT_NEAR(nested->Gain(), 0.1f, 1e-6f) << "a child is as loud as its parent lets it be";
    // About half as a factor, so Sfx becomes 0.1 * 0.5 = 0.05, and Music, at full volume itself,
    // becomes 0.5.
    mixer->SetParameter("MasterVolume", -6.0206f);
    EXPECT_NEAR(sfx->Gain(), 0.05f, 1e-4f);
    EXPECT_NEAR(mixer->FindGroup("Master/Music")->Gain(), 0.5f, 1e-4f);

    // Has to give exactly 0, not merely a very small factor, and the nested group inherits that 0.
    mixer->SetParameter("SfxVolume", AudioMixer::SILENT_DECIBELS);
    EXPECT_FLOAT_EQ(sfx->Gain(), 0.0f) << "the off volume silences";
    EXPECT_FLOAT_EQ(nested->Gain(), 0.0f);
    EXPECT_GT(mixer->FindGroup("Master/MusicCourt")->Gain(), 0.0f) << "siblings are not touched";
}

TEST(AudioMixerTest, SourceOutputFollowsTheMixerAndOutlivesIt) {
    Engine engine;
    auto mixer = GameMixer();
    mixer->ExposeVolume("SfxVolume", "Master/Sfx", 0.0f);
    auto* source = SceneObject::Create("Audio")->AddBehaviour<AudioSource>();
    source->SetVolume(0.5f);
    // Looked up by its last segment; the source then follows the group, so later parameter changes
    // reach it without another SetOutput.
    source->SetOutput(mixer->FindGroup("Sfx"));

    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);
    // By the formula -80 dB would still be 0.0001, so the exact 0 below shows that this level is
    // treated as silence.
    mixer->SetParameter("SfxVolume", -80.0f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);

    // Freeing the mixer must clear the source's output. Without a group the source falls back to
    // its own volume, 0.5.
    mixer.reset();
    EXPECT_EQ(source->Output(), nullptr) << "the source does not keep a freed group";
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);
}
