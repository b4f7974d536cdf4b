/*
 * Runs the no-ads functions end to end: the fixture publishes title data to a folder, opens the
 * service on it, logs players in, records matches and then calls the give. What the give stored is
 * read back through the initialize or through a second give, so a reply and the record behind it
 * are both checked. Title data is followed by a fresh service before the next call, and one
 * player's login and matches are used across such restarts.
 */
#include <gtest/gtest.h>

#include <string>

#include "backendsim/BackendFixture.h"
#include "platform/time/DateTime.h"

// "NoAdsReward_Give" and "NoAdsReward_Initialize" on the local backend: one free no-ads period
// per player, as long as the title data's NoAdsConfig.Duration (seconds), for a player with
// three matches in a listed country.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GIVE = "NoAdsReward_Give";
constexpr const char* INITIALIZE = "NoAdsReward_Initialize";

// Starts each test with a listed country, a court to play on and a usable duration, so a test
// changes just the condition it is about.
class NoAdsFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // "DE" (the fixture's country) in the first list, "US" only in the second.
        folder.Write("content/TitleData/SKADConfig.json",
                     R"({"LTVRequestIncludedCountryCodes": ["GB", "DE"],
                         "RegularInterstitialIncludedAdCountryCodes": ["US"]})");
        // Court "1" is the one PlayMatches enters.
        folder.Write("content/TitleData/MatchmakingConfig_v2.json", R"({
            "MatchConfig": {"MatchDuration": 60},
            "CourtConfigList": [{"Id": "1",
               "CourtEntryRequirementsConfig": {"RequiredLevel": 1, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 25}},
               "RewardConfig": {}}]})");
        // Comes last because it reopens the service, which then starts with all three files in
        // place.
        PublishDuration("7200");
    }
    // Matches entered after watched adverts, as the server records them.
    void PlayMatches(const Player& player, int count) {
        // A failed assert leaves this helper, not the test that called it; the test then goes on
        // with fewer matches recorded.
        for (int match = 0; match < count; ++match) {
            ASSERT_EQ(Function(player, "MatchmakingAction_EnterMatch_v2",
                               {{"MatchType", "Normal"}, {"CourtId", "1"}, {"WithAd", true}})["Status"],
                      "Success");
        }
    }
    // The duration is pasted into the JSON as raw text, so a caller can publish any JSON value:
    // 7200 gives a number, "7200" with its quotes a string, null a null. The MatchCount of 3 next
    // to it is the number of matches the give asks for.
    void PublishDuration(const std::string& duration) {
        folder.Write("content/TitleData/AdConfig_v3.json",
                     R"({"NoAdsConfig": {"Duration": )" + duration +
                         R"(}, "InterstitialAdsConfig": {"Level": 5, "MatchCount": 3}})");
        Open();
    }
    // Gives the ISO text of a moment counted from the test's start: At(30.0) is START_MS + 30000
    // ms.
    static std::string At(double secondsFromStart) {
        return Platform::DateTime::FromUnixMs(START_MS + static_cast<std::int64_t>(secondsFromStart * 1000))
            .ToIso8601();
    }
    // The complete Data object of a reply. Tests compare it whole, so a missing, extra or
    // differently formatted field fails them.
    static Json Period(bool given, const std::string& start, const std::string& end) {
        return {{"NoAdsRewardGiven", given}, {"StartDate", start}, {"EndDate", end}};
    }
};

TEST_F(NoAdsFunctionsTest, OnePeriodPerPlayerThatLaterCallsOnlyRepeat) {
    const Player player = LogIn("device-1");
    PlayMatches(player, 3);
    const Json notGiven = Period(false, Platform::DateTime().ToIso8601(), Platform::DateTime().ToIso8601());
    Json reply = Function(player, INITIALIZE);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"], notGiven) << "nothing stored: not given, default dates";
    EXPECT_EQ(Function(player, INITIALIZE)["Data"], notGiven) << "and the initialize stores nothing";

    // Moves the give away from the start of the test, so a period counted from the login would
    // show: it has to run from 30 s to 7230 s.
    Clock::Jump(30.0);
    reply = Function(player, GIVE);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    const Json period = Period(true, At(30.0), At(30.0 + 7200.0));
    EXPECT_EQ(reply["Data"], period);

    // Later: the stored period, also past its end and after a restart of the server.
    Clock::Jump(10000.0);
    // The period ended at 7230 s and the clock is past that, yet a second give neither renews nor
    // moves it.
    EXPECT_EQ(Function(player, GIVE)["Data"], period);
    Open();
    EXPECT_EQ(Function(player, INITIALIZE)["Data"], period);
    EXPECT_EQ(Function(player, GIVE)["Data"], period);

    const Player other = LogIn("device-2");
    EXPECT_EQ(Function(other, INITIALIZE)["Data"], notGiven) << "each player has a period of their own";
}

