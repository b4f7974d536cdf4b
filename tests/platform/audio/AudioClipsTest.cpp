/*
 * Checks the registry of audio clips: exact lookup by key, removal, and how repeated or invalid
 * registrations are handled.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"

using namespace Tessaly::Platform;

namespace {

class AudioClipsTest : public ::testing::Test {
protected:
    // The registry is static and outlives each test, so clips left behind would turn up in the
    // next test's Keys.
    void TearDown() override { AudioClips::Clear(); }
};

}  // namespace

TEST_F(AudioClipsTest, FindsRegisteredClipsByKeyAndNothingElse) {
    AudioClips::Register("CommonButton_SfxAudioData", 0.25f);
    AudioClips::Register("Lobby_MusicAudioData", 92.0f);

    const AudioClip* button = AudioClips::Find("CommonButton_SfxAudioData");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->key, "CommonButton_SfxAudioData");
    EXPECT_FLOAT_EQ(button->length, 0.25f);
    EXPECT_EQ(AudioClips::Find("Missing_SfxAudioData"), nullptr);
    EXPECT_EQ(AudioClips::Find(""), nullptr);
    EXPECT_EQ(AudioClips::Keys(),
              (std::vector<std::string>{"CommonButton_SfxAudioData", "Lobby_MusicAudioData"}));

    AudioClips::Unregister("Lobby_MusicAudioData");
    EXPECT_FALSE(AudioClips::Has("Lobby_MusicAudioData"));
    EXPECT_TRUE(AudioClips::Has("CommonButton_SfxAudioData"));
}

TEST_F(AudioClipsTest, AuthoringFaultsAreLoggedAndRepaired) {
    LogCapture log;
    // Kept as a reference on purpose: registering the key again must change this entry, not
    // replace it, or sources holding the clip would be left with a stale one.
    const AudioClip& first = AudioClips::Register("GameEndHorn_SfxAudioData", 1.0f);
    AudioClips::Register("GameEndHorn_SfxAudioData", 1.0f);
    EXPECT_TRUE(log.Lines().empty()) << "the same clip registered twice is harmless";

    AudioClips::Register("GameEndHorn_SfxAudioData", 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameEndHorn_SfxAudioData"));
    EXPECT_FLOAT_EQ(first.length, 2.0f) << "earlier lookups see the new length in place";

    // A negative length is stored as 0 and logged once, so the clip can still be found.
    AudioClips::Register("Broken_SfxAudioData", -3.0f);
    EXPECT_FLOAT_EQ(AudioClips::Find("Broken_SfxAudioData")->length, 0.0f);
    EXPECT_EQ(log.Count("Broken_SfxAudioData"), 1);
}
