/*
 * Checks the process-wide device state: the facts that can be set and read back, the record kept
 * of opened links, mails and a quit request, and the formatting of numbers. The state is static
 * and the fixture adds no set-up of its own, so a test that reads defaults needs that state to be
 * at its start when it begins. Several tests call Reset themselves, to show which values return to
 * their defaults and which stay.
 */
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace Tessaly::Platform {
namespace {

class DeviceTest : public ::testing::Test {};

TEST_F(DeviceTest, DefaultsDescribeALandscapeDesktopOnline) {
    EXPECT_EQ(Device::AppVersion(), "1.0.0");
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Device::IsInternetReachable());
    EXPECT_EQ(Device::ScreenWidth(), 1920);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    // With no safe area set, it is the whole screen.
    EXPECT_EQ(Device::SafeArea(), (PixelRect{0, 0, 1920, 1080}));
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Device::QuitRequested());
    EXPECT_FALSE(Device::OperatingSystem().empty());
    EXPECT_FALSE(Device::DeviceName().empty());
    // The match covers the whole string: exactly 32 lowercase hexadecimal digits, with no dashes
    // or braces.
    EXPECT_TRUE(std::regex_match(Device::UniqueDeviceId(), std::regex("[0-9a-f]{32}")))
        << Device::UniqueDeviceId();
}

TEST_F(DeviceTest, ReachabilityIsSettable) {
    struct Case {
        NetworkReachability value;
        bool reachable;
    } cases[] = {{NetworkReachability::NotReachable, false},
                 {NetworkReachability::ReachableViaCarrierDataNetwork, true},
                 {NetworkReachability::ReachableViaLocalAreaNetwork, true}};
    // Being on carrier data counts as reachable too; only NotReachable gives false. The last case
    // leaves the reachability at the value the defaults test expects.
    for (const Case& c : cases) {
        Device::SetInternetReachability(c.value);
        EXPECT_EQ(Device::IsInternetReachable(), c.reachable) << static_cast<int>(c.value);
    }
}

TEST_F(DeviceTest, LinksMailsAndQuitAreRecordedAndLogged) {
    // Created before the calls so that it is in place when they write their log lines.
    LogCapture log;
    Device::OpenUrl("https://example.com/store");
    Device::OpenMail("support@example.com", "Help", "Body text");
    Device::Quit();
    EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"https://example.com/store"});
    // An ASSERT, because the lines below index the first mail and must not run on an empty list.
    ASSERT_EQ(Device::OpenedMails().size(), 1u);
    EXPECT_EQ(Device::OpenedMails()[0].subject, "Help");
    EXPECT_EQ(Device::OpenedMails()[0].body, "Body text");
    EXPECT_TRUE(Device::QuitRequested());
    EXPECT_TRUE(log.Contains("OpenUrl: (Url: https://example.com/store)"));
    EXPECT_TRUE(log.Contains("OpenMail: (Address: support@example.com)"));

    Device::Reset();
    EXPECT_TRUE(Device::OpenedUrls().empty());
    EXPECT_TRUE(Device::OpenedMails().empty());
    EXPECT_FALSE(Device::QuitRequested());
}

TEST_F(DeviceTest, ScreenAndSafeArea) {
    Device::SetScreenSize(1170, 2532);
    Device::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Device::SafeArea(), (PixelRect{0, 0, 1170, 2532}));  // follows the screen until set
    Device::SetSafeArea({0, 102, 1170, 2361});
    // A safe area that was set is kept as given when the screen changes. It is not fitted to the
    // new size: 2361 stays although the screen is now only 1170 high.
    Device::SetScreenSize(2532, 1170);
    EXPECT_EQ(Device::SafeArea(), (PixelRect{0, 102, 1170, 2361}));
    LogCapture log;
    // A zero width is refused: the width stays 2532 and a warning is logged.
    Device::SetScreenSize(0, 100);
    EXPECT_EQ(Device::ScreenWidth(), 2532);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
}

