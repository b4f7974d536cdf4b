#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/random/Random.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first event is logged, so that the log file ends up in the
        // temporary folder that FileLines reads.
        DataFolder::Set(_folder.Path());
        Clock::SetManual(1'714'557'600'000);  // 2024-05-01T10:00:00Z
    }

    // Reads the log file back without its line ends. A newline at the end of the file does not
    // produce an extra empty line, so the size is the number of lines written.
    std::vector<std::string> FileLines() const {
        std::vector<std::string> lines;
        std::istringstream in(_folder.Read(Analytics::LOG_FILE_NAME));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    Engine engine;
    Testing::TempFolder _folder;
};

TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnALaterFrameWithTheResultSetWhenItStarted) {
    // An empty set leaves the result untouched after Reset, which shows that Available is the
    // default.
    struct Case {
        std::optional<AnalyticsDependencyStatus> set;
        AnalyticsDependencyStatus expected;
    } cases[] = {
        {std::nullopt, AnalyticsDependencyStatus::Available},
        {AnalyticsDependencyStatus::UnavilableMissing, AnalyticsDependencyStatus::UnavilableMissing}};
    for (const Case& c : cases) {
        // Clears the result and the count from the case before; without it the count would be 2 in
        // the second case.
        Analytics::Reset();
        if (c.set) Analytics::SetDependencyCheckResult(*c.set);
        std::optional<AnalyticsDependencyStatus> answer;
        Analytics::CheckAndFixDependenciesAsync({},
                                                [&](AnalyticsDependencyStatus status) { answer = status; });
        // A result set after the start does not change this check's answer.
        Analytics::SetDependencyCheckResult(AnalyticsDependencyStatus::UnavailableOther);
        EXPECT_FALSE(answer.has_value()) << "never in the frame of the call";
        engine.SetTimeScale(0.0f);  // a paused game clock does not hold the SDK
        engine.Tick(0.02f);
        engine.SetTimeScale(1.0f);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(Analytics::DependencyCheckCount(), 1);
    }
}

TEST_F(AnalyticsTest, AnswersForADestroyedTargetAreSkipped) {
    auto owner = std::make_unique<Trackable>();
    int answers = 0;
    Analytics::CheckAndFixDependenciesAsync(owner.get(), [&](AnalyticsDependencyStatus) { ++answers; });
    Analytics::GetAnalyticsInstanceIdAsync(owner.get(), [&](std::string) { ++answers; });
    // Both questions are still open when the target dies. The callbacks capture only the local
    // counter, so a stray call would show up as a count.
    owner.reset();
    engine.Run(3, 0.02f);
    EXPECT_EQ(answers, 0);
}

TEST_F(AnalyticsTest, TheInstanceIdIsStableForTheProcessAndFollowsTheSeed) {
    // Asks once, checks that the answer does not come inside the call, and lets one tick deliver
    // it.
    auto askId = [this] {
        std::string id;
        Analytics::GetAnalyticsInstanceIdAsync({}, [&](std::string answer) { id = std::move(answer); });
        EXPECT_TRUE(id.empty());
        engine.Tick(0.02f);
        return id;
    };
    // The id is drawn from the shared random source, so the seed has to be set before the first
    // question.
    Random::SetSeed(42);
    const std::string first = askId();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    // Asked again without a new seed or a Reset: the id is kept and not drawn anew.
    EXPECT_EQ(askId(), first);

    // Makes the id be drawn again. Only then can the seed have an effect, the same one giving the
    // same id and another one a different id.
    Analytics::Reset();
    Random::SetSeed(42);
    EXPECT_EQ(askId(), first) << "same seed, same id";
    Analytics::Reset();
    Random::SetSeed(43);
    EXPECT_NE(askId(), first);
}

TEST_F(AnalyticsTest, EventsAreKeptAndWrittenOneJsonLinePerEventInOrderWithTheirKinds) {
    Analytics::LogEvent("Card_Balance", {{"Level", 3}, {"Card_SlowMo", std::int64_t{2}}, {"Player_Id", "p"}});
    Analytics::LogEvent("Loading_Complete", {{"Elapsed_Time", 0.0}, {"Zeta", 1.5f}, {"Alpha", 2.25}});
    Analytics::LogEvent("Login", {});

    ASSERT_EQ(Analytics::LoggedEvents().size(), 3u);
    // An int and a 64-bit integer compare equal here, so both are stored as the same kind.
    EXPECT_EQ(Analytics::LoggedEvents()[0].parameters[1], (AnalyticsParameter{"Card_SlowMo", 2}));
    // The float 1.5f is stored as a double; 1.5 is exact in both types, so the comparison is too.
    EXPECT_EQ(Analytics::LoggedEvents()[1].parameters[1].value, AnalyticsParameter::Value(1.5));

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"2024-05-01T10:00:00.0000000Z","name":"Card_Balance","parameters":[)"
        R"({"name":"Level","value":3},{"name":"Card_SlowMo","value":2},{"name":"Player_Id","value":"p"}]})");
    // Parameters keep their logged order (not sorted), doubles keep a fraction.
    EXPECT_NE(lines[1].find(R"({"name":"Elapsed_Time","value":0.0},{"name":"Zeta","value":1.5},)"
                            R"({"name":"Alpha","value":2.25})"),
              std::string::npos)
        << lines[1];
    for (const std::string& line : lines) {
        // With exceptions turned off, a bad line gives a value that is not an object, and the test
        // fails with that line as its message.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(json.is_object()) << line;
    }
    // An event without parameters is written with an empty array; the key is not left out.
    EXPECT_EQ(nlohmann::json::parse(lines[2])["parameters"], nlohmann::json::array());

    Analytics::ClearLoggedEvents();
    EXPECT_TRUE(Analytics::LoggedEvents().empty());
    EXPECT_EQ(FileLines().size(), 3u) << "clearing the memory leaves the file";
}

TEST_F(AnalyticsTest, AppendingKeepsEarlierLinesAndALineCutShortCannotSwallowTheNext) {
    const std::string earlier = R"({"name":"Old","parameters":[]})"
                                "\n";
    const std::string cut = R"({"name":"Cut","param)";
    // The file ends in the middle of a line, with no newline. An event appended directly would
    // join the cut line and leave two lines, not three.
    _folder.Write(Analytics::LOG_FILE_NAME, earlier + cut);

    Analytics::LogEvent("Session_Start", {});
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // FileLines dropped the newline, so it is put back before comparing.
    EXPECT_EQ(lines[0] + "\n", earlier);
    EXPECT_EQ(lines[1], cut);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "Session_Start");
}

TEST_F(AnalyticsTest, WithCollectionDisabledNothingIsKeptOrWritten) {
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("Login", {});
    EXPECT_TRUE(Analytics::LoggedEvents().empty());
    // The file is not even created, which is stronger than finding it empty.
    EXPECT_FALSE(_folder.Exists(Analytics::LOG_FILE_NAME));
}

}  // namespace
}  // namespace Tessaly::Platform
