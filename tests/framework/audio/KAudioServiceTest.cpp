/*
 * Checks how the audio service turns authored clip groups and stored on/off switches into mixer
 * levels and playing sources. Building reads the switches and creates the sources, and the mixer
 * parameters follow one frame later. After that a changed switch is stored at once but reaches the
 * mixer only through InitMixer. The tests move time by ticking the engine and read the results
 * from the mixer, the audio system's history and the log. A table test of the court music lookup,
 * which needs none of this setup, closes the file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioHelper.h"
#include "framework/audio/KAudioService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Services::Audio::AudioHelper;
using Tessaly::Services::Audio::KAudioClipData;
using Tessaly::Services::Audio::KAudioClipGroupData;
using Tessaly::Services::Audio::KAudioService;

namespace {

// The framework service with hooks that only build it, as the game's service does.
class TestAudioService : public KAudioService {
protected:
    // Build gets to Init only through this hook; with an empty body there would be no sources, no
    // switches and no mixer update.
    void OnBuild() override { Init(); }
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// Differs from each level the service sets in these tests (-5, -2, -3, -1 and -80), so a parameter
// that reads -40 has not been touched.
constexpr float START_DB = -40.0f;  // what the parameters hold before the service sets them
constexpr float OFF_DB = -80.0f;

// Uses one name both as the service's lookup key and as the name of the clip itself, which is what
// lets the tests find a clip in the audio history by its key.
KAudioClipData Clip(std::string name, float length, bool loop = false) {
    KAudioClipData data;
    // Copied here before the next line moves the string away; in the other order the key could be
    // lost.
    data.Name = name;
    data.AudioClip = Platform::AudioClip{std::move(name), length};
    data.Loop = loop;
    return data;
}

// The settings name picks the stored switch and the parameter picks the mixer volume. They are
// separate, so two groups can share a switch while naming different parameters.
KAudioClipGroupData Group(std::string name, std::string settings, std::string parameter, float volume,
                          std::vector<KAudioClipData> clips) {
    return KAudioClipGroupData{std::move(name), std::move(settings), std::move(parameter), volume,
                               std::move(clips)};
}

class KAudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::DataFolder::Set(_folder.Path()); }

    // A mixer with music, court music and effects, as the game authors it, but with the
    // parameters away from the volumes the service sets, so a change shows.
    std::vector<KAudioClipGroupData> GameGroups() {
        return {
            Group("Music", "Music", "MusicVolume", -2.0f, {Clip("Lobby_MusicAudioData", 60.0f, true)}),
            Group("MusicCourt", "MusicCourt", "MusicCourtVolume", -3.0f,
                  {Clip("GameAmbienceCourt1_MusicAudioData", 60.0f, true)}),
            Group("Sfx", "Sfx", "SfxVolume", -1.0f,
                  {Clip("CommonButton_SfxAudioData", 0.2f), Clip("GameYouWin_SfxAudioData", 2.0f)}),
        };
    }

    // Returns the service with its content set but not built, so a test can still prepare the log
    // or other state before calling Build. The mixer is kept in the fixture for reading the
    // parameters back.
    TestAudioService& Make(std::vector<KAudioClipGroupData> groups) {
        mixer = std::make_shared<Platform::AudioMixer>();
        mixer->AddGroup("Master/Music");
        mixer->AddGroup("Master/MusicCourt");
        mixer->AddGroup("Master/Sfx");
        mixer->ExposeVolume("MasterVolume", "Master", START_DB);
        mixer->ExposeVolume("MusicVolume", "Master/Music", START_DB);
        mixer->ExposeVolume("MusicCourtVolume", "Master/MusicCourt", START_DB);
        mixer->ExposeVolume("SfxVolume", "Master/Sfx", START_DB);
        auto* service = Platform::SceneObject::Create("AudioService")->AddBehaviour<TestAudioService>();
        // The master volume of -5 is used while the master switch is on; OFF_DB is the level a
        // group's parameter gets when its switch is off.
        service->SetContent(KAudioService::Content{mixer, "MasterVolume", -5.0f, OFF_DB, std::move(groups)});
        return *service;
    }

    float Parameter(const std::string& name) const {
        float value = 0.0f;
        // Without this check a misspelt parameter name would quietly read as 0 dB.
        EXPECT_TRUE(mixer->GetParameter(name, value)) << name;
        return value;
    }

    Platform::Engine engine;
    std::shared_ptr<Platform::AudioMixer> mixer;

private:
    Platform::Testing::TempFolder _folder;
};

TEST_F(KAudioServiceTest, WithAnEmptyStoreEverySwitchIsOnAndTheMixerIsSetOneFrameAfterTheBuild) {
    TestAudioService& service = Make(GameGroups());
    service.Build();

    // "NeverStored" belongs to no group and still answers on. The map compared below has only the
    // master and the three groups' switches, so asking for an unknown name does not add it.
    for (const char* name : {"Audio.SettingsMaster", "Music", "MusicCourt", "Sfx", "NeverStored"})
        EXPECT_TRUE(service.GetAudioSettings(name)) << name;
    using Entry = std::pair<std::string, bool>;
    EXPECT_EQ(service.AudioSettingsMap(), (std::vector<Entry>{
                                              {"Audio.SettingsMaster", true},
                                              {"Music", true},
                                              {"MusicCourt", true},
                                              {"Sfx", true},
                                          }));

    // Read before the tick: building leaves the mixer alone in its own frame, so code that needs
    // the levels must let a frame pass or call InitMixer.
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), START_DB) << "not in the frame of the build";
    engine.Tick(0.016f);
    EXPECT_FLOAT_EQ(Parameter("MasterVolume"), -5.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -2.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicCourtVolume"), -3.0f);
    EXPECT_FLOAT_EQ(Parameter("SfxVolume"), -1.0f);
}

TEST_F(KAudioServiceTest, StoredSwitchesAreReadAtBuildAndAnythingButOneIsOff) {
    Platform::SettingsStore::Shared().SetInt("Music", 0);
    // Only a stored 1 means on. A 2 is neither the on nor the off value that gets written, and it
    // reads as off. Both values are stored before Build, which is when they are read.
    Platform::SettingsStore::Shared().SetInt("Sfx", 2);
    TestAudioService& service = Make(GameGroups());
    service.Build();
    engine.Tick(0.016f);

    EXPECT_FALSE(service.GetAudioSettings("Music"));
    EXPECT_FALSE(service.GetAudioSettings("Sfx"));
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), OFF_DB);
    EXPECT_FLOAT_EQ(Parameter("MusicCourtVolume"), -3.0f);
    EXPECT_FLOAT_EQ(Parameter("SfxVolume"), OFF_DB);
}

TEST_F(KAudioServiceTest, ASwitchReadsBackAtOnceButIsHeardOnlyAfterInitMixer) {
    TestAudioService& service = Make(GameGroups());
    service.Build();
    engine.Tick(0.016f);

    service.SetAudioSettings("MusicCourt", false);
    EXPECT_FALSE(service.GetAudioSettings("MusicCourt"));
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt("MusicCourt", -1), 0);
    // Three frames go by to show that the change is not merely late: the level stays at -3 until
    // InitMixer is called.
    engine.Run(3, 0.016f);
    EXPECT_FLOAT_EQ(Parameter("MusicCourtVolume"), -3.0f);

    service.InitMixer();
    // Read with no tick in between, as a direct InitMixer sets the parameters at once, unlike the
    // update after a build.
    EXPECT_FLOAT_EQ(Parameter("MusicCourtVolume"), OFF_DB);

    service.SetAudioSettings("MusicCourt", true);
    service.InitMixer();
    EXPECT_FLOAT_EQ(Parameter("MusicCourtVolume"), -3.0f);
}

// With the Sfx switch off, the first Sfx group drops to -80. If the second one were handled as
// well, it would pull MusicCourtVolume to -80 too, but that stays at -3 because the MusicCourt
// switch is on.
TEST_F(KAudioServiceTest, OnlyTheFirstGroupOfASettingsNameIsSet) {
    Platform::SettingsStore::Shared().SetInt("Sfx", 0);
    auto groups = GameGroups();
    // A second group under the effects switch, on the court music's parameter.
    groups.push_back(Group("MusicCourt", "Sfx", "MusicCourtVolume", -9.0f, {}));
    TestAudioService& service = Make(std::move(groups));
    service.Build();
    engine.Tick(0.016f);

    EXPECT_FLOAT_EQ(Parameter("SfxVolume"), OFF_DB);
    EXPECT_FLOAT_EQ(Parameter("MusicCourtVolume"), -3.0f)
        << "set by its own switch, never by the second Sfx group";
}

TEST_F(KAudioServiceTest, EachClipGetsASourceRoutedThroughItsGroupWithItsLoopFlag) {
    TestAudioService& service = Make(GameGroups());
    service.Build();

    Platform::AudioSource* music = service.GetAudioSource("Lobby_MusicAudioData");
    Platform::AudioSource* button = service.GetAudioSource("CommonButton_SfxAudioData");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(button, nullptr);
    // The sources are attached to the service's own scene object, which is why counting them on
    // that object below shows whether a second build added more.
    EXPECT_EQ(&music->Object(), &service.Object());
    EXPECT_EQ(music->Output()->Path(), "Master/Music");
    EXPECT_EQ(button->Output()->Path(), "Master/Sfx");
    EXPECT_TRUE(music->Loop());
    EXPECT_FALSE(button->Loop());
    EXPECT_EQ(service.GetAudioSource("NoSuchClip"), nullptr);

    // Built once: a second build adds no sources.
    const std::size_t sources = service.Object().GetAll<Platform::AudioSource>().size();
    // Started after the first build, so the warning can only come from the second.
    Platform::LogCapture log;
    service.Build();
    EXPECT_EQ(service.Object().GetAll<Platform::AudioSource>().size(), sources);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "already initialized"));
}

TEST_F(KAudioServiceTest, PlayingShowsWhichClipOnWhichSourceAtWhichVolume) {
    Platform::SettingsStore::Shared().SetInt("Music", 0);
    TestAudioService& service = Make(GameGroups());
    service.Build();
    engine.Tick(0.016f);
    auto& audio = Platform::AudioSystem::Current();
    // Empties the history so that entries 0 and 1 below are the two requests made next.
    audio.ClearHistory();

    service.PlayAudioClip("Lobby_MusicAudioData");
    service.PlayAudioClip("CommonButton_SfxAudioData");
    ASSERT_EQ(audio.History().size(), 2u);
    const auto& music = audio.History()[0];
    EXPECT_EQ(music.action, Platform::AudioSystem::Action::Play);
    EXPECT_EQ(music.clip, "Lobby_MusicAudioData");
    EXPECT_EQ(music.source.Get(), service.GetAudioSource("Lobby_MusicAudioData"));
    EXPECT_EQ(music.group, "Master/Music");
    // A switched-off group does not block playing: the clip is started and recorded, but its
    // group's level of -80 leaves an effective volume of 0.
    EXPECT_FLOAT_EQ(music.effectiveVolume, 0.0f) << "music is switched off";
    const auto& button = audio.History()[1];
    EXPECT_EQ(button.group, "Master/Sfx");
    EXPECT_GT(button.effectiveVolume, 0.0f);

    service.StopAudioClip("Lobby_MusicAudioData");
    // Stopping goes by key, so the button clip started above plays on.
    EXPECT_FALSE(audio.IsClipPlaying("Lobby_MusicAudioData"));
    EXPECT_TRUE(audio.IsClipPlaying("CommonButton_SfxAudioData"));
    service.PlayAudioClip("GameYouWin_SfxAudioData");
    service.StopAllAudioClips();
    EXPECT_TRUE(audio.Playing().empty());
}

// Asks for a clip during the frame's update and looks again in the late hooks.
class EndOfFrameProbe : public Platform::Behaviour {
public:
    // Has to be set before a request is made, since OnUpdate uses it without a null check; while
    // request is false it is not touched.
    KAudioService* service = nullptr;
    bool request = false;
    // Starts as true, so that reading false shows OnLateUpdate has run and found the clip silent.
    bool playingInLateUpdate = true;

protected:
    void OnUpdate() override {
        if (!request) return;
        // Cleared before the clip is asked for, so one request by the test leads to one call,
        // however many frames follow.
        request = false;
        service->PlayAudioClip("Lobby_MusicAudioData", true);
    }
    void OnLateUpdate() override {
        playingInLateUpdate = Platform::AudioSystem::Current().IsClipPlaying("Lobby_MusicAudioData");
    }
};

TEST_F(KAudioServiceTest, AClipPlayedWithWaitingStartsOnceAtTheEndOfTheFrameOfTheRequest) {
    TestAudioService& service = Make(GameGroups());
    service.Build();
    engine.Tick(0.016f);
    auto* probe = Platform::SceneObject::Create("Probe")->AddBehaviour<EndOfFrameProbe>();
    probe->service = &service;
    // Lets a frame pass with the probe idle, before the history is cleared and the measured frame
    // begins.
    engine.Tick(0.016f);
    auto& audio = Platform::AudioSystem::Current();
    audio.ClearHistory();

    probe->request = true;
    // Within this one tick the probe asks in its update and still finds silence in its late
    // update; by the time the tick returns the clip is playing. The start thus lies after the late
    // hooks of the same frame.
    engine.Tick(0.016f);
    const std::int64_t requestFrame = engine.FrameCount();
    EXPECT_FALSE(probe->playingInLateUpdate);
    EXPECT_TRUE(audio.IsClipPlaying("Lobby_MusicAudioData"));
    // Runs on for three frames to catch a second start; the history must still hold a single
    // entry.
    engine.Run(3, 0.016f);
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.History()[0].frame, requestFrame);
}

TEST_F(KAudioServiceTest, AKeyWithoutClipDataIsLoggedAndDoesNothing) {
    TestAudioService& service = Make(GameGroups());
    service.Build();
    Platform::LogCapture log;
    service.PlayAudioClip("Missing_SfxAudioData");
    service.PlayAudioClip("Missing_SfxAudioData", true);
    service.StopAudioClip("Missing_SfxAudioData");
    // Gives the request with waiting time to start something, so the empty history covers it as
    // well as the direct calls.
    engine.Run(2, 0.016f);
    // Three calls give three lines: the plain play, the play with waiting and the stop each report
    // the missing key once.
    EXPECT_EQ(log.Count("no clip data (Key: Missing_SfxAudioData)"), 3);
    EXPECT_TRUE(Platform::AudioSystem::Current().History().empty());
}

// Courts 1, 3, 5, 6 and 7 have music of their own, and any other text in the table gives court
// 1's. The whole text has to match: "33" does not get court 3's music, and an empty name falls
// back in the same way.
TEST(AudioHelperTest, CourtMusicFallsBackToCourtOne) {
    struct Case {
        const char* court;
        const char* music;
    };
    const Case cases[] = {
        {"1", "GameAmbienceCourt1_MusicAudioData"},  {"3", "GameAmbienceCourt3_MusicAudioData"},
        {"5", "GameAmbienceCourt5_MusicAudioData"},  {"6", "GameAmbienceCourt6_MusicAudioData"},
        {"7", "GameAmbienceCourt7_MusicAudioData"},  {"2", "GameAmbienceCourt1_MusicAudioData"},
        {"4", "GameAmbienceCourt1_MusicAudioData"},  {"", "GameAmbienceCourt1_MusicAudioData"},
        {"-1", "GameAmbienceCourt1_MusicAudioData"}, {"8", "GameAmbienceCourt1_MusicAudioData"},
        {"33", "GameAmbienceCourt1_MusicAudioData"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioHelper::GetCourtMusic(c.court), c.music) << "court " << c.court;
}

}  // namespace
