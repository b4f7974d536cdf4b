#include <gtest/gtest.h>

#include <string>

#include "backendsim/BackendFixture.h"
#include "platform/time/DateTime.h"

// "NoAdsReward_Give" and "NoAdsReward_Initialize" on the local backend: one free no-ads period
// per player, as long as the title data's NoAdsConfig.Duration (seconds).
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GIVE = "NoAdsReward_Give";
constexpr const char* INITIALIZE = "NoAdsReward_Initialize";

class NoAdsFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        PublishDuration("7200");
    }
    void PublishDuration(const std::string& duration) {
        folder.Write("content/TitleData/AdConfig_v3.json",
                     R"({"NoAdsConfig": {"Duration": )" + duration +
                         R"(}, "InterstitialAdsConfig": {"Level": 5, "MatchCount": 3}})");
        Open();
    }
    static std::string At(double secondsFromStart) {
        return Platform::DateTime::FromUnixMs(START_MS + static_cast<std::int64_t>(secondsFromStart * 1000))
            .ToIso8601();
    }
    static Json Period(bool given, const std::string& start, const std::string& end) {
        return {{"NoAdsRewardGiven", given}, {"StartDate", start}, {"EndDate", end}};
    }
};

TEST_F(NoAdsFunctionsTest, OnePeriodPerPlayerThatLaterCallsOnlyRepeat) {
    const Player player = LogIn("device-1");
    const Json notGiven = Period(false, Platform::DateTime().ToIso8601(), Platform::DateTime().ToIso8601());
    Json reply = Function(player, INITIALIZE);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"], notGiven) << "nothing stored: not given, default dates";
    EXPECT_EQ(Function(player, INITIALIZE)["Data"], notGiven) << "and the initialize stores nothing";

    Clock::Jump(30.0);
    reply = Function(player, GIVE);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    const Json period = Period(true, At(30.0), At(30.0 + 7200.0));
    EXPECT_EQ(reply["Data"], period);

    // Later: the stored period, also past its end and after a restart of the server.
    Clock::Jump(10000.0);
    EXPECT_EQ(Function(player, GIVE)["Data"], period);
    Open();
    EXPECT_EQ(Function(player, INITIALIZE)["Data"], period);
    EXPECT_EQ(Function(player, GIVE)["Data"], period);

    const Player other = LogIn("device-2");
    EXPECT_EQ(Function(other, INITIALIZE)["Data"], notGiven) << "each player has a period of their own";
}

TEST_F(NoAdsFunctionsTest, WithoutAUsableDurationTheGiveFailsAndStoresNothing) {
    const Player player = LogIn("device-1");
    for (const char* duration : {"0", "-5", "\"7200\"", "null"}) {
        SCOPED_TRACE(duration);
        PublishDuration(duration);
        Json reply = Function(player, GIVE);
        EXPECT_EQ(reply["Status"], "Fail");
        EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::SERVER_ERROR);
        EXPECT_EQ(Function(player, INITIALIZE)["Data"]["NoAdsRewardGiven"], false);
    }
    PublishDuration("60");
    EXPECT_EQ(Function(player, GIVE)["Data"], Period(true, At(0.0), At(60.0)));
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
