#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/launch/AppLaunchTestFixture.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "app/timing/DurationManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/json/Json.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

// A won box from the backend's inventory to the player's balances and cards, through the whole
// app against the local backend.
namespace Tessaly::Swishvale::App::Testing {
namespace {

using Data::DurationEntityState;
using Platform::Json;

constexpr const char* OPENED_ONLY_TIME = "Box_OpenedOnlyTime";

class BoxOpenEndToEndTest : public AppLaunchTestFixture {
protected:
    // The shipped backend content, except that every prize table gives at least one gem (the
    // shipped Common box gives none, and a grant of gold alone would not show the gems agree).
    BoxOpenEndToEndTest() {
        const std::filesystem::path content = folder.File("content");
        std::filesystem::copy(BackendSim::BackendService::DefaultContentFolder(), content,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path boxConfig = content / "TitleData" / "BoxConfig_v4.json";
        Json config = Json::parse(std::ifstream(boxConfig));
        auto gemsFromOne = [](Json& table) {
            for (Json& currency : table["CurrencyRewards"])
                if (currency["VCType"] == "GM") {
                    currency["MinAmount"] = std::max(1, currency["MinAmount"].get<int>());
                    currency["MaxAmount"] =
                        std::max(currency["MinAmount"].get<int>(), currency["MaxAmount"].get<int>());
                }
        };
        for (Json& box : config["TimedBoxConfigList"])
            for (Json& table : box["PrizeDropRateConfigList"]) gemsFromOne(table);
        std::ofstream(boxConfig) << config.dump();

        BackendSim::BackendServiceOptions options;
        options.databasePath = folder.File("backend.sqlite");
        options.contentFolder = content.string();
        backend = std::make_unique<BackendSim::BackendService>(options);
    }

    // A player past the tutorial (its scenes, their reward and its box part), known to the backend.
    std::int64_t PlayerPastTheTutorial() {
        StartApp();
        EXPECT_TRUE(RunUntilScene("02-Tutorial"));
        auto& tutorial = RepositoryContainer::Instance().Get<RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
        tutorial.ScenePartState = Data::TutorialPartState::Complete;
        tutorial.BoxPartData->State = Data::TutorialPartState::Complete;
        RepositoryContainer::Instance().Get<RepositorySlot::Tutorial>()->DataCollection()->SceneTutorialRewardData->IsRewardGiven =
            true;
        const auto account =
            backend->Store().FindAccountByPlayFabId(Backend::PlayFabLoginDataStore::PlayFabId());
        StopApp();
        return account ? account->Id : 0;
    }

    // The box a won match on court 1 leaves in the backend inventory.
    std::string WinCommonBox(std::int64_t accountId) {
        BackendSim::OwnedItem item;
        item.ItemId = "CommonBox";
        item.ItemClass = "Box";
        const auto stored = backend->Store().AddItem(accountId, item);
        if (!stored) return "";
        backend->Store().SetItemCustomData(stored->Row, "ItemInformation", R"({"ItemType":"Box"})");
        backend->Store().SetItemCustomData(stored->Row, "BoxType", "Timed");
        backend->Store().SetItemCustomData(stored->Row, "CourtId", "1");
        return stored->InstanceId;
    }

    // The inventory as the end-match reply hands it to the box manager.
    std::vector<Platform::PlayFab::ItemInstance> ServerInventory(std::int64_t accountId) {
        std::vector<Platform::PlayFab::ItemInstance> inventory;
        for (const BackendSim::OwnedItem& owned : backend->Store().Items(accountId)) {
            Platform::PlayFab::ItemInstance item;
            item.ItemId = owned.ItemId;
            item.ItemInstanceId = owned.InstanceId;
            item.ItemClass = owned.ItemClass;
            item.CustomData = owned.CustomData;
            inventory.push_back(item);
        }
        return inventory;
    }

    static int OwnedCards(Common::CardId card) {
        for (const Data::CardData& owned :
             RepositoryContainer::Instance().Get<RepositorySlot::Card>()->DataCollection()->CardDataList)
            if (owned.CardId == card) return owned.Count;
        return 0;
    }
    static std::int64_t Parameter(const Platform::AnalyticsEvent& event, const std::string& name) {
        for (const Platform::AnalyticsParameter& parameter : event.parameters)
            if (parameter.name == name) return std::get<std::int64_t>(parameter.value);
        return 0;
    }
};

TEST_F(BoxOpenEndToEndTest,
       AWonBoxUnlocksAcrossAPauseOpensAndLeavesTheServersBalancesAndItsCardsOnTheDevice) {
    const std::int64_t account = PlayerPastTheTutorial();
    ASSERT_NE(account, 0);
    const std::string instance = WinCommonBox(account);
    ASSERT_FALSE(instance.empty());

    StartApp();
    ASSERT_TRUE(RunUntilScene("03-Lobby"));
    auto* boxes = AppManagerContainer::Find<AppManagerSlot::Box>();
    auto* clock = AppManagerContainer::Find<AppManagerSlot::Duration>();
    ASSERT_NE(boxes, nullptr);
    ASSERT_NE(clock, nullptr);
    // As the end-match reply hands it over (a launch keeps the saved box lists).
    boxes->UpdateInventoryBoxItems(ServerInventory(account));
    Data::TimedBoxData* box = boxes->GetTimedBoxData(instance);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->DurationState, DurationEntityState::Idle);

