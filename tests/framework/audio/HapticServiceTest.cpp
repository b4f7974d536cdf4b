/*
 * Checks which presets reach the haptics library and which of two switches holds them back. The
 * stored "Vibrate" setting is consulted at each general request, while the library's own switch is
 * set from it only when the service begins. The tests drive the service, then read the library's
 * play history and the captured log. Settings are kept in a temporary folder that is put in place
 * before each test body.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/audio/HapticService.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Preset = Tessaly::Platform::Haptics::Preset;
using Tessaly::Services::Haptic::HapticPreset;
using Tessaly::Services::Haptic::HapticService;

namespace {

class HapticServiceTest : public ::testing::Test {
protected:
    // The service member is constructed before this runs, so the folder is in place for what the
    // test body does, not for the service's constructor.
    void SetUp() override { Platform::DataFolder::Set(_folder.Path()); }

    // Reduces the library's history to its presets, oldest first, so a test can compare the whole
    // sequence at once.
    static std::vector<Preset> Played() {
        std::vector<Preset> presets;
        for (const auto& played : Platform::Haptics::History()) presets.push_back(played.preset);
        return presets;
    }

    // Declared before the service, so it is constructed first and destroyed last.
    Platform::Engine engine;
    HapticService service;

private:
    Platform::Testing::TempFolder _folder;
};

TEST_F(HapticServiceTest, WithNoStoredSettingEveryRequestPlaysAMediumImpactThenThePreset) {
    EXPECT_TRUE(service.HapticSetting());
    service.Build();
    service.Begin();

    service.PlayHaptic(HapticPreset::SoftImpact);
    service.PlayHaptic(HapticPreset::MediumImpact);
    service.PlayHaptic(HapticPreset::None);
    // Three requests give six entries, a medium impact ahead of each requested preset. Asking for
    // MediumImpact therefore plays it twice, and None still brings the medium impact before it.
    EXPECT_EQ(Played(), (std::vector<Preset>{Preset::MediumImpact, Preset::SoftImpact, Preset::MediumImpact,
                                             Preset::MediumImpact, Preset::MediumImpact, Preset::None}));
}

TEST_F(HapticServiceTest, VibrateZeroSilencesEveryRequestAtOnce) {
    service.Begin();
    service.SetHapticSetting(false);
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Platform::SettingsStore::Shared().GetInt("Vibrate", -1), 0);
    service.PlayHaptic(HapticPreset::HeavyImpact);
    EXPECT_TRUE(Played().empty()) << "not even the medium impact";
    EXPECT_TRUE(Platform::Haptics::IsEnabled()) << "the library's switch waits for the next start";

    // Written straight to the store, past the service. The next request plays without another
    // Begin, so the setting is read anew for each request.
    Platform::SettingsStore::Shared().SetInt("Vibrate", 1);
    service.PlayHaptic(HapticPreset::RigidImpact);
    EXPECT_EQ(Played(), (std::vector<Preset>{Preset::MediumImpact, Preset::RigidImpact}));
}

TEST_F(HapticServiceTest, BeginSetsTheLibrarySwitchFromTheStoredSettingAndInitialisesIt) {
    Platform::SettingsStore::Shared().SetInt("Vibrate", 0);
    Platform::LogCapture log;
    service.Build();
    // Checked between the two calls to pin the library's start to Begin rather than Build.
    EXPECT_FALSE(Platform::Haptics::IsInitialized()) << "building does nothing";
    service.Begin();
    EXPECT_FALSE(Platform::Haptics::IsEnabled());
    EXPECT_TRUE(Platform::Haptics::IsInitialized());
    EXPECT_TRUE(log.Contains("HapticService: SetHapticOff"));

    // Switched on in the settings menu: requests pass the setting but the library stays off.
    service.SetHapticSetting(true);
    // A request has to pass both switches. The setting is on again, but the library still holds
    // the off state from Begin, so nothing is played until Begin runs once more.
    service.PlayHaptic(HapticPreset::SoftImpact);
    EXPECT_TRUE(Played().empty());

    log.Clear();
    service.Begin();
    EXPECT_TRUE(Platform::Haptics::IsEnabled());
    EXPECT_TRUE(log.Contains("HapticService: SetHapticOn"));
}

// With "Vibrate" at 0 PlayHaptic would stay silent, yet these four play, and without the leading
// medium impact. Begin is not called, so the stored 0 has not been carried over to the library's
// switch.
TEST_F(HapticServiceTest, TheFixedOperationsIgnoreTheSettingAndPlayOnePresetEach) {
    Platform::SettingsStore::Shared().SetInt("Vibrate", 0);
    struct Case {
        // A pointer to a member function, so that one loop body can call the four operations in
        // turn.
        void (HapticService::*play)();
        const char* line;
        Preset preset;
    };
    const Case cases[] = {
        {&HapticService::PlaySelectionHaptic, "HapticService: Play: Selection", Preset::MediumImpact},
        {&HapticService::PlaySuccessHaptic, "HapticService: Play: Success", Preset::Success},
        {&HapticService::PlayWarningHaptic, "HapticService: Play: Warning", Preset::Warning},
        {&HapticService::PlayFailureHaptic, "HapticService: Play: Failure", Preset::Failure},
    };
    for (const Case& c : cases) {
        // The history runs on from row to row; without clearing it the second row would find two
        // presets instead of one.
        Platform::Haptics::ClearHistory();
        Platform::LogCapture log;
        (service.*c.play)();
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_EQ(Played(), std::vector<Preset>{c.preset}) << c.line;
    }
}

}  // namespace
