/*
 * Plays short clips on an audio source in fixed 0.1 s frames and checks both the source's state
 * and the history the audio system writes. A source has one clip of its own plus any number of
 * one-shots played over it; each engine tick moves them on and ends those whose length has passed.
 * Play, PlayOnce, Stop, Pause, Resume and a clip's end each add a record, so most tests compare
 * the list of records in order. Wrapping a loop adds none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using Action = AudioSystem::Action;

namespace {

// Clip lengths are whole numbers of frames at this step: Button 2, Horn 5, Music 10. The frame
// counts in the tests follow from that.
constexpr float FRAME = 0.1f;

// The scene owns the source; the pointer here is only borrowed. Members are destroyed in reverse,
// so the mixer goes before the engine while the source may still have one of its groups as output.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioClips::Register("Horn", 0.5f);
        AudioClips::Register("Button", 0.2f);
        AudioClips::Register("Music", 1.0f);
        mixer.AddGroup("Master/Sfx");
        mixer.AddGroup("Master/Music");
        mixer.ExposeVolume("SfxVolume", "Master/Sfx", 0.0f);
        source = SceneObject::Create("Audio")->AddBehaviour<AudioSource>();
    }
    void TearDown() override {
        // Clips and templates are kept in static registries, so they must be emptied or they would
        // carry over into the next test.
        AudioClips::Clear();
        ObjectTemplates::Clear();
    }

    static const AudioClip* Clip(const char* key) { return AudioClips::Find(key); }
    const std::deque<AudioSystem::Record>& History() { return AudioSystem::Current().History(); }
    // Reduces each record to its action and clip, so a test can compare the whole sequence without
    // the volumes and times.
    std::vector<std::pair<Action, std::string>> Actions() {
        std::vector<std::pair<Action, std::string>> actions;
        for (auto& r : History()) actions.emplace_back(r.action, r.clip);
        return actions;
    }

    Engine engine;
    AudioMixer mixer;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlayAndStopAreRecordedWithVolumePitchGroupAndTime) {
    source->SetClip(Clip("Horn"));
    source->SetVolume(0.8f);
    source->SetPitch(1.25f);
    source->SetOutput(mixer.FindGroup("Sfx"));
    mixer.SetParameter("SfxVolume", -6.0206f);
    // Moves the clock before playing, so the record must show frame 3 and 0.3 s instead of zeros
    // that a missing value would also give.
    engine.Run(3, FRAME);

    source->Play();
    ASSERT_EQ(History().size(), 1u);
    const AudioSystem::Record& play = History().back();
    EXPECT_EQ(play.action, Action::Play);
    EXPECT_EQ(play.clip, "Horn");
    EXPECT_EQ(play.source.Get(), source);
    EXPECT_EQ(play.object, "Audio");
    EXPECT_EQ(play.group, "Master/Sfx");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_NEAR(play.effectiveVolume, 0.4f, 1e-4f) << "the group's -6 dB halves what is heard";
    EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_FALSE(play.loop);
    EXPECT_FALSE(play.once);
    EXPECT_EQ(play.frame, 3);
    EXPECT_NEAR(play.unscaledTime, 0.3, 1e-6);
    EXPECT_TRUE(source->IsPlaying());

    // At pitch 1.25 the Horn has used 0.125 of its 0.5 s after this frame, so Stop still finds it
    // playing.
    engine.Tick(FRAME);
    source->SetVolume(0.3f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    ASSERT_EQ(History().size(), 2u);
    EXPECT_EQ(History().back().action, Action::Stop);
    EXPECT_FLOAT_EQ(History().back().volume, 0.3f) << "each line holds the volume at that moment";
    EXPECT_EQ(History().back().frame, 4);

    source->Stop();
    EXPECT_EQ(History().size(), 2u) << "stopping a silent source writes nothing";
}

TEST_F(AudioSourceTest, NonLoopingClipEndsWhenItsLengthHasPassed) {
    // "Horn" lasts 0.5 s; frames are 0.1 s.
    struct Case {
        const char* name;
        float pitch;
        bool followsTimeScale;
        float timeScale;
        int framesPlaying;  // frames after the start frame that still play
    };
    // A frame moves the clip by 0.1 s times pitch, and times the time scale when followed. The
    // plain Horn reaches 0.5 on frame 5, so 4 frames still play; at double pitch 0.2 and 0.4 play
    // and 0.6 ends it; at half speed it takes 10 frames. With a stopped clock it does not move,
    // and 1000 frames stand for no end.
    const std::vector<Case> cases = {
        {"plain", 1.0f, false, 1.0f, 4},
        {"double pitch", 2.0f, false, 1.0f, 2},
        {"slow motion is ignored by default", 1.0f, false, 0.5f, 4},
        {"slow motion followed", 1.0f, true, 0.5f, 9},
        {"stopped clock followed", 1.0f, true, 0.0f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case gives an empty history and a frame count from 0, which the
        // size and frame checks below rely on.
        Engine local;
        AudioSource* s = SceneObject::Create("Audio")->AddBehaviour<AudioSource>();
        s->SetClip(Clip("Horn"));
        s->SetPitch(c.pitch);
        s->SetFollowsTimeScale(c.followsTimeScale);
        local.SetTimeScale(c.timeScale);
        s->Play();
        local.Run(c.framesPlaying, FRAME);
        EXPECT_TRUE(s->IsPlaying());
        // The stopped clock has no end to look for, so the checks on the final frame do not apply.
        if (c.framesPlaying >= 1000) continue;
        local.Tick(FRAME);
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->PlayingClips(), std::vector<std::string>{});
        auto& history = AudioSystem::Current().History();
        ASSERT_EQ(history.size(), 2u);
        EXPECT_EQ(history.back().action, Action::End);
        // The end is recorded in the frame that reaches the length, which is frame 5 for the plain
        // case.
        EXPECT_EQ(history.back().frame, c.framesPlaying + 1);
    }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsTime) {
    source->SetClip(Clip("Horn"));
    source->SetLoop(true);
    source->Play();
    engine.Run(12, FRAME);
    EXPECT_TRUE(source->IsPlaying());
    // 12 frames are 1.2 s; two passes of 0.5 s are taken off, leaving 0.2.
    EXPECT_NEAR(source->Time(), 0.2f, 1e-5f);
    EXPECT_EQ(History().size(), 1u) << "wrapping writes nothing";
    EXPECT_TRUE(History().front().loop);

    source->SetLoop(false);
    // From 0.2 three frames reach 0.5, the end of the pass under way.
    engine.Run(3, FRAME);
    EXPECT_FALSE(source->IsPlaying()) << "turning the loop off lets the current pass end";
    EXPECT_EQ(History().back().action, Action::End);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutReplacingIt) {
    source->SetClip(Clip("Music"));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    // Puts the music 0.1 s ahead of the one-shots, so their positions can be told apart.
    engine.Tick(FRAME);

    source->PlayOnce(Clip("Button"), 0.5f);
    source->PlayOnce(Clip("Horn"));
    EXPECT_EQ(source->Clip()->key, "Music");
    EXPECT_EQ(source->PlayingClips(), (std::vector<std::string>{"Music", "Button", "Horn"}));
    EXPECT_TRUE(History().back().once);
    // Index 0 is the music's own Play; the button follows with 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(History()[1].volume, 0.25f) << "a one-shot plays at the source's volume times its scale";

    engine.Run(2, FRAME);
    EXPECT_EQ(source->PlayingClips(), (std::vector<std::string>{"Music", "Horn"}))
        << "the button's 0.2 s are over";
    // The Horn has now had 2 + 3 frames and ends at 0.5 s. The music has had 6 in all, hence 0.6.
    engine.Run(3, FRAME);
    EXPECT_EQ(source->PlayingClips(), std::vector<std::string>{"Music"});
    EXPECT_NEAR(source->Time(), 0.6f, 1e-5f) << "the own clip ran on undisturbed";
    EXPECT_EQ(Actions(), (std::vector<std::pair<Action, std::string>>{{Action::Play, "Music"},
                                                                      {Action::PlayOnce, "Button"},
                                                                      {Action::PlayOnce, "Horn"},
                                                                      {Action::End, "Button"},
                                                                      {Action::End, "Horn"}}));
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingUntilItsLengthPasses) {
    source->PlayOnce(Clip("Button"));
    // A one-shot does not become the source's clip, yet the source still counts as playing.
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(AudioSystem::Current().IsClipPlaying("Button"));
    engine.Tick(FRAME);
    EXPECT_TRUE(source->IsPlaying());
    engine.Tick(FRAME);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(AudioSystem::Current().IsClipPlaying("Button"));
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source->SetClip(Clip("Music"));
    source->Play();
    source->PlayOnce(Clip("Button"));
    // The same clip twice makes two separate one-shots, and each gets its own Stop record after
    // the one for the source's clip.
    source->PlayOnce(Clip("Button"));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Actions(), (std::vector<std::pair<Action, std::string>>{{Action::Play, "Music"},
                                                                      {Action::PlayOnce, "Button"},
                                                                      {Action::PlayOnce, "Button"},
                                                                      {Action::Stop, "Music"},
                                                                      {Action::Stop, "Button"},
                                                                      {Action::Stop, "Button"}}));
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source->SetClip(Clip("Music"));
    source->Play();
    engine.Run(6, FRAME);
    // Without the reset the clip would stand at 0.6 and end four frames later. From 0 it plays for
    // 9 more frames and ends on the tenth.
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
    engine.Run(9, FRAME);
    EXPECT_TRUE(source->IsPlaying()) << "the full length counts again from the restart";
    engine.Tick(FRAME);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsPositionAndResumeGoesOn) {
    source->SetClip(Clip("Horn"));
    source->Play();
    source->PlayOnce(Clip("Button"));
    engine.Tick(FRAME);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_TRUE(AudioSystem::Current().Playing().empty());
    // 2 s is longer than either clip, so both would have ended had the pause not held them.
    engine.Run(20, FRAME);
    EXPECT_NEAR(source->Time(), 0.1f, 1e-5f);
    // Paused clips stay listed on the source, while the system's Playing above leaves them out.
    EXPECT_EQ(source->PlayingClips(), (std::vector<std::string>{"Horn", "Button"}));

    source->Resume();
    // The Button resumes at 0.1 of 0.2 s and ends in the first of these frames. The Horn reaches
    // 0.4 and ends in the frame after them.
    engine.Run(3, FRAME);
    EXPECT_TRUE(source->IsPlaying());
    engine.Tick(FRAME);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Actions(), (std::vector<std::pair<Action, std::string>>{{Action::Play, "Horn"},
                                                                      {Action::PlayOnce, "Button"},
                                                                      {Action::Pause, "Horn"},
                                                                      {Action::Pause, "Button"},
                                                                      {Action::Resume, "Horn"},
                                                                      {Action::Resume, "Button"},
                                                                      {Action::End, "Button"},
                                                                      {Action::End, "Horn"}}));
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayingClip) {
    source->SetClip(Clip("Music"));
    source->SetTime(0.5f);
    EXPECT_EQ(source->Time(), 0.0f) << "nothing plays, nothing moves";
    source->Play();
    // One frame brings it to 0.95, still inside the 1.0 s clip; the next passes the end.
    source->SetTime(0.85f);
    engine.Tick(FRAME);
    EXPECT_TRUE(source->IsPlaying());
    engine.Tick(FRAME);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Far past the 1.0 s length, so the source has to bring it back into the clip instead of
    // storing it.
    source->SetTime(7.0f);
    EXPECT_EQ(source->Time(), 0.0f) << "the end of a looping clip is its start";
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    source->SetClip(Clip("Music"));
    source->Play();
    source->SetClip(Clip("Music"));
    EXPECT_TRUE(source->IsPlaying()) << "the same clip again keeps playing";
    source->SetClip(Clip("Horn"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Actions().back(), std::make_pair(Action::Stop, std::string("Music")));
    // Null is accepted and leaves the source without a clip.
    source->SetClip(nullptr);
    EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(AudioSourceTest, MutedSourcePlaysOnAtNoVolume) {
    source->SetClip(Clip("Horn"));
    source->SetMuted(true);
    source->Play();
    EXPECT_FLOAT_EQ(History().back().effectiveVolume, 0.0f);
    // The record keeps the set volume apart from what is heard, so muting changes only the
    // effective one.
    EXPECT_FLOAT_EQ(History().back().volume, 1.0f);
    engine.Run(5, FRAME);
    EXPECT_FALSE(source->IsPlaying()) << "a muted clip still ends on time";
}

TEST_F(AudioSourceTest, PlayOnEnableStartsEachTimeTheSourceGoesLive) {
    // The flag is set inside the builder and the clip plays right after Instantiate, so the object
    // goes live only once the builder is done.
    ObjectTemplates::Register("Ambience", [](SceneObject& root) {
        auto* s = root.AddBehaviour<AudioSource>();
        s->SetClip(AudioClips::Find("Music"));
        s->SetLoop(true);
        s->SetPlayOnEnable(true);
    });
    SceneObject* ambience = ObjectTemplates::Instantiate("Ambience");
    auto* s = ambience->Get<AudioSource>();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(History().back().object, "Ambience(Clone)");

    ambience->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(Actions().back(), std::make_pair(Action::Stop, std::string("Music"))) << "going inactive stops";
    engine.Tick(FRAME);
    ambience->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    // A new Play record from frame 1, after the single tick above, shows that it started again and
    // did not merely continue.
    EXPECT_EQ(History().back().frame, 1);

    // The fixture's source went live in SetUp, so setting the flag now starts nothing.
    source->SetClip(Clip("Music"));
    source->SetPlayOnEnable(true);
    EXPECT_FALSE(source->IsPlaying()) << "a source already live waits for its next enable";
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
    LogCapture log;
    // The source is enabled here and only lacks a clip; the disabled case follows below with a
    // clip set, so each refusal has a single cause.
    source->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip"));
    source->PlayOnce(nullptr);
    EXPECT_EQ(log.Count("[AudioSource] - PlayOnce: no clip"), 1);

    source->SetClip(Clip("Horn"));
    source->SetEnabled(false);
    source->Play();
    source->PlayOnce(Clip("Button"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(History().empty());
    // One line from Play and one from PlayOnce.
    EXPECT_EQ(log.Count("disabled or inactive (Object: Audio)"), 2);
}

TEST_F(AudioSourceTest, PlayFromAFixedStepCountsFromItsOwnFrame) {
    // Starts both sounds from a fixed step, which runs before the frame's audio update. A 0.1 s
    // frame holds several 0.02 s steps, so the flag keeps later steps from restarting the clip and
    // piling up one-shots.
    struct Shooter : Behaviour {
        AudioSource* target = nullptr;
        bool fired = false;
        void OnFixedUpdate() override {
            if (fired) return;
            fired = true;
            target->Play();
            target->PlayOnce(AudioClips::Find("Button"));
        }
    };
    source->SetClip(Clip("Button"));
    // The target is set before the first tick, so no fixed step sees it as null.
    source->Object().AddBehaviour<Shooter>()->target = source;
    engine.SetFixedDeltaTime(0.02f);
    engine.Tick(FRAME);
    EXPECT_EQ(source->PlayingClips().size(), 2u) << "the frame they started in does not count against them";
    engine.Tick(FRAME);
    EXPECT_EQ(source->PlayingClips().size(), 2u);
    // The starting frame is not counted, so the 0.2 s clips use up this frame and the one before
    // it.
    engine.Tick(FRAME);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceStopsAndLeavesTheSystem) {
    source->SetClip(Clip("Music"));
    source->SetLoop(true);
    source->Play();
    SceneObject::Destroy(&source->Object());
    // The object is freed at the end of this frame, so the Stop record and the emptied reference
    // can be checked only after it.
    engine.Tick(FRAME);
    EXPECT_EQ(Actions().back(), std::make_pair(Action::Stop, std::string("Music")));
    EXPECT_EQ(History().back().source.Get(), nullptr) << "the history's reference turns empty";
    EXPECT_TRUE(AudioSystem::Current().Playing().empty());
    engine.Run(3, FRAME);  // advancing must not reach the freed source
}

TEST_F(AudioSourceTest, PlayingListsEverySourceInEnableOrder) {
    auto* second = SceneObject::Create("Second")->AddBehaviour<AudioSource>();
    second->SetClip(Clip("Horn"));
    second->Play();
    source->SetClip(Clip("Music"));
    source->Play();
    source->PlayOnce(Clip("Button"));
    engine.Tick(FRAME);

    // The second source played first but comes last: the fixture's source was enabled earlier, in
    // SetUp. Within a source its own clip precedes its one-shots.
    auto playing = AudioSystem::Current().Playing();
    ASSERT_EQ(playing.size(), 3u);
    EXPECT_EQ(playing[0].source.Get(), source);
    EXPECT_EQ(playing[0].clip, "Music");
    EXPECT_NEAR(playing[0].position, 0.1, 1e-6);
    EXPECT_EQ(playing[1].clip, "Button");
    EXPECT_TRUE(playing[1].once);
    EXPECT_EQ(playing[2].source.Get(), second);
}

TEST_F(AudioSourceTest, HistoryKeepsOnlyTheMostRecentLines) {
    AudioSystem::Current().SetHistoryLimit(3);
    // Four records against a limit of 3 push out the Horn, so the front is the first Button.
    for (const char* key : {"Horn", "Button", "Music", "Button"}) source->PlayOnce(Clip(key));
    ASSERT_EQ(History().size(), 3u);
    EXPECT_EQ(History().front().clip, "Button");
    EXPECT_EQ(History().back().clip, "Button");
    // A lower limit trims the existing history at once and keeps the newest record.
    AudioSystem::Current().SetHistoryLimit(1);
    EXPECT_EQ(Actions(), (std::vector<std::pair<Action, std::string>>{{Action::PlayOnce, "Button"}}));
    AudioSystem::Current().ClearHistory();
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(source->IsPlaying()) << "clearing the history does not stop anything";
}
