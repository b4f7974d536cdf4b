#include "platform/core/ProcessReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/playfab/BackendClient.h"
#include "platform/render/TextMetrics.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Clock.h"

using namespace Tessaly::Platform;

namespace {

// The registry lives for the process: a name of its own for each registration, so the tests
// can run again (--gtest_repeat) without registering a name twice.
std::string FreshName(const std::string& base) {
    static int serial = 0;
    return "ProcessResetTest." + base + "." + std::to_string(++serial);
}

bool Registered(const std::string& name) {
    const std::vector<std::string> names = ProcessReset::Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Counted across the process: the resets stay registered after the test.
int outerRuns = 0;
int innerRuns = 0;

TEST(ProcessResetTest, AllRunsEveryRegisteredResetIncludingOnesRegisteredMeanwhile) {
    const std::string outerName = FreshName("outer");
    const std::string innerName = FreshName("inner");
    // A static made on first use registers its reset then, here from inside another reset.
    ProcessReset::Register(outerName, [innerName, registered = false]() mutable {
        ++outerRuns;
        if (!registered) ProcessReset::Register(innerName, [] { ++innerRuns; });
        registered = true;
    });
    EXPECT_TRUE(Registered(outerName));
    const int outerBefore = outerRuns;
    const int innerBefore = innerRuns;
    ProcessReset::All();
    EXPECT_EQ(outerRuns - outerBefore, 1);
    EXPECT_EQ(innerRuns - innerBefore, 1) << "a reset registered during All runs in that call";
    ProcessReset::All();
    EXPECT_EQ(outerRuns - outerBefore, 2);
    EXPECT_EQ(innerRuns - innerBefore, 2);
}

TEST(ProcessResetTest, ANameIsRegisteredOnce) {
    const std::string name = FreshName("twice");
    ProcessReset::Register(name, [] {});
    EXPECT_THROW(ProcessReset::Register(name, [] {}), std::logic_error);
}

// Each of the platform's settable statics, set away from its start and then reset: one
// forgotten registration shows here.
TEST(ProcessResetTest, PutsThePlatformStaticsBackToAFreshProcess) {
    Testing::TempFolder folder;
    const std::string startRoot = TextAssets::Root();
    const TextMetrics::Measure fixedMeasure = [](std::string_view, float) { return Vec2{1, 1}; };
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> atStart;
    };
    const std::vector<Case> cases = {
        {"Clock", [] { Clock::SetManual(1000); }, [] { return !Clock::IsManual(); }},
        {"Device", [] { Device::SetAppVersion("9.9.9"); }, [] { return Device::AppVersion() == "1.0.0"; }},
        {"DataFolder", [&] { DataFolder::Set(folder.File("set")); },
         [] { return DataFolder::Path() == DataFolder::DefaultPath(); }},
        {"BackendClient", [] { BackendClient::SetOffline(true); },
         [] { return !BackendClient::IsOffline(); }},
        {"Analytics", [] { Analytics::SetAnalyticsCollectionEnabled(false); },
         [] { return Analytics::IsAnalyticsCollectionEnabled(); }},
        {"TextAssets", [&] { TextAssets::SetRoot(folder.Path()); },
         [&] { return TextAssets::Root() == startRoot; }},
        {"TextMetrics", [&] { TextMetrics::Install(fixedMeasure); },
         [] { return TextMetrics::MeasureLine("abc", 10) == TextMetrics::Estimate("abc", 10); }},
        {"AtomicFile", [] { AtomicFile::FailNextWriteAfterBytes(0); },
         [&] { return AtomicFile::WriteText(folder.File("written.txt"), "whole"); }},
    };
    // The default data folder is made on first read: under this test's own folder.
    const char* oldDataHome = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = oldDataHome ? oldDataHome : "";
    ::setenv("XDG_DATA_HOME", folder.File("home").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        ProcessReset::All();
        EXPECT_TRUE(c.atStart());
    }
    if (oldDataHome) {
        ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ProcessReset::All();
}
