#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backendsim/BackendFixture.h"
#include "platform/storage/TextAssets.h"

// A client that lies to the local backend over the shipped content: each attack is refused
// and grants nothing, while the calls the game itself makes still pass.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* ENTER = "MatchmakingAction_EnterMatch_v2";
constexpr const char* END = "MatchmakingAction_EndMatch_v5";
constexpr const char* UPDATE_PROFILE = "Player_UpdateProfile";
constexpr const char* GIVE_NO_ADS = "NoAdsReward_Give";
// The shipped shortest match (40 s) and the 5 s every match takes beyond its clock.
constexpr double SHORTEST_MATCH = 45.0;
constexpr std::size_t VALUE_LIMIT = 300'000;

class HostileClientTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        UseCountry("DE");  // listed for the no-ads period
    }

    // A service over the shipped content whose new accounts are of this country, and a new
    // player of it: level 1 (no profile yet), 500 GO, 20 GM.
    void UseCountry(const std::string& country) {
        OpenShipped(country);
        player = LogIn("device-" + std::to_string(++devices));
    }

    static Json Match(const std::string& courtId, bool withAd = false) {
        return {{"MatchType", "Normal"}, {"CourtId", courtId}, {"WithAd", withAd}};
    }
    static Json End(const std::string& courtId, const std::string& boxId = "CommonBox") {
        return {{"MatchType", "Normal"}, {"CourtId", courtId}, {"BoxId", boxId}, {"IsTutorialMatch", false}};
    }
    static Json Profile(std::int64_t level, std::int64_t xp) {
        return {
            {"Name", "Player_1234"}, {"ProfileImage", "0"}, {"BallId", "0"}, {"Level", level}, {"Xp", xp}};
    }
    static Json Statistics(const Json& values) {
        Json list = Json::array();
        for (const auto& [name, value] : values.items())
            list.push_back({{"StatisticName", name}, {"Value", value}});
        return {{"Statistics", list}};
    }
    // An UpdateUserData of `count` values of the largest size one value may have.
    static Json LargeData(const std::string& prefix, int count) {
        Json data = Json::object();
        for (int i = 0; i < count; ++i) data[prefix + std::to_string(i)] = std::string(VALUE_LIMIT, 'x');
        return {{"Data", data}};
    }

    // The status of a cloud function's reply (its StatusCode), or of a client call (its HTTP
    // status: 200 when it succeeded).
    int FunctionStatus(const char* name, const Json& parameters) {
        return Function(player, name, parameters)["StatusCode"].get<int>();
    }
    int CallStatus(const char* name, const Json& request) {
        BackendCallResult result = Call(name, request, player.Ticket);
        return result.Ok() ? 200 : result.Error->HttpCode;
    }
    void Succeeds(const char* name, const Json& parameters) {
        ASSERT_EQ(FunctionStatus(name, parameters), CloudFunctionStatus::OK)
            << name << " " << parameters.dump();
    }

    std::int64_t AccountId() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    // Everything the server grants or keeps for the player (user data by its sizes, so a
    // failure stays readable).
    Json State() {
        const Json stored = Ok(BackendCallNames::GET_USER_DATA, Json::object(), player.Ticket)["Data"];
        Json data = Json::object();
        for (const auto& [key, record] : stored.items())
            data[key] = record["Value"].get<std::string>().size();
        Json state = {{"Balances", Balances(player)},
                      {"Inventory", Inventory(player)},
                      {"Statistics", Ok(BackendCallNames::GET_PLAYER_STATISTICS, Json::object(),
                                        player.Ticket)["Statistics"]},
                      {"UserData", data}};
        for (const char* key : {"PlayerProfile", "MatchmakingEntries", "NoAdsRewardData", "SlotFullBoxDrop"})
            state[key] = service->Store().InternalData(AccountId(), key).value_or("");
        return state;
    }

    Player player;
    int devices = 0;
};

