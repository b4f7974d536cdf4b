#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/application/data/BoxRewardData.h"
#include "cards/application/CardManager.h"
#include "app/timing/DurationManager.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/json/Json.h"
#include "platform/playfab/InventoryModels.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/popups/KPopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {

// "BoxRewardPopup", keeping every record it was shown with.
class CaptureBoxRewardPopup : public UI::KPopup<Data::BoxRewardPopupData> {
public:
    std::vector<std::shared_ptr<Data::BoxRewardPopupData>> shown;

protected:
    void OnShow() override { shown.push_back(Data()); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// One timed box whose unlock takes an hour, priced one gem a second so a price shows the very
// second it was taken for; its court-1 table rolls 40 to 80 gold, no gems and three common
// cards, its court-2 table 7 gems and nothing else. A store box and the tutorial box.
inline Platform::Json ManagerBoxConfig() {
    return Platform::Json::parse(R"({
        "RequiredLevelForLastBoxSlot": 7, "MaxInventoryBoxCount": 4,
        "PriceConfig": {"PriceUpdateInterval": 1, "InstantUnlockSlotFullPricePercentage": 90,
                        "InstantUnlockActiveProcessPricePercentage": 70,
                        "BoxPriceDurationValueConfigList": [{"Duration": 3600, "Value": 3600}]},
        "RequiredAdByRarityConfig": {"Common": 1, "Rare": 2},
        "TimedBoxConfigList": [
            {"Id": "CommonBox", "Name": "Common Box", "BoxType": "Timed", "Rarity": "Common", "UnlockDuration": 3600,
             "VCType": "GM", "InstantUnlockBasePrice": 6,
             "PrizeDropRateConfigList": [
                {"CurrencyRewards": [{"VCType": "GO", "MinAmount": 40, "MaxAmount": 80},
                                     {"VCType": "GM", "MinAmount": 0, "MaxAmount": 0}],
                 "CardRewards": {"TotalCardCount": 3, "UniqueCardCount": 2,
                                 "DropRates": [{"Rarity": "Common", "Percentage": 100}]}},
                {"CurrencyRewards": [{"VCType": "GM", "MinAmount": 7, "MaxAmount": 7}],
                 "CardRewards": {"TotalCardCount": 0, "UniqueCardCount": 0, "DropRates": []}}]}],
        "DefaultBoxConfigList": [
            {"Id": "StoreBox", "Name": "Store", "BoxType": "Default", "Rarity": "Rare", "VCType": "GM", "Price": 50,
             "PrizeDropRateConfigList": [{"CurrencyRewards": [{"VCType": "GO", "MinAmount": 9, "MaxAmount": 9}],
                                          "CardRewards": {"TotalCardCount": 0, "UniqueCardCount": 0, "DropRates": []}}]}],
        "TutorialBoxConfig": {"Id": "tutorial_box", "Name": "Tutorial", "BoxType": "Tutorial", "Rarity": "Common",
                              "UnlockDuration": 10, "VCType": "GM", "InstantUnlockBasePrice": 4,
                              "PrizeDropRateConfigList": []},
        "FreeBoxConfigData": {"Duration": 14400, "FreeBoxConfigList": [], "DropRates": []}})");
}

// An inventory item of a timed box won on `court`, with the server's unlock end and state when
// given (an end passed with the state "Unlocked" makes an unlocked box).
inline Platform::PlayFab::ItemInstance TimedBoxItem(const std::string& instanceId,
                                                    const std::string& court = "1",
                                                    std::optional<std::int64_t> unlockEndMs = std::nullopt,
                                                    const std::string& state = "InProgress") {
    Platform::PlayFab::ItemInstance item;
    item.ItemId = "CommonBox";
    item.ItemInstanceId = instanceId;
    std::map<std::string, std::string> custom{
        {"ItemInformation", R"({"ItemType":"Box"})"}, {"BoxType", "Timed"}, {"CourtId", court}};
    if (unlockEndMs)
        custom["UnlockInformation"] =
            R"({"State":")" + state + R"(","StartDate":1,"EndDate":)" + std::to_string(*unlockEndMs) + "}";
    item.CustomData = std::move(custom);
    return item;
}

// The box manager on the game's command registry against scripted replies (ProgressionTest),
// with the duration clock on the frame loop's timer service, the currency, card and reward
// managers, the analytics service ready, and a popup manager holding the error popup and
// "BoxRewardPopup". The tutorial's Box part is complete, so no tutorial box is made.
class BoxManagerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        title.Set("BoxConfig_v4", ManagerBoxConfig());
        services = AddServicesWithAnalytics();

