#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backendsim/BackendService.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"

namespace Tessaly::BackendSim::Testing {

using Platform::BackendCallNames;
using Platform::BackendCallResult;
using Platform::BackendErrorCode;
using Platform::Clock;
using Platform::Json;

// A small published content: coins bought with gems, a box (cheaper in its store), a
// stackable character card and a bundle of them; new accounts start with 100 GO and 10 GM.
inline void WriteContent(const Platform::Testing::TempFolder& folder) {
    folder.Write("content/Currencies.json", R"([
        {"CurrencyCode": "GO", "DisplayName": "Coins", "InitialDeposit": 100},
        {"CurrencyCode": "GM", "DisplayName": "Gems", "InitialDeposit": 10}])");
    folder.Write("content/Catalog_StoreCatalog_v1.json", R"({
        "CatalogVersion": "StoreCatalog_v1", "IsPrimary": true, "Catalog": [
        {"ItemId": "coin_pack", "ItemClass": "GoldStoreProductData", "VirtualCurrencyPrices": {"GM": 5},
         "Bundle": {"BundledVirtualCurrencies": {"GO": 500}}},
        {"ItemId": "box_common", "ItemClass": "BoxStoreProductData", "VirtualCurrencyPrices": {"GO": 100}},
        {"ItemId": "card_rookie", "ItemClass": "CharacterCardStoreProductData", "VirtualCurrencyPrices": {"GO": 10},
         "Consumable": {"UsageCount": 1}, "IsStackable": true},
        {"ItemId": "starter_bundle", "ItemClass": "OfferStoreProductData", "VirtualCurrencyPrices": {"GM": 8},
         "Bundle": {"BundledItems": ["box_common", "box_common", "card_rookie"],
                    "BundledVirtualCurrencies": {"GO": 50}}},
        {"ItemId": "gem_pack", "ItemClass": "GemStoreProductData", "VirtualCurrencyPrices": {"RM": 199}}]})");
    folder.Write("content/Stores/store_box.json", R"({
        "MarketingData": {"DisplayName": "Boxes", "Metadata": {"StoreType": "VC"}},
        "Store": [{"ItemId": "box_common", "VirtualCurrencyPrices": {"GO": 80}}, {"ItemId": "card_rookie"}]})");
    folder.Write("content/TitleData/BoxConfig_v4.json", R"({"Boxes": []})");
    folder.Write("content/TitleData/VersionConfig.json", R"({"MinApiVersion_Android": "1.0.0"})");
}

// A level table as "LevelConfig" publishes it: levels 1 to 5 are left at 100, 160, 220, 280 and
// 340 experience, every later level at 60 more than the one before.
inline void WriteLevelTable(const Platform::Testing::TempFolder& folder) {
    folder.Write("content/TitleData/LevelConfig.json", R"({"RequiredXpPerLevel": [
        {"Level": 1, "TargetXp": 100}, {"Level": 2, "TargetXp": 160}, {"Level": 3, "TargetXp": 220},
        {"Level": 4, "TargetXp": 280}, {"Level": 5, "TargetXp": 340}], "RepeatingIncreaseXp": 60})");
}

// A logged-in player as the service handed it out.
struct Player {
    std::string PlayFabId;
    std::string Ticket;
    std::string EntityToken;
    std::string EntityId;
};

// A service over a fresh database and the content above, with the wall clock held still.
class BackendFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1'767'268'800'000;  // 2026-01-01T12:00:00Z

    void SetUp() override {
        Clock::SetManual(START_MS);
        WriteContent(folder);
        Open();
    }
    void TearDown() override { service.reset(); }

    BackendServiceOptions Options() const {
        BackendServiceOptions options;
        options.databasePath = folder.File("backend.sqlite");
        options.contentFolder = folder.File("content");
        options.profaneWords = {"darn"};
        options.countryCode = "DE";
        return options;
    }
    void Open() {
        service.reset();
        service = std::make_unique<BackendService>(Options());
        ASSERT_TRUE(service->IsReady());
    }
    // The service again, over the content the game ships; new accounts are of `country`.
    void OpenShipped(const std::string& country = "DE") {
        BackendServiceOptions options = Options();
        options.contentFolder = BackendService::DefaultContentFolder();
        options.countryCode = country;
        service.reset();
        service = std::make_unique<BackendService>(options);
        ASSERT_TRUE(service->IsReady());
    }

    BackendCallResult Call(const char* name, const Json& request, const std::string& session = "") {
        return service->Call(name, request, session);
    }
    // The reply of a call that must succeed.
    Json Ok(const char* name, const Json& request, const std::string& session = "") {
        BackendCallResult result = Call(name, request, session);
        EXPECT_TRUE(result.Ok()) << name << ": " << (result.Error ? result.Error->GenerateErrorReport() : "");
        return result.Result;
    }
    // The error code of a call that must fail.
    int ErrorOf(const char* name, const Json& request, const std::string& session = "") {
        BackendCallResult result = Call(name, request, session);
        EXPECT_FALSE(result.Ok()) << name << " " << request.dump();
        return result.Error ? result.Error->ErrorCode : 0;
    }

    Player LogIn(const std::string& customId, bool create = true) {
        Json reply = Ok(BackendCallNames::LOGIN_WITH_CUSTOM_ID,
                        {{"TitleId", ""}, {"CustomId", customId}, {"CreateAccount", create}});
        return {reply.value("PlayFabId", ""), reply.value("SessionTicket", ""),
                reply["EntityToken"].value("EntityToken", ""),
                reply["EntityToken"]["Entity"].value("Id", "")};
    }
    Json Balances(const Player& player) {
        return Ok(BackendCallNames::GET_USER_INVENTORY, Json::object(), player.Ticket)["VirtualCurrency"];
    }
    Json Inventory(const Player& player) {
        return Ok(BackendCallNames::GET_USER_INVENTORY, Json::object(), player.Ticket)["Inventory"];
    }
    // The "responseResult" of a cloud-function call.
    Json Function(const Player& player, const std::string& name, const Json& parameters = Json::object()) {
        Json reply = Ok(BackendCallNames::EXECUTE_FUNCTION,
                        {{"FunctionName", name}, {"FunctionParameter", parameters}}, player.EntityToken);
        EXPECT_EQ(reply.value("FunctionName", ""), name);
        return reply["FunctionResult"]["responseResult"];
    }

    Platform::LogCapture log;
    Platform::Testing::TempFolder folder;
    std::unique_ptr<BackendService> service;
};

}  // namespace Tessaly::BackendSim::Testing