TEST_F(DeviceTest, SettableFactsAndFrameSettingsResetToDefaults) {
    Device::SetAppVersion("2.3.1");
    Device::SetClipboardText("PlayFabId-1234");
    Device::SetVSyncCount(1);
    Device::SetTargetFrameRate(60);
    Device::SetDeviceModel("Phone 12");
    EXPECT_EQ(Device::AppVersion(), "2.3.1");
    EXPECT_EQ(Device::ClipboardText(), "PlayFabId-1234");
    EXPECT_EQ(Device::VSyncCount(), 1);
    EXPECT_EQ(Device::TargetFrameRate(), 60);
    // Read before the Reset so that the two ids can be compared: unlike the settable facts, the id
    // must survive it.
    const std::string id = Device::UniqueDeviceId();
    Device::Reset();
    EXPECT_EQ(Device::AppVersion(), "1.0.0");
    EXPECT_EQ(Device::ClipboardText(), "");
    EXPECT_EQ(Device::TargetFrameRate(), -1);
    // Only checked to differ from the value set above, since the default model is not pinned to a
    // fixed text here.
    EXPECT_NE(Device::DeviceModel(), "Phone 12");
    EXPECT_EQ(Device::UniqueDeviceId(), id);  // stable for the machine
}

TEST_F(DeviceTest, ThePhoneIsAnAndroidByDefaultAndSettableUntilAReset) {
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Android);
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Device::Platform(), RuntimePlatform::IPhonePlayer);
    Device::Reset();
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Android);
}

TEST_F(DeviceTest, ADecimalIsWrittenWithItsOwnDigitsAndThePhonesDecimalSeparator) {
    struct Case {
        const char* value;
        char separator;
        const char* text;
    };
    // The value is always written with a point; only the output changes with the separator.
    // Trailing zeros are kept ("4.90" stays "4.90"), "12" gets no separator, and "1234.5" shows
    // that thousands are not grouped here.
    for (const Case& c : std::vector<Case>{{"4.99", '.', "4.99"},
                                           {"4.90", '.', "4.90"},
                                           {"1234.5", '.', "1234.5"},
                                           {"4.99", ',', "4,99"},
                                           {"12", ',', "12"},
                                           {"-0.5", ',', "-0,5"}}) {
        Device::SetNumberFormat(NumberFormat{.decimalSeparator = c.separator});
        // The parse result is dereferenced unchecked, so each value in the table must be one that
        // Parse accepts.
        EXPECT_EQ(Device::FormatDecimal(*Decimal::Parse(c.value)), c.text) << c.value;
    }
    Device::Reset();
    EXPECT_EQ(Device::GetNumberFormat(), NumberFormat{});
}

TEST_F(DeviceTest, AWholeNumberHasItsThousandsGroupedByThePhonesSeparator) {
    struct Case {
        long long value;
        char separator;
        const char* text;
    };
    // Groups are counted from the right: 999 has none, 1000 is the first to get a separator, and
    // 1234567 gets two. The minus sign is not counted as a digit, so -12000 becomes "-12,000".
    // LLONG_MIN is the edge case, because its magnitude does not fit in a long long and plain
    // negation would overflow.
    for (const Case& c : std::vector<Case>{{0, ',', "0"},
                                           {999, ',', "999"},
                                           {1000, ',', "1,000"},
                                           {5500, ',', "5,500"},
                                           {1234567, '.', "1.234.567"},
                                           {-12000, ',', "-12,000"},
                                           {LLONG_MIN, ',', "-9,223,372,036,854,775,808"}}) {
        // Only the group separator is named, so the decimal separator keeps its default in each
        // case.
        Device::SetNumberFormat(NumberFormat{.groupSeparator = c.separator});
        EXPECT_EQ(Device::FormatWhole(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace Tessaly::Platform