        LoadRepositories();
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
            Data::TutorialPartState::Complete;
        clock = Add<App::AppManagerSlot::Duration>();
        currency = Add<App::AppManagerSlot::Currency>();
        cards = Add<App::AppManagerSlot::Card>();
        Add<App::AppManagerSlot::Reward>();
        AddPopups();
        currency->UpdateCoin(100);
        currency->UpdateGem(20);
        Platform::Analytics::ClearLoggedEvents();
    }

    // The manager begun over these boxes (the launch's rebuild comes before the begin).
    void Start(const std::vector<Platform::PlayFab::ItemInstance>& inventory = {}) {
        Boxes().CreateInventoryBoxItems(inventory);
        manager = Add<App::AppManagerSlot::Box>();
        Listen();
    }

    void AddPopups() {
        auto* popups = Add<App::AppManagerSlot::Popup>();
        Platform::SceneObject* container = Platform::SceneObject::Create("PopupContainer");
        auto add = [container]<typename TPopup>(const char* name, TPopup*) {
            Platform::SceneObject* object = container->CreateChild(name);
            object->SetActive(false);
            auto* popup = object->AddBehaviour<TPopup>();
            popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
            return popup;
        };
        errorPopup = add("ErrorPopup", static_cast<CaptureErrorPopup*>(nullptr));
        rewardPopup = add("BoxRewardPopup", static_cast<CaptureBoxRewardPopup*>(nullptr));
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
    }

    // Every event of the manager, in order ("opened box-1", "start failed").
    void Listen() {
        using Args = Application::Managers::TimedBoxDataEventArgs;
        auto named = [this](const char* what) {
            return [this, what](Core::KEventSender, const Args& e) {
                heard.push_back(std::string(what) + " " + e.TimedBoxData.ItemInstanceId);
            };
        };
        auto plain = [this](const char* what) {
            return [this, what](Core::KEventSender, const Core::KEventArgs&) { heard.push_back(what); };
        };
        manager->OnBoxAddedEvent.Add(named("added"));
        manager->OnBoxUnlockStartedEvent.Add(named("started"));
        manager->OnBoxUnlockStartFailedEvent.Add(plain("start failed"));
        manager->OnBoxUnlockCompletedEvent.Add(named("completed"));
        manager->OnBoxUnlockCompleteFailedEvent.Add(plain("complete failed"));
        manager->OnBoxOpenedEvent.Add(named("opened"));
        manager->OnBoxOpenFailedEvent.Add(plain("open failed"));
        manager->OnBoxUnlockSkippedEvent.Add(named("skipped"));
        manager->OnBoxUnlockSkipFailedEvent.Add(plain("skip failed"));
        manager->OnBoxUnlockSkipWithAdSucceededEvent.Add(
            [this](Core::KEventSender,
                   const Application::Managers::BoxUnlockSkipWithAdSucceededEventArgs& e) {
                heard.push_back("advert counted " + e.TimedBoxData.ItemInstanceId +
                                (e.IsFinished ? " finished" : " waiting"));
            });
        manager->OnBoxUnlockSkipWithAdFailedEvent.Add(plain("advert failed"));
        manager->OnBoxInstantUnlockCompletedEvent.Add(named("instant unlocked"));
        manager->OnBoxInstantUnlockCompleteFailedEvent.Add(plain("instant unlock failed"));
        manager->OnBoxInstantOpenSucceededEvent.Add(plain("slot-full opened"));
        manager->OnBoxInstantOpenFailedEvent.Add(plain("slot-full open failed"));
        manager->OnSlotFullBoxOpenWithAdSucceededEvent.Add(plain("slot-full opened after adverts"));
        manager->OnFreeBoxRefreshSucceededEvent.Add(plain("free box renewed"));
        manager->OnFreeBoxRefreshFailedEvent.Add(plain("free box refused"));
    }

    Data::BoxDataRepository& Boxes() { return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>(); }
    // The player's count of that card, 0 without a stack.
    int Owned(Common::CardId card) {
        const Data::CardData* stack = cards->GetCardPlayerData(card);
        return stack != nullptr ? stack->Count : 0;
    }
    Data::TimedBoxData* Box(const std::string& instanceId) { return manager->GetTimedBoxData(instanceId); }
    bool OnClock(const Data::TimedBoxData* box) const { return clock->IsRegistered(*box); }

    // The cloud functions called, by name, in order.
    std::vector<std::string> FunctionsCalled() const {
        std::vector<std::string> names;
        for (const Platform::Json& call : FunctionCalls()) names.push_back(call.value("FunctionName", ""));
        return names;
    }
    // The next call is answered Success with this data.
    void AnswerData(const Platform::Json& data) { AnswerNext("Success", 200, data); }

    App::ServiceContainer* services = nullptr;
    Application::Managers::DurationManager* clock = nullptr;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::CardManager* cards = nullptr;
    Application::Managers::BoxManager* manager = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
    CaptureBoxRewardPopup* rewardPopup = nullptr;
    std::vector<std::string> heard;
};

}  // namespace Tessaly::Swishvale::Testing