TEST_F(HostileClientTest, EveryAttackIsRefusedAndGrantsNothing) {
    struct Attack {
        const char* label;
        std::function<void()> prepare;  // what the game would have done before
        std::function<int()> attack;
        int status;
    };
    const auto none = [] {};
    const Attack attacks[] = {
        // --- the match's pay-out ---
        {"a level-1 player ends court 6 without entering it", none,
         [this] { return FunctionStatus(END, End("6")); }, CloudFunctionStatus::CONFLICT},
        {"and again a whole match later", [] { Clock::Advance(SHORTEST_MATCH); },
         [this] { return FunctionStatus(END, End("6")); }, CloudFunctionStatus::CONFLICT},
        {"a level-1 player enters court 6 by advert", none,
         [this] { return FunctionStatus(ENTER, Match("6", true)); }, CloudFunctionStatus::NOT_ALLOWED},
        {"court 6 ended on an advert entry of court 1",
         [this] {
             Succeeds(ENTER, Match("1", true));
             Clock::Advance(SHORTEST_MATCH);
         },
         [this] { return FunctionStatus(END, End("6")); }, CloudFunctionStatus::CONFLICT},
        {"an advert entry ended before its match could have been played",
         [this] {
             Succeeds(ENTER, Match("1", true));
             Clock::Advance(SHORTEST_MATCH - 1);
         },
         [this] { return FunctionStatus(END, End("1")); }, CloudFunctionStatus::CONFLICT},
        {"an advert entry ended twice",
         [this] {
             Succeeds(ENTER, Match("1", true));
             Clock::Advance(SHORTEST_MATCH);
             Succeeds(END, End("1"));
         },
         [this] { return FunctionStatus(END, End("1")); }, CloudFunctionStatus::CONFLICT},
        {"five entries at once, the second of five ends at one moment",
         [this] {
             for (int i = 0; i < 5; ++i) Succeeds(ENTER, Match("1", i % 2 == 0));
             Clock::Advance(SHORTEST_MATCH);
             Succeeds(END, End("1"));
         },
         [this] { return FunctionStatus(END, End("1")); }, CloudFunctionStatus::CONFLICT},
        // --- the level the court gate reads ---
        {"a profile at the largest level", none,
         [this] { return FunctionStatus(UPDATE_PROFILE, Profile(2'147'483'647, 0)); },
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a profile at level 16 without the experience for it", none,
         [this] { return FunctionStatus(UPDATE_PROFILE, Profile(16, 999'999)); },
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a profile at level 1 with the experience of a level-up",
         [this] { Succeeds(UPDATE_PROFILE, Profile(1, 40)); },
         [this] { return FunctionStatus(UPDATE_PROFILE, Profile(1, 100)); },
         CloudFunctionStatus::BAD_PARAMETERS},
        // --- the no-ads period ---
        {"the no-ads period without a match", none,
         [this] { return FunctionStatus(GIVE_NO_ADS, Json::object()); }, CloudFunctionStatus::NOT_ALLOWED},
        {"the no-ads period after two matches",
         [this] {
             Succeeds(ENTER, Match("1", true));
             Succeeds(ENTER, Match("1", true));
         },
         [this] { return FunctionStatus(GIVE_NO_ADS, Json::object()); }, CloudFunctionStatus::NOT_ALLOWED},
        {"the no-ads period in a country not listed",
         [this] {
             UseCountry("BR");
             for (int i = 0; i < 3; ++i) Succeeds(ENTER, Match("1", true));
         },
         [this] { return FunctionStatus(GIVE_NO_ADS, Json::object()); }, CloudFunctionStatus::NOT_ALLOWED},
        // --- the leaderboards ---
        {"a Crown value posted", none,
         [this] {
             return CallStatus(BackendCallNames::UPDATE_PLAYER_STATISTICS,
                               Statistics({{"Crown", 1'000'000}}));
         },
         400},
        {"a negative Ring value posted", none,
         [this] {
             return CallStatus(BackendCallNames::UPDATE_PLAYER_STATISTICS, Statistics({{"Ring", -5}}));
         },
         400},
        {"a Blacktop board value posted", none,
         [this] {
             return CallStatus(BackendCallNames::UPDATE_PLAYER_STATISTICS,
                               Statistics({{"Crown_Blacktop_2", 777}}));
         },
         400},
        {"a Crown value among statistics a client may post", none,
         [this] {
             return CallStatus(BackendCallNames::UPDATE_PLAYER_STATISTICS,
                               Statistics({{"BestScore", 12}, {"Crown", 50}}));
         },
         400},
        // --- the cloud save ---
        {"user data past a megabyte in all, a value at a time",
         [this] {
             for (const char* key : {"A", "B", "C"})
                 ASSERT_EQ(CallStatus(BackendCallNames::UPDATE_USER_DATA, LargeData(key, 1)), 200);
         },
         [this] { return CallStatus(BackendCallNames::UPDATE_USER_DATA, LargeData("D", 1)); }, 400},
        {"three megabytes in one call", none,
         [this] { return CallStatus(BackendCallNames::UPDATE_USER_DATA, LargeData("Save", 10)); }, 400},
    };
    for (const Attack& a : attacks) {
        SCOPED_TRACE(a.label);
        UseCountry("DE");
        a.prepare();
        const Json before = State();
        EXPECT_EQ(a.attack(), a.status);
        EXPECT_EQ(State(), before) << "nothing granted, nothing kept";
    }
}

TEST_F(HostileClientTest, FiveEntriesAtOnceAndFiveEndsAtOneMomentPayOneWin) {
    for (int i = 0; i < 5; ++i) Succeeds(ENTER, Match("1"));
    Clock::Advance(SHORTEST_MATCH);
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) statuses.push_back(FunctionStatus(END, End("1")));
    EXPECT_EQ(statuses, (std::vector<int>{200, 409, 409, 409, 409}));
    EXPECT_EQ(Balances(player)["GO"], 500 - 5 * 25 + 50) << "five fees, one court-1 win";
    EXPECT_EQ(Inventory(player).size(), 1u);
    EXPECT_EQ(Ok(BackendCallNames::GET_PLAYER_STATISTICS, Json::object(), player.Ticket)["Statistics"].size(),
              2u);
}

TEST_F(HostileClientTest, TheGamesOwnCallsStillPass) {
    // The launch's profile, then a fee entry and a won match of court 1, a level-up carried in
    // the profile, and a match by advert paid at its end.
    Succeeds(UPDATE_PROFILE, Profile(1, 0));
    Succeeds(ENTER, Match("1"));
    Clock::Advance(60 + 5);
    Succeeds(END, End("1"));
    Succeeds(UPDATE_PROFILE, Profile(1, 40));
    Succeeds(ENTER, Match("1", true));
    Clock::Advance(SHORTEST_MATCH);
    Succeeds(END, End("1", "RareBox"));
    Succeeds(UPDATE_PROFILE, Profile(1, 80));
    Succeeds(ENTER, Match("1"));
    Clock::Advance(SHORTEST_MATCH);
    Succeeds(END, End("1"));
    Succeeds(UPDATE_PROFILE, Profile(2, 20));
    EXPECT_EQ(Balances(player)["GO"], 500 - 25 + 50 + 50 - 25 + 50);
    EXPECT_EQ(Inventory(player).size(), 3u);

    // Three matches on the server's records, in a listed country: the no-ads period.
    Succeeds(GIVE_NO_ADS, Json::object());
    // A statistic the server does not keep may still be posted.
    EXPECT_EQ(CallStatus(BackendCallNames::UPDATE_PLAYER_STATISTICS, Statistics({{"BestScore", 12}})), 200);
}

TEST_F(HostileClientTest, TheGamesLargestSaveFitsTheDataLimitEasily) {
    // Every shipped player file, the leaderboards' filled to the largest one value may hold,
    // sent as the game's cloud save sends them: ten files a call.
    std::vector<std::pair<std::string, std::string>> files;
    const std::filesystem::path common = std::filesystem::path(Platform::TextAssets::Root()) / "Data/Common";
    for (const auto& entry : std::filesystem::directory_iterator(common)) {
        const std::string key = "Data/Common/" + entry.path().stem().string();
        const std::string text = Platform::TextAssets::Load(key + ".json").value_or("");
        ASSERT_FALSE(text.empty()) << key;
        files.emplace_back(key, key.ends_with("Leaderboard") ? std::string(VALUE_LIMIT, ' ') : text);
    }
    ASSERT_GT(files.size(), 20u);
    std::size_t bytes = 0;
    for (std::size_t first = 0; first < files.size(); first += 10) {
        Json data = Json::object();
        for (std::size_t i = first; i < files.size() && i < first + 10; ++i) {
            data[files[i].first] = files[i].second;
            bytes += files[i].first.size() + files[i].second.size();
        }
        ASSERT_EQ(CallStatus(BackendCallNames::UPDATE_USER_DATA, {{"Data", data}}), 200);
    }
    EXPECT_LT(bytes, 1'048'576 / 3) << "a third of the limit at most";
    // And sent again whole, as after a reinstall: replaced values count once.
    Json all = Json::object();
    for (std::size_t i = 0; i < 10; ++i) all[files[i].first] = files[i].second;
    EXPECT_EQ(CallStatus(BackendCallNames::UPDATE_USER_DATA, {{"Data", all}}), 200);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