TEST_F(NoAdsFunctionsTest, WithoutAUsableDurationTheGiveFailsAndStoresNothing) {
    const Player player = LogIn("device-1");
    PlayMatches(player, 3);
    // Zero, a negative number, a number written as text, and null.
    for (const char* duration : {"0", "-5", "\"7200\"", "null"}) {
        SCOPED_TRACE(duration);
        PublishDuration(duration);
        Json reply = Function(player, GIVE);
        EXPECT_EQ(reply["Status"], "Fail");
        EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::SERVER_ERROR);
        // Asked after each failure, so a grant stored in spite of the error reply would be seen.
        EXPECT_EQ(Function(player, INITIALIZE)["Data"]["NoAdsRewardGiven"], false);
    }
    // The same player now succeeds, so the four failures did not use up the one period. The clock
    // has not moved in this test, hence the start at 0 s and the end at 60 s.
    PublishDuration("60");
    EXPECT_EQ(Function(player, GIVE)["Data"], Period(true, At(0.0), At(60.0)));
}

TEST_F(NoAdsFunctionsTest, OnlyAPlayerWithThreeRecordedMatchesInAListedCountryIsGivenThePeriod) {
    // Three matches are enough in a country of either list and two are not. Nine matches do not
    // make up for a country in neither list.
    struct Case {
        const char* country;
        int matches;
        bool given;
    } cases[] = {
        {"DE", 0, false}, {"DE", 2, false}, {"DE", 3, true},  {"US", 2, false},
        {"US", 3, true},  {"BR", 3, false}, {"BR", 9, false}, {"", 3, false},
    };
    // Each case logs in with a device of its own, so it gets a new account with the case's country
    // and no matches from the case before.
    int device = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " after " + std::to_string(c.matches) + " matches");
        // New accounts take the service's country.
        BackendServiceOptions options = Options();
        options.countryCode = c.country;
        service = std::make_unique<BackendService>(options);
        ASSERT_TRUE(service->IsReady());
        const Player player = LogIn("device-" + std::to_string(++device));
        PlayMatches(player, c.matches);
        Json reply = Function(player, GIVE);
        if (c.given) {
            EXPECT_EQ(reply["Status"], "Success") << reply.dump();
        } else {
            // A player who does not qualify gets NOT_ALLOWED, which keeps the refusal apart from
            // the SERVER_ERROR of unusable title data.
            EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::NOT_ALLOWED) << reply.dump();
        }
        EXPECT_EQ(Function(player, INITIALIZE)["Data"]["NoAdsRewardGiven"], c.given);
    }
}

TEST_F(NoAdsFunctionsTest, WithoutTheCountryListsOrTheMatchCountTheGiveFailsAndStoresNothing) {
    const Player player = LogIn("device-1");
    PlayMatches(player, 3);
    // Each case spoils one file: JSON that does not parse, a country list that is text instead of
    // an array, no InterstitialAdsConfig at all, and a negative match count.
    struct Case {
        const char* file;
        const char* text;
    } cases[] = {
        {"SKADConfig", "{broken"},
        {"SKADConfig", R"({"LTVRequestIncludedCountryCodes": "DE"})"},
        {"AdConfig_v3", R"({"NoAdsConfig": {"Duration": 60}})"},
        {"AdConfig_v3", R"({"NoAdsConfig": {"Duration": 60}, "InterstitialAdsConfig": {"MatchCount": -1}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = std::string("content/TitleData/") + c.file + ".json";
        // The good text is put back after the case. Otherwise the broken SKADConfig would still be
        // there in the AdConfig_v3 cases, and they would fail for the wrong reason.
        const std::string published = folder.Read(path);
        folder.Write(path, c.text);
        Open();
        EXPECT_EQ(Function(player, GIVE)["StatusCode"], CloudFunctionStatus::SERVER_ERROR);
        EXPECT_EQ(Function(player, INITIALIZE)["Data"]["NoAdsRewardGiven"], false);
        folder.Write(path, published);
    }
    // The last case restored its file after the service had opened on the bad one, so the service
    // has to be opened again before the give can work.
    Open();
    EXPECT_EQ(Function(player, GIVE)["Data"]["NoAdsRewardGiven"], true);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
