/*
 * Makes the fixture's BackendService the transport of BackendClient and sends typed PlayFab
 * requests through it, so that writing the request, handling it and reading the reply are tested
 * as one path. Send passes callbacks that fill a Reply, then runs the engine's frames until the
 * answer is due; Expect adds that the answer must be a success and unwraps it. The first test
 * takes one account through login, shop, saved data, leaderboard, linking and cloud function,
 * where later steps rely on what earlier ones stored. The second checks what a refused login
 * leaves behind.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "platform/playfab/BackendClient.h"
#include "platform/time/Engine.h"

// The game's side and the local backend together: every client call goes out as the client
// writes it, comes back as the client reads it, on a later frame of the frame loop.
namespace Tessaly::BackendSim::Testing {
namespace {

using Platform::BackendClient;
using Platform::BackendError;
using Platform::Engine;

// What the callbacks delivered. Both members empty means that no answer has come yet.
template <typename R>
struct Reply {
    std::optional<R> value;
    std::optional<BackendError> error;
};

class BackendClientRoundTripTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Set after the base SetUp, since `service` is null until that has opened it. The fixture
        // keeps ownership; the client only gets a pointer.
        BackendClient::SetTransport(service.get());
    }

    // Sends one call and runs the frame loop until its answer has come.
    template <typename Request, typename R>
    Reply<R> Send(void (*call)(const Request&, BackendClient::SuccessCallback<R>,
                               BackendClient::ErrorCallback),
                  const Request& request) {
        // The callbacks hold a reference to this local, so the frames that deliver the answer are
        // run here, before the function returns.
        Reply<R> reply;
        call(
            request, [&reply](const R& result) { reply.value = result; },
            [&reply](const BackendError& error) { reply.error = error; });
        // Callers may rely on the answer never arriving during the call itself, even though the
        // backend is local.
        EXPECT_FALSE(reply.value || reply.error) << "answered inside the call";
        // The extra 0.05 seconds are three frames at 60 per second, room for an answer that falls
        // due between two frames.
        engine.RunFor(BackendClient::DEFAULT_LATENCY + 0.05, 1.0f / 60.0f);
        EXPECT_TRUE(reply.value || reply.error) << "no answer";
        return reply;
    }
    template <typename Request, typename R>
    R Expect(void (*call)(const Request&, BackendClient::SuccessCallback<R>, BackendClient::ErrorCallback),
             const Request& request) {
        Reply<R> reply = Send(call, request);
        EXPECT_TRUE(reply.value) << (reply.error ? reply.error->GenerateErrorReport() : "");
        // On a failure an empty result is returned, so the caller's later checks still run; an
        // ASSERT cannot be used in a function that returns a value.
        return reply.value.value_or(R{});
    }

    Engine engine;
};

TEST_F(BackendClientRoundTripTest, TheGamesCallsReachTheLocalBackendAndComeBack) {
    PlayFab::LoginWithCustomIDRequest login;
    login.CustomId = "device-1";
    login.CreateAccount = true;
    login.CustomTags = std::map<std::string, std::string>{{"OS", "Linux"}};
    // The optional must hold a value before a flag in it can be set. The flag asks for the
    // balances read from InfoResultPayload below.
    login.InfoRequestParameters.emplace();
    login.InfoRequestParameters->GetUserVirtualCurrency = true;
    PlayFab::LoginResult session = Expect(&BackendClient::LoginWithCustomID, login);
    EXPECT_TRUE(session.NewlyCreated);
    EXPECT_TRUE(BackendClient::IsClientLoggedIn());
    EXPECT_EQ(BackendClient::PlayFabId(), session.PlayFabId);
    ASSERT_TRUE(session.InfoResultPayload && session.InfoResultPayload->UserVirtualCurrency);
    EXPECT_EQ(session.InfoResultPayload->UserVirtualCurrency->at("GO"), 100);

    // The two entries are the title data files of WriteContent, BoxConfig_v4 and VersionConfig.
    EXPECT_EQ(Expect(&BackendClient::GetTitleData, PlayFab::GetTitleDataRequest{}).Data.size(), 2u);
    PlayFab::GetCatalogItemsRequest catalogRequest;
    catalogRequest.CatalogVersion = "StoreCatalog_v1";
    PlayFab::GetCatalogItemsResult catalog = Expect(&BackendClient::GetCatalogItems, catalogRequest);
    ASSERT_EQ(catalog.Catalog.size(), 5u);
    // The first entry is coin_pack, as in the catalog file: five gems for 500 coins.
    EXPECT_EQ(catalog.Catalog[0].Bundle->BundledVirtualCurrencies->at("GO"), 500u);
    PlayFab::GetStoreItemsRequest storeRequest;
    storeRequest.CatalogVersion = "StoreCatalog_v1";
    storeRequest.StoreId = "store_box";
    PlayFab::GetStoreItemsResult store = Expect(&BackendClient::GetStoreItems, storeRequest);
    EXPECT_EQ(store.MarketingData->Metadata["StoreType"], "VC");

    // The server's price and balance decide; a refusal changes nothing.
    PlayFab::PurchaseItemRequest purchase;
    purchase.CatalogVersion = "StoreCatalog_v1";
    purchase.ItemId = "card_rookie";
    purchase.VirtualCurrency = "GO";
    // The catalog price of the card. Paying it brings the opening 100 GO down to 90, on which the
    // next purchase depends.
    purchase.Price = 10;
    ASSERT_TRUE(Send(&BackendClient::PurchaseItem, purchase).value);
    purchase.ItemId = "box_common";
    // This is the box's true catalog price, so the refusal can only be about the balance, which is
    // 10 short.
    purchase.Price = 100;
    Reply<PlayFab::PurchaseItemResult> tooDear = Send(&BackendClient::PurchaseItem, purchase);
    ASSERT_TRUE(tooDear.error);
    EXPECT_EQ(tooDear.error->Code(), Platform::BackendErrorCode::InsufficientFunds);
    // Request is deduced from the function pointer, so bare braces are enough for an empty
    // request.
    PlayFab::GetUserInventoryResult inventory = Expect(&BackendClient::GetUserInventory, {});
    // 100 less the 10 for the card. The single inventory item below likewise shows that the
    // refused box was not handed out.
    EXPECT_EQ(inventory.VirtualCurrency.at("GO"), 90);
    ASSERT_EQ(inventory.Inventory.size(), 1u);
    EXPECT_EQ(inventory.Inventory[0].ItemClass, "CharacterCardStoreProductData");
    EXPECT_TRUE(inventory.Inventory[0].PurchaseDate);

    PlayFab::UpdateUserDataRequest save;
    // Keys 0 to 10 make eleven entries, one more than a single update may carry.
    for (int i = 0; i < 11; ++i) save.Data["Data.Common.Repo" + std::to_string(i)] = "{}";
    EXPECT_TRUE(Send(&BackendClient::UpdateUserData, save).error);
    // With the eleventh key gone the same request passes. Version 1 shows that the refused update
    // did not count as a change.
    save.Data.erase("Data.Common.Repo10");
    EXPECT_EQ(Expect(&BackendClient::UpdateUserData, save).DataVersion, 1u);
    PlayFab::GetUserDataRequest read;
    // One of the ten stored keys, asked for with the client's own id.
    read.Keys = std::vector<std::string>{"Data.Common.Repo4"};
    read.PlayFabId = BackendClient::PlayFabId();
    PlayFab::GetUserDataResult stored = Expect(&BackendClient::GetUserData, read);
    ASSERT_TRUE(stored.Data);
    EXPECT_EQ(stored.Data->at("Data.Common.Repo4").Value, "{}");
    EXPECT_TRUE(stored.Data->at("Data.Common.Repo4").LastUpdated);
    // Read-only data is kept apart from the entries just saved: the map is present but empty.
    EXPECT_TRUE(Expect(&BackendClient::GetUserReadOnlyData, PlayFab::GetUserDataRequest{}).Data->empty());

    PlayFab::UpdatePlayerStatisticsRequest statistics;
    // Stored before the leaderboard is read, as are the name and avatar below; the board has to
    // show all three.
    statistics.Statistics = {{"Crown", 12, std::nullopt}};
    Expect(&BackendClient::UpdatePlayerStatistics, statistics);
    EXPECT_EQ(Expect(&BackendClient::GetPlayerStatistics, PlayFab::GetPlayerStatisticsRequest{})
                  .Statistics[0]
                  .Value,
              12);
    PlayFab::UpdateUserTitleDisplayNameRequest name;
    name.DisplayName = "Swish";
    Expect(&BackendClient::UpdateUserTitleDisplayName, name);
    PlayFab::UpdateAvatarUrlRequest avatar;
    avatar.ImageUrl = "character_02";
    Expect(&BackendClient::UpdateAvatarUrl, avatar);
    PlayFab::GetLeaderboardRequest board;
    board.StatisticName = "Crown";
    board.MaxResultsCount = 100;
    board.ProfileConstraints = PlayFab::PlayerProfileViewConstraints{true, true};
    PlayFab::GetLeaderboardResult top = Expect(&BackendClient::GetLeaderboard, board);
    // Only this account has a Crown score, so index 0 is this player here and in the board around
    // the player.
    ASSERT_EQ(top.Leaderboard.size(), 1u);
    EXPECT_EQ(top.Leaderboard[0].DisplayName, "Swish");
    EXPECT_EQ(top.Leaderboard[0].Profile->AvatarUrl, "character_02");
    PlayFab::GetLeaderboardAroundPlayerRequest around;
    around.StatisticName = "Crown";
    EXPECT_EQ(Expect(&BackendClient::GetLeaderboardAroundPlayer, around).Leaderboard[0].StatValue, 12);
    PlayFab::GetPlayerProfileRequest profile;
    profile.ProfileConstraints = PlayFab::PlayerProfileViewConstraints{};
    profile.ProfileConstraints->ShowLocations = true;
    // DE is the countryCode that the fixture's Options gives the service.
    EXPECT_EQ(Expect(&BackendClient::GetPlayerProfile, profile).PlayerProfile->Locations->back().CountryCode,
              "DE");
    PlayFab::GetAccountInfoResult account =
        Expect(&BackendClient::GetAccountInfo, PlayFab::GetAccountInfoRequest{});
    EXPECT_EQ(account.AccountInfo->CustomIdInfo->CustomId, "device-1");

    PlayFab::LinkFacebookAccountRequest link;
    link.AccessToken = "fb-1";
    Expect(&BackendClient::LinkFacebookAccount, link);
    // Comes straight after the link, while there is one to undo. Expect fails the test if either
    // call is refused.
    Expect(&BackendClient::UnlinkFacebookAccount, PlayFab::UnlinkFacebookAccountRequest{});

    // A function the backend does not know is still an answered call: its envelope says Fail.
    PlayFab::ExecuteFunctionRequest function;
    function.FunctionName = "NoSuchFunction_v1";
    function.GeneratePlayStreamEvent = true;
    PlayFab::ExecuteFunctionResult result = Expect(&BackendClient::ExecuteFunction, function);
    EXPECT_EQ(result.FunctionName, "NoSuchFunction_v1");
    EXPECT_EQ(result.FunctionResult["responseResult"]["Status"], "Fail");
    EXPECT_EQ(result.FunctionResult["responseResult"]["StatusCode"], 404);
}

TEST_F(BackendClientRoundTripTest, ALoginThatMayNotCreateLeavesTheClientLoggedOut) {
    PlayFab::LoginWithAppleRequest apple;
    apple.IdentityToken = "apple-user";
    apple.CreateAccount = false;
    // Send instead of Expect, because an error is the wanted outcome. The database is new, so no
    // account belongs to this Apple user, and none may be made.
    Reply<PlayFab::LoginResult> reply = Send(&BackendClient::LoginWithApple, apple);
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(reply.error->Code(), Platform::BackendErrorCode::AccountNotFound);
    EXPECT_EQ(reply.error->HttpCode, 404);
    EXPECT_FALSE(BackendClient::IsClientLoggedIn());
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