    // The start: the backend records the end, the device counts down.
    boxes->StartUnlockProcess(instance);
    ASSERT_TRUE(RunUntil([&] { return box->DurationState == DurationEntityState::InProgress; }, 5.0));
    ASSERT_TRUE(backend->Store().FindItem(account, instance)->CustomData.contains("UnlockInformation"));

    // Away for longer than the unlock; the lobby lets a resume reach the managers once it has
    // started (its start comes with the lobby screens), so the test allows it here.
    AppController::Instance()->SetAllowReBegin(true);
    engine->Pause(true);
    Platform::Clock::SetManual(Platform::Clock::UtcNowMs() +
                               (box->ConfigData()->UnlockDuration + 60) * 1000LL);
    engine->Pause(false);
    ASSERT_TRUE(RunUntil([&] { return box->DurationState == DurationEntityState::Completed; }, 5.0))
        << "the backend confirmed the end";

    const int goBefore = backend->Store().Balance(account, "GO");
    const int gmBefore = backend->Store().Balance(account, "GM");
    std::map<Common::CardId, int> cardsBefore;
    for (const auto& entry : TessalyEnumNames(Common::CardId{}))
        cardsBefore[entry.value] = OwnedCards(entry.value);

    boxes->FinishUnlockProcess(instance);
    ASSERT_TRUE(RunUntil([&] { return FindAnalyticsEvent(OPENED_ONLY_TIME) != nullptr; }, 5.0));
    RunFor(2.0);  // the grant's answer

    EXPECT_EQ(boxes->GetTimedBoxData(instance), nullptr);
    EXPECT_FALSE(backend->Store().FindItem(account, instance).has_value()) << "the backend consumed the box";
    const Platform::AnalyticsEvent& opened = *FindAnalyticsEvent(OPENED_ONLY_TIME);
    const std::int64_t gold = Parameter(opened, "Earn_Gold");
    const std::int64_t gems = Parameter(opened, "Earn_Gem");
    EXPECT_GE(gems, 1);
    EXPECT_EQ(backend->Store().Balance(account, "GO"), goBefore + gold);
    EXPECT_EQ(backend->Store().Balance(account, "GM"), gmBefore + gems);
    const auto& local = *RepositoryContainer::Instance().Get<RepositorySlot::Currency>()->DataCollection();
    EXPECT_EQ(local.CoinData.Value, backend->Store().Balance(account, "GO"));
    EXPECT_EQ(local.GemData.Value, backend->Store().Balance(account, "GM"));
    int cardsWon = 0;
    for (const auto& [card, before] : cardsBefore) {
        const std::int64_t won = Parameter(opened, "Earn_Card_" + std::string(Platform::EnumName(card)));
        cardsWon += static_cast<int>(won);
        EXPECT_EQ(OwnedCards(card), before + won) << Platform::EnumName(card);
    }
    EXPECT_GT(cardsWon, 0);

    // The reward popup was asked for: it is open, or waits behind the popup the lobby opened by
    // itself (the daily calendar); its own steps are tested with the match screen's.
    auto* popups = AppManagerContainer::Find<AppManagerSlot::Popup>();
    ASSERT_NE(popups, nullptr);
    const auto& queue = popups->PopupQueueList();
    const bool queued = std::any_of(queue.begin(), queue.end(), [](const auto& request) {
        return request->PopupName == Application::Helpers::PopupHelper::BOX_REWARD_POPUP;
    });
    EXPECT_TRUE(popups->IsPopupOpen(Application::Helpers::PopupHelper::BOX_REWARD_POPUP) || queued);
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
