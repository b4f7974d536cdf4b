/*
 * Checks how the data processor takes a launch through the avatar step and five cloud functions:
 * which of them are sent, what their replies change, and how failures lead to re-sends, a stall
 * and the player's retry. Tests register replies by function name, call Launch, and let the engine
 * run; the processor then reports through the ready and stalled callbacks, which the fixture
 * counts. A transport placed in front of the fixture's own notes the time of each function sent
 * and can fail chosen ones. The processor, settings and player data store are shared statics, so
 * tests that launch several times reset what they depend on before each pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/RepositoryContainer.h"
#include "backend/commands/PFC_InitializeNoAdsReward.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "backend/processors/DataProcessor.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "contracts/CharactersInitialize.h"
#include "contracts/FreeBoxInitialize.h"
#include "contracts/GetFreeTVRewardData.h"
#include "contracts/InitializeNoAdsReward.h"
#include "contracts/UpdateVirtualCurrency.h"
#include "framework/core/KMissing.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/storage/SettingsStore.h"
#include "services/application/data/NoAdsDataRepository.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

namespace Cloud = Infrastructure::Backend;
using BackendSim::CloudFunctionResult;
using Platform::Json;
using ::testing::ElementsAre;

// The contracts' own names serve both to register replies and to match sent calls, so the tests
// follow a renamed function.
constexpr const char* COINS = Contracts::UpdateVirtualCurrency::NAME;
constexpr const char* FREE_BOX = Contracts::FreeBoxInitialize::NAME;
constexpr const char* FREE_TV = Contracts::GetFreeTVRewardData::NAME;
constexpr const char* NO_ADS = Contracts::InitializeNoAdsReward::NAME;
constexpr const char* CHARACTERS = Contracts::CharactersInitialize::NAME;
constexpr const char* INTEGRITY = DataProcessor::PF_VC_INTEGRITY_COMPLETED;
// The fixture's start (CommandTest::START_MS) and a day later, as the backend writes dates.
constexpr const char* START = "2026-01-01T12:00:00Z";
constexpr const char* DAY_LATER = "2026-01-02T12:00:00Z";

// The fixture's transport, except that the functions named in `functions` get an error reply;
// keeps the frame time at which each function was sent.
class FailingFunctionsTransport : public Platform::IBackendTransport {
public:
    // Keeps references only, so the inner transport and the engine must outlive this object.
    FailingFunctionsTransport(Platform::IBackendTransport& inner, Platform::Engine& engine)
        : _inner(inner), _engine(engine) {}

    // Looked up at each call, so a test can change the set between runs and the next send follows
    // it.
    std::set<std::string> functions;
    std::map<std::string, std::vector<double>> sentAt;

    Platform::BackendCallResult Call(std::string_view callName, const Json& request,
                                     const std::string& session) override {
        // Only cloud function calls are noted or failed; other calls, such as the avatar update,
        // go straight to the inner transport.
        if (callName == Platform::BackendCallNames::EXECUTE_FUNCTION) {
            const std::string name = request.value("FunctionName", "");
            // Noted before the failure check, so that failed sends count as sends too.
            sentAt[name].push_back(_engine.UnscaledTime());
            if (functions.count(name) != 0) {
                // Here the call itself fails, which takes the processor down its OnRequestFail
                // path. A CloudFunctionResult::Fail is different: it is a delivered reply whose
                // status says Fail, and it causes no re-send.
                Platform::BackendError error;
                error.HttpCode = 500;
                error.Error = "InternalServerError";
                error.ErrorMessage = "test";
                return Platform::BackendCallResult::Failure(error);
            }
        }
        return _inner.Call(callName, request, session);
    }

private:
    Platform::IBackendTransport& _inner;
    Platform::Engine& _engine;
};

// The game's data processor over loaded repositories against the local backend, whose five
// launch functions answer as each test registers them. The avatar is set already, the coin
// upload is due for 0 coins and there is no free-box record, unless a test says otherwise.
class DataProcessorTest : public Swishvale::Testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Has to come before the currency values below are set, because they live in the loaded
        // repositories.
        LoadRepositories();
        // Wraps the transport that the base SetUp provides, so it can only be made after that
        // call.
        failing = std::make_unique<FailingFunctionsTransport>(*transport, engine);
        Platform::BackendClient::SetTransport(failing.get());
        Settings().SetInt(PlayFabServiceModulePlayerData::TITLE_AVATARNAME_SET, 1);
        Currency().CoinData.Value = 0;
        Currency().GemData.Value = 0;
        // Every function gets a plain success first, so a test registers only the replies it cares
        // about.
        for (const char* name : {COINS, FREE_BOX, FREE_TV, NO_ADS, CHARACTERS})
            Answer(name, CloudFunctionResult::Success());
    }
    void TearDown() override {
        // The processor is a singleton that was given callbacks into this fixture. It has to let
        // go of them before the fixture is gone, or a later answer would call into a destroyed
        // object.
        DataProcessor::Instance().DeInit();
        ProgressionTest::TearDown();
    }

    void Launch() {
        // Both callbacks count, so a run that reports ready or stalled twice is noticed.
        DataProcessor::Instance().Launch([this] { ++ready; }, [this] { ++stalled; });
    }

    static Platform::SettingsStore& Settings() { return Platform::SettingsStore::Shared(); }
    static Data::CurrencyDataRepositoryCollection& Currency() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->DataCollection();
    }
    static Data::NoAdsDataRepositoryCollection& NoAds() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->DataCollection();
    }
    // An empty record is enough: the free-box entry is held back by the record being there,
    // whatever its dates.
    static void GiveFreeBoxRecord() {
        PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData =
            std::make_shared<PlayFabFreeBoxPlayerReadOnlyData>();
    }

    // The cloud functions sent, by name, in order.
    std::vector<std::string> FunctionsCalled() const {
        std::vector<std::string> names;
        for (const Json& call : FunctionCalls()) names.push_back(call.value("FunctionName", ""));
        return names;
    }
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    int LoggedCount(const std::string& text) const {
        int count = 0;
        for (const Platform::LogLine& line : log.Lines())
            if (line.text.find(text) != std::string::npos) ++count;
        return count;
    }
    bool Logged(const std::string& text) const { return LoggedCount(text) > 0; }
    // Gives the parameters of the first send of that name, or a null Json if it was never sent, so
    // a comparison then fails instead of throwing.
    Json ParametersOf(const std::string& name) const {
        for (const Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == name) return call.at("FunctionParameter");
        return nullptr;
    }

    // The backend client gets this as a raw pointer, so it has to live as long as calls can still
    // go out.
    std::unique_ptr<FailingFunctionsTransport> failing;
    int ready = 0;
    int stalled = 0;
};

TEST_F(DataProcessorTest, AFirstLaunchSendsTheAvatarThenTheFiveEntriesInOrderAndAppliesTheirReplies) {
    // Undoes the fixture's preset so that the avatar step is due.
    Settings().SetInt(PlayFabServiceModulePlayerData::TITLE_AVATARNAME_SET, 0);
    // Both balances start above 0, but only the coins belong in the upload. The gems go from 9 to
    // 40 through the reply alone.
    Currency().CoinData.Value = 250;
    Currency().GemData.Value = 9;
    // Coins come back unchanged at 250 and gems at 40; the XX entry stands for a currency code
    // that neither balance uses and must not disturb them.
    Answer(COINS, CloudFunctionResult::Success({{"VirtualCurrency",
                                                 {{{"VirtualCurrency", "GO"}, {"Amount", 250}},
                                                  {{"VirtualCurrency", "GM"}, {"Amount", 40}},
                                                  {{"VirtualCurrency", "XX"}, {"Amount", 7}}}}}));
    Answer(FREE_BOX, CloudFunctionResult::Success({{"StartDate", START}, {"EndDate", START}}));
    Answer(FREE_TV, CloudFunctionResult::Success({{"Gem", {{"Id", "gem"}}}}));
    Answer(NO_ADS, CloudFunctionResult::Success(
                       {{"NoAdsRewardGiven", true}, {"StartDate", START}, {"EndDate", DAY_LATER}}));

    Launch();
    Run(1.0);

    std::vector<std::string> calls;
    // This list holds every backend call, the avatar's included, while FunctionsCalled gives the
    // cloud functions alone. Both are needed to see the avatar first and the five entries after
    // it.
    for (const auto& call : Platform::BackendClient::SentCalls()) calls.push_back(call.Name);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "UpdateAvatarUrl") << "the entries wait for the avatar's answer";
    EXPECT_EQ(Settings().GetInt(PlayFabServiceModulePlayerData::TITLE_AVATARNAME_SET, 0), 1);
    EXPECT_THAT(FunctionsCalled(), ElementsAre(COINS, FREE_BOX, FREE_TV, NO_ADS, CHARACTERS));
    EXPECT_EQ(ParametersOf(COINS),
              Json::parse(R"({"VirtualCurrencies":[{"VirtualCurrency":"GO","Amount":250}]})"));
    EXPECT_EQ(ready, 1);

    EXPECT_EQ(Currency().CoinData.Value, 250);
    EXPECT_EQ(Currency().GemData.Value, 40);
    EXPECT_EQ(Settings().GetInt(INTEGRITY, 0), 1);
    ASSERT_NE(DataProcessor::Instance().GetCommandDataState(COINS), nullptr);
    EXPECT_TRUE(DataProcessor::Instance().GetCommandDataState(COINS)->HasData());
    EXPECT_NE(PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData, nullptr);
    EXPECT_EQ(App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>()->DataCollection()->FreeBoxData.StartDate.ToUnixMs(),
              START_MS);
    EXPECT_EQ(Settings().GetInt("FreeBoxInitialized", -1), 1);
    ASSERT_NE(PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData, nullptr);
    // The Free TV state is rebuilt from the reply: the gem part it sent, no gold part.
    auto* freeTv = App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    ASSERT_NE(freeTv, nullptr);
    EXPECT_NE(freeTv->GetGemRewardData(), nullptr);
    EXPECT_EQ(freeTv->GetGoldRewardData(), nullptr);
    EXPECT_TRUE(NoAds().NoAdsRewardGiven);
    // The end date is a day after the start: 24 x 60 x 60 x 1000 = 86,400,000 ms.
    EXPECT_EQ(NoAds().EndDate.ToUnixMs(), START_MS + 86'400'000);

    // The registry's command answered again for another sender: only that sender hears it.
    Answer(NO_ADS, CloudFunctionResult::Success(
                       {{"NoAdsRewardGiven", false}, {"StartDate", START}, {"EndDate", START}}));
    // The new reply says false. If the processor listened to every reply of the shared command,
    // NoAdsRewardGiven would flip and the ready count might rise.
    int otherHeard = 0;
    Cloud::PlayFabCommandManager::Instance().Get<Cloud::PFC_InitializeNoAdsReward>()->Send(
        {}, nullptr, [&](const Cloud::PFC_InitializeNoAdsReward::Reply&) { ++otherHeard; });
    Run(1.0);
    EXPECT_EQ(otherHeard, 1);
    EXPECT_TRUE(NoAds().NoAdsRewardGiven) << "another sender's reply is not the launch's";
    EXPECT_EQ(ready, 1);
}

// Which entries send, and what the coin upload leaves behind.
TEST_F(DataProcessorTest, TheCoinUploadAndTheFreeBoxSendOnlyWhileTheyAreDue) {
    // The first five fields set up a launch; sent and integrity are what must come out of it, the
    // functions in order and the upload flag afterwards.
    struct Case {
        const char* name;
        int coins;
        bool uploadedBefore;
        bool freeBoxRecord;
        bool uploadRefused;
        std::vector<std::string> sent;
        int integrity;
    };
    // These three are due on each launch, whatever the coins, the upload flag or the free-box
    // record say.
    const std::vector<std::string> always{FREE_TV, NO_ADS, CHARACTERS};
    // The flag means "no upload is owed", not "an upload was sent". With 0 coins nothing goes out
    // and it still becomes 1; with 250 coins and a refused upload COINS does go out and it stays
    // 0, so the upload is due again next time.
    const Case cases[] = {
        {"0 coins: nothing to upload, done", 0, false, true, false, always, 1},
        {"uploaded on an earlier launch", 250, true, true, false, always, 1},
        {"no free-box record", 0, true, false, false, {FREE_BOX, FREE_TV, NO_ADS, CHARACTERS}, 1},
        {"a Fail reply is no upload", 250, false, true, true, {COINS, FREE_TV, NO_ADS, CHARACTERS}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent calls pile up across launches; without this a row would also see the functions of
        // the rows before it.
        Platform::BackendClient::ClearSentCalls();
        ready = 0;
        Settings().SetInt(INTEGRITY, c.uploadedBefore ? 1 : 0);
        // The store is static and a free-box reply fills it, so the record is dropped before each
        // row decides whether there is one.
        PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData = nullptr;
        if (c.freeBoxRecord) GiveFreeBoxRecord();
        Currency().CoinData.Value = c.coins;
        Answer(COINS, c.uploadRefused ? CloudFunctionResult::Fail(500, "refused")
                                      : CloudFunctionResult::Success({{"VirtualCurrency", Json::array()}}));

        Launch();
        Run(1.0);

        EXPECT_EQ(FunctionsCalled(), c.sent);
        EXPECT_EQ(Settings().GetInt(INTEGRITY, -1), c.integrity);
        // A refused upload must not cost the player coins either: 250 stays 250.
        EXPECT_EQ(Currency().CoinData.Value, c.coins);
        EXPECT_EQ(ready, 1) << "the launch goes on";
    }
}

TEST_F(DataProcessorTest, FailRepliesApplyNothingAndTheLaunchGoesOn) {
    // With a record present and the upload flag set, only the three entries that are always due
    // remain, and each of them gets a Fail reply.
    GiveFreeBoxRecord();
    Settings().SetInt(INTEGRITY, 1);
    // Starts as true, because a reset to false by the empty reply would not show otherwise.
    NoAds().NoAdsRewardGiven = true;
    for (const char* name : {FREE_TV, NO_ADS, CHARACTERS})
        Answer(name, CloudFunctionResult::Fail(404, "none"));

    Launch();
    Run(1.0);

    EXPECT_EQ(ready, 1);
    // The line comes from the success handler: the request was answered, and the Fail is only the
    // status inside the answer. That is why the entry counts as done and the launch reaches ready.
    EXPECT_TRUE(
        Logged("DataProcessor: OnRequestSuccess_InitializeCharacters: command.Response.Status: Fail"));
    EXPECT_TRUE(NoAds().NoAdsRewardGiven) << "an empty Fail reply is not a reset";
    EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData, nullptr);
}

TEST_F(DataProcessorTest, AFailedFreeBoxStartIsNotReportedAsInitialised) {
    Settings().SetInt(INTEGRITY, 1);
    // The refusal has to come first. It leaves no record, so the free box is still due on the
    // second launch; after a success it would not be sent again and the second reply would go
    // unused.
    for (const CloudFunctionResult& reply :
         {CloudFunctionResult::Fail(500, "refused"),
          CloudFunctionResult::Success({{"StartDate", START}, {"EndDate", START}})}) {
        Answer(FREE_BOX, reply);
        Launch();
        Run(1.0);
        // Read with -1 as default, so the refused pass expects a 0 that was really written and not
        // just a missing key.
        EXPECT_EQ(Settings().GetInt("FreeBoxInitialized", -1), reply.IsSuccess() ? 1 : 0);
        EXPECT_EQ(PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData != nullptr, reply.IsSuccess());
    }
}

// An error reply and a refusal (no network) alike: three re-sends a second apart, then the
// launch waits for the player's retry, which sends again.
TEST_F(DataProcessorTest, AnEntryThatKeepsFailingIsSentAgainThreeTimesThenWaitsForTheRetry) {
    // Takes the free box and, with the line below, the coin upload out of the run, which leaves
    // three due entries. Offline all three fail; with the error reply only NO_ADS does.
    GiveFreeBoxRecord();
    Settings().SetInt(INTEGRITY, 1);
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "error reply");
        failing->sentAt.clear();
        // Counters and captured log start afresh, so the counts below belong to one pass.
        ready = stalled = 0;
        log.Clear();
        if (refused)
            Platform::BackendClient::SetOffline(true);
        else
            failing->functions = {NO_ADS};

        Launch();
        // Long enough for the first send and three re-sends a second apart, with time left over in
        // which a fifth send would show.
        Run(10.0);

        EXPECT_EQ(LoggedCount("DataProcessor.OnRequestFail_InitializeNoAdsReward"), 4)
            << "the first send and three re-sends";
        EXPECT_EQ(stalled, 1) << "one stall, also for several entries running out together";
        EXPECT_EQ(ready, 0);
        EXPECT_TRUE(DataProcessor::Instance().IsWaitingForRetry());
        if (!refused) {
            // Send times are compared for the error reply only; the refused pass relies on the
            // logged failures. An error reply ends a try at once, so this timed entry is sent 4
            // times here, not the 12 times it takes when no answer comes.
            const std::vector<double>& at = failing->sentAt[NO_ADS];
            ASSERT_EQ(at.size(), 4u);
            for (std::size_t i = 1; i < at.size(); ++i) {
                // The gap is never below the one-second delay. The upper limit leaves room because
                // a re-send can only go out on a frame, somewhat after the delay has run out.
                EXPECT_GE(at[i] - at[i - 1], 1.0);
                EXPECT_LT(at[i] - at[i - 1], 1.3);
            }
        }

        // The cause of the failure is removed before the retry, so the fresh sends are answered
        // and the same run gets to ready without another Launch.
        Platform::BackendClient::SetOffline(false);
        failing->functions.clear();
        DataProcessor::Instance().RetryNotReady();
        Run(1.0);
        EXPECT_EQ(ready, 1);
        EXPECT_FALSE(DataProcessor::Instance().IsWaitingForRetry());
        // Ends the run, so the second pass launches from the beginning.
        DataProcessor::Instance().DeInit();
    }
}

// A backend that takes the requests but never answers: the timed entries time out after their
// three tries, the untimed ones after the same wait, and each goes through its three re-sends
// to the wait for the player; a retry while still silent ends there again, one after the
// backend answers again finishes the run.
TEST_F(DataProcessorTest, AnAnswerThatNeverComesFailsEveryEntryIntoItsResendsThenTheWaitForTheRetry) {
    Currency().CoinData.Value = 250;  // the coin upload and the free box are due too
    struct Entry {
        const char* name;
        // Matched as an exact part of a log line; the one for CHARACTERS has a colon after
        // DataProcessor where the others have a dot.
        const char* failLine;
        int sendsPerTry;  // a timed send makes three tries
    };
    const Entry entries[] = {
        {COINS, "DataProcessor.OnRequestFail_UpdateVirtualCurrency", 1},
        {FREE_BOX, "DataProcessor.OnRequestFail_FreeBoxInitialize", 1},
        {FREE_TV, "DataProcessor.OnRequestFail_FreeTVRewardsGetRewardData", 1},
        {NO_ADS, "DataProcessor.OnRequestFail_InitializeNoAdsReward", 3},
        {CHARACTERS, "DataProcessor: OnRequestFail_InitializeCharacters", 3},
    };
    // Four waits of 15 s, a second apart.
    constexpr double UNTIL_STALL =
        4 * DataProcessor::ANSWER_WAIT_SECONDS + 3 * DataProcessor::RESEND_DELAY_SECONDS;
    Platform::BackendClient::SetNoAnswer(true);

    Launch();
    Run(UNTIL_STALL - 2.0);
    EXPECT_EQ(stalled, 0);
    Run(4.0);
    EXPECT_EQ(stalled, 1);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(DataProcessor::Instance().IsWaitingForRetry());
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(LoggedCount(entry.failLine), 4) << "the first send and three re-sends";
        // Each entry fails 4 times. An untimed one is sent once per failure, 4 in all; a timed one
        // makes three tries per failure, 12 in all.
        EXPECT_EQ(failing->sentAt[entry.name].size(), 4u * entry.sendsPerTry);
        EXPECT_TRUE(DataProcessor::Instance().GetCommandDataState(entry.name)->IsWaitingForRetry);
    }
    EXPECT_EQ(LoggedCount("DataProcessor: FreeBoxAction_Initialize_v2: no answer after 15 s"), 4);
    // Silence counts as a failed start as well: 0 is written, where a missing key would read as
    // -1.
    EXPECT_EQ(Settings().GetInt("FreeBoxInitialized", -1), 0);

    // A retry starts the entries over with all their re-sends, so the second stall again takes 63
    // seconds; the run below allows 65.
    DataProcessor::Instance().RetryNotReady();
    Run(UNTIL_STALL + 2.0);
    EXPECT_EQ(stalled, 2) << "the retry met the same silence";
    EXPECT_EQ(ready, 0);

    Platform::BackendClient::SetNoAnswer(false);
    DataProcessor::Instance().RetryNotReady();
    Run(1.0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Settings().GetInt(INTEGRITY, 0), 1);
    EXPECT_EQ(Settings().GetInt("FreeBoxInitialized", -1), 1);
    // No wait of the silent sends is left to fail an answered entry later.
    Run(DataProcessor::ANSWER_WAIT_SECONDS + 1.0);
    // Only the three untimed entries log this line. Each did so 4 times in both silent rounds, 8
    // times 3 entries = 24. A wait left over from those rounds would raise the count.
    EXPECT_EQ(LoggedCount("no answer after"), 8 * 3);
    EXPECT_EQ(stalled, 2);
}

// An answer slower than one try but within the wait is the entry's answer: no failure, no
// re-send.
TEST_F(DataProcessorTest, ASlowAnswerWithinTheWaitIsNoFailure) {
    // Makes the coin upload due; the free box already is, since the fixture starts without a
    // record.
    Currency().CoinData.Value = 250;
    // An answer takes 15 - 3 = 12 seconds, which is longer than one try of a timed entry but still
    // inside the whole wait.
    Platform::BackendClient::SetLatency(Platform::BackendCallNames::EXECUTE_FUNCTION,
                                        DataProcessor::ANSWER_WAIT_SECONDS - 3.0f);
    Launch();
    Run(DataProcessor::ANSWER_WAIT_SECONDS);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(Logged("OnRequestFail_"));
    EXPECT_FALSE(Logged("no answer after"));
    // Only the untimed entries are held to a single send; a timed one may try again while the slow
    // answer is on its way.
    for (const char* name : {COINS, FREE_BOX, FREE_TV}) EXPECT_EQ(failing->sentAt[name].size(), 1u) << name;
}

TEST_F(DataProcessorTest, ARunThatEndsDropsItsPendingResend) {
    GiveFreeBoxRecord();
    Settings().SetInt(INTEGRITY, 1);
    failing->functions = {CHARACTERS};
    Launch();
    // Half a second is enough for the first send to fail but shorter than the one-second delay, so
    // a re-send is pending when the run ends.
    Run(0.5);
    ASSERT_EQ(failing->sentAt[CHARACTERS].size(), 1u);

    DataProcessor::Instance().DeInit();
    // Runs well past the time of the pending re-send. The count staying at 1 shows that DeInit
    // dropped it, and with no further failures there is no stall.
    Run(3.0);
    EXPECT_EQ(failing->sentAt[CHARACTERS].size(), 1u);
    EXPECT_EQ(stalled, 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
