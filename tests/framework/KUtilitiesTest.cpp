/*
 * Tests small utilities whose results depend on the clock, the log, the clipboard or the data
 * folder, all of which the tests control or read back. One fixture stops the clock; a second
 * builds on it and adds a temporary data folder for the logger tests. An accepted log message
 * takes two ways: to the platform log with a coloured channel tag, and into a stored text with
 * local time stamps. KLog later appends that stored text to a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/utilities/IOSTrackingPermission.h"
#include "framework/utilities/KLog.h"
#include "framework/utilities/KLogger.h"
#include "framework/utilities/KTimeUtil.h"
#include "framework/utilities/MinMaxEntity.h"
#include "framework/utilities/util/KClipBoard.h"
#include "framework/utilities/util/KJsonValidator.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

using namespace Tessaly;
using Tessaly::Platform::Clock;
using Tessaly::Platform::DateTime;
using Tessaly::Platform::DateTimeKind;
using Tessaly::Platform::LogCapture;
using Tessaly::Platform::LogLevel;

namespace {

// The clock stands still at 2024-03-10 12:34:56.789 UTC, two hours ahead locally.
class ClockFixture : public ::testing::Test {
protected:
    // The 789 ms at the end tell cutting from rounding: cut to seconds this is 1710074096, rounded
    // it would be 1710074097.
    static constexpr std::int64_t NOW_MS = 1'710'074'096'789;
    // Runs before each test of the fixture, so a clock moved by one test starts the next one at
    // the same instant again.
    void SetUp() override {
        Clock::SetManual(NOW_MS);
        Clock::SetLocalOffsetMinutes(120);
    }
};

// A data folder of the test's own, removed afterwards.
class DataFolderFixture : public ClockFixture {
protected:
    void SetUp() override {
        // Only the most derived SetUp is called by the test framework. Without this call the clock
        // would not be set and the time stamps expected below would not match.
        ClockFixture::SetUp();
        // The test's name is part of the path, so tests of one fixture do not share a folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("swishvale-klogger-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left under the same name. An old Log.txt would break
        // the check that no log exists yet. A missing folder is no error here.
        std::filesystem::remove_all(_folder);
        Platform::DataFolder::Set(_folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    std::filesystem::path _folder;
};

}  // namespace

using KTimeUtilClockTest = ClockFixture;

TEST_F(KTimeUtilClockTest, UnixTimeConversionsReadThePlatformClock) {
    using Utilities = Tessaly::Utilities::KTimeUtil;
    using Util = Tessaly::Util::KTimeUtil;

    EXPECT_EQ(Utilities::GetUnixTimeNowUTCMilliSeconds(), NOW_MS);
    EXPECT_EQ(Util::GetUnixTimeNowUTCMilliSeconds(), NOW_MS);
    EXPECT_EQ(Utilities::GetUnixTimeNow(), 1'710'074'096.0);
    EXPECT_EQ(Utilities::GetUnixTimeNowUTCSeconds(), 1'710'074'096.0);
    EXPECT_EQ(Util::GetUnixTimeNow(), 1'710'074'096.0);
    // Half a second takes the 789 ms to 1289 ms, which carries the count on by one full second.
    Clock::Jump(0.5);
    EXPECT_EQ(Util::GetUnixTimeNowUTCSeconds(), 1'710'074'097.0);

    // The argument is in milliseconds: 1000 is one second after the epoch.
    const DateTime second = Utilities::FromUnixTime(1000);
    EXPECT_TRUE(second.IsIdentical(*DateTime::FromParts(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)));
    EXPECT_TRUE(Util::FromUnixTime(0).IsIdentical(Utilities::epoch));
    EXPECT_TRUE(Util::epoch.IsIdentical(Utilities::epoch));

    // Not marked UTC counts as local time: 14:00 local is 12:00 UTC.
    const DateTime utcNoon = *DateTime::FromParts(2024, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc);
    // This is NOW_MS less the 34 min 56.789 s since noon, or 2,096,789 ms.
    const std::int64_t noonMs = 1'710'072'000'000;
    EXPECT_EQ(Utilities::ToUnixTimeMilliSeconds(utcNoon), noonMs);
    EXPECT_EQ(Utilities::ToUnixTimeMilliSeconds(
                  *DateTime::FromParts(2024, 3, 10, 14, 0, 0, 0, DateTimeKind::Local)),
              noonMs);
    EXPECT_EQ(Utilities::ToUnixTimeMilliSeconds(*DateTime::FromParts(2024, 3, 10, 14, 0, 0, 0)), noonMs);
}

TEST(KJsonValidatorTest, ShapeCheck) {
    using Tessaly::Util::KJsonValidator;
    LogCapture log;
    EXPECT_TRUE(KJsonValidator::IsValidJson("  {}  "));
    EXPECT_TRUE(KJsonValidator::IsValidJson("\n[1, {\"a\": 2}]\t"));
    EXPECT_TRUE(KJsonValidator::IsValidJson(R"({"Version":"1","Cards":[]})"));
    EXPECT_TRUE(log.Lines().empty());

    // These fail on their outer brackets alone and leave no log line. A bare number or string is
    // legal JSON but is refused too, because only objects and arrays pass.
    EXPECT_FALSE(KJsonValidator::IsValidJson(""));
    EXPECT_FALSE(KJsonValidator::IsValidJson("   "));
    EXPECT_FALSE(KJsonValidator::IsValidJson("{]"));  // refused by shape, not parsed
    EXPECT_FALSE(KJsonValidator::IsValidJson("42"));
    EXPECT_FALSE(KJsonValidator::IsValidJson("\"text\""));
    EXPECT_TRUE(log.Lines().empty());

    // Both texts start and end with matching braces, so they get as far as the parser. One lacks a
    // value and the other holds two documents; each failure logs one line, at Info level.
    EXPECT_FALSE(KJsonValidator::IsValidJson(R"({"a": })"));
    EXPECT_FALSE(KJsonValidator::IsValidJson("{} {}"));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_TRUE(log.Contains("parse error"));
}

TEST(KClipBoardTest, CopiesToTheDeviceClipboard) {
    // Both copy functions write to the same device clipboard, the later text replacing the
    // earlier.
    Tessaly::Util::KClipBoard::CopyText("A1B2C3D4");
    EXPECT_EQ(Platform::Device::ClipboardText(), "A1B2C3D4");
    Tessaly::Util::KClipBoard::EditorCopyText("editor");
    EXPECT_EQ(Platform::Device::ClipboardText(), "editor");
    Tessaly::Extensions::IOS::IOSTrackingPermission::RequestTrackingPermission();  // does nothing
}

TEST(MinMaxEntityTest, StartsAtZeroAndKeepsItsNamesInJson) {
    using Tessaly::Utilities::MinMaxEntity;
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(MinMaxEntity{}, (MinMaxEntity{0.0f, 0.0f}));
    // The first member is Min, yet Max comes first in the text. A Min above Max is written as it
    // stands; nothing swaps or clamps the pair.
    EXPECT_EQ(Platform::JsonCodec::ToText(MinMaxEntity{72.0f, 63.5f}), R"({"Max":63.5,"Min":72.0})");
    // A key absent from the text leaves its member at the default, here Max at 0.
    auto read = Platform::JsonCodec::FromText<MinMaxEntity>(R"({"Min":1.5})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(*read.value, (MinMaxEntity{1.5f, 0.0f}));
}

using KLoggerTest = DataFolderFixture;

TEST_F(KLoggerTest, WritesOnlyEnabledChannelsAndKeepsStampedLines) {
    using namespace Tessaly::Log;
    KLogger logger;
    // The four colour bytes come back as the tag #FF8000FF in front of the message.
    logger.RegisterLogConfig({"Net", KLogState::Enable, Platform::Color::FromBytes(0xFF, 0x80, 0x00, 0xFF)});
    logger.RegisterLogConfig({"Quiet", KLogState::Disable, Platform::Color::White()});

    LogCapture log;
    logger.Log("login", "Net", KLogType::Warning);
    logger.Log("dropped", "Quiet", KLogType::Error);
    // A channel that was never registered is dropped like a disabled one.
    logger.Log("dropped", "Unknown", KLogType::Error);
    logger.Log("asserted", "Net", KLogType::Assert);
    logger.Log("failed", "Net", KLogType::Error);
    logger.Log("thrown", "Net", KLogType::Exception);

    // Four of the six messages are accepted and stored below, but only three are printed: a type
    // can be kept without reaching the platform log.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "<color=#FF8000FF>Net: </color>login");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[2].level, LogLevel::Info);
    // Local time, two hours ahead of 12:34 UTC.
    EXPECT_EQ(logger.GetAllLogs(),
              "[3/10/2024 - 2:34 PM]: login\n[3/10/2024 - 2:34 PM]: asserted\n"
              "[3/10/2024 - 2:34 PM]: failed\n[3/10/2024 - 2:34 PM]: thrown");

    // Removing takes the first config of the name; the second one then answers.
    logger.RegisterLogConfig({"Net", KLogState::Disable, Platform::Color::White()});
    logger.UnRegisterLogConfig("Net");
    // Drops the lines captured so far, so that the empty check covers the muted message alone.
    log.Clear();
    logger.Log("muted", "Net", KLogType::Log);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KLoggerTest, PastItsCapacityNewLinesGoInFromTheFront) {
    using namespace Tessaly::Log;
    KLogger logger;
    logger.RegisterLogConfig({"C", KLogState::Enable, Platform::Color::White()});
    LogCapture quiet;
    // Fills the store exactly to its capacity, so the next line is the first one past it.
    for (std::size_t i = 0; i < KLogger::LINE_CAPACITY; ++i) logger.Log("old", "C", KLogType::Assert);
    logger.Log("new1", "C", KLogType::Assert);
    logger.Log("new2", "C", KLogType::Assert);
    const std::string all = logger.GetAllLogs();
    // Searching backwards from position 0 can only match at the start. The new lines must stand
    // there in the order they were logged, so the place for inserting moves on; putting each at
    // the very front would give new2 before new1.
    EXPECT_EQ(all.rfind("[3/10/2024 - 2:34 PM]: new1\n[3/10/2024 - 2:34 PM]: new2\n", 0), 0u);
    // With N as the capacity, N + 2 lines have N + 1 breaks between them and none at the end. The
    // old lines are thus still there: passing the capacity drops nothing.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), static_cast<long>(KLogger::LINE_CAPACITY) + 1);
}

TEST_F(KLoggerTest, AppendsToLogTxtInTheDataFolder) {
    using namespace Tessaly::Swishvale::Log;
    EXPECT_EQ(KLog::GetLogFilePath(), Platform::DataFolder::Path() + "/Log.txt");
    // Before the first write the result is an empty optional, which differs from a file with no
    // text.
    EXPECT_FALSE(KLog::ReadFromLogTextFile().has_value());

    // For this value the channel name is simply its number as text, and it appears as such in the
    // tag checked below.
    const KLogName channel = static_cast<KLogName>(3);
    EXPECT_EQ(KLog::ChannelName(channel), "3");
    KLog::RegisterLogConfig(channel, Tessaly::Log::KLogState::Enable, Platform::Color::White());
    LogCapture quiet;
    KLog::Warning("first", channel);
    ASSERT_TRUE(KLog::WriteAllLogsToTextFile());
    // Writing does not empty the stored text, so the second call appends the same line again. Each
    // write ends with a line break, which keeps the two apart.
    ASSERT_TRUE(KLog::WriteAllLogsToTextFile());
    EXPECT_EQ(KLog::ReadFromLogTextFile().value_or(""),
              "[3/10/2024 - 2:34 PM]: first\n[3/10/2024 - 2:34 PM]: first\n");
    EXPECT_EQ(quiet.Lines().front().text, "<color=#FFFFFFFF>3: </color>first");
    // KLog is used through static calls, so a channel left registered would stay so for later
    // tests.
    KLog::UnRegisterLogConfig(channel);
}
