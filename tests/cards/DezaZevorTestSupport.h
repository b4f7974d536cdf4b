#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/application/DezaZevorRandom.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "cards/application/data/DezaZevorConfigDataRepository.h"
#include "cards/application/data/DezaZevorFoulPopupData.h"
#include "cards/application/data/DezaZevorYouWonPopupData.h"
#include "framework/core/KMono.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "store/application/purchase/PurchaseManager.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {

using Common::CardId;
using Common::CardRarity;
using Data::DezaZevorGameplayState;

// The round decision's draws, scripted: each foul roll takes the next percentage and each
// index the next of `indices`; an unscripted roll is 50 and an unscripted index 0. Every
// index draw's count is kept, so a test sees the size of each bag drawn from.
class ScriptedDezaZevorRandom : public Application::Managers::DezaZevorRandom {
public:
    std::deque<float> percentages;
    std::deque<int> indices;
    int percentageDraws = 0;
    std::vector<int> indexCounts;

    float Percentage() override {
        ++percentageDraws;
        if (percentages.empty()) return 50.0f;
        const float roll = percentages.front();
        percentages.pop_front();
        return roll;
    }
    int Index(int count) override {
        indexCounts.push_back(count);
        if (indices.empty()) return 0;
        const int index = indices.front();
        indices.pop_front();
        return index;
    }
};

// One card's config as a test writes it.
struct DezaZevorCardRow {
    CardId Id;
    int UnlockLevel = 1;
    CardRarity Rarity = CardRarity::Common;
};

// The DezaZevor manager with a scripted random source over the player and config repositories
// (no DezaZevor title data: each test writes its config), against the local backend whose
// cloud functions a test answers itself (ProgressionTest). With the currency, level, stats,
// card, purchase and popup managers, the analytics service, the routine host the delayed steps
// run on, and popups that keep their data: the error popup, the foul and you-won popups (or
// the game's own, AddDezaZevorPopups), the not-enough-gem popup and a plain popup others queue
// behind.
// The player is at level 6 with 100 coins and 50 gems.
class DezaZevorTest : public ProgressionTest {
protected:
    using Manager = Application::Managers::DezaZevorManager;
    using Slot = App::AppManagerSlot;

    void SetUp() override {
        ProgressionTest::SetUp();
        services = AddServicesWithAnalytics();
        Platform::SceneObject::Create("KMono")->AddBehaviour<Core::KMono>();
        LoadRepositories();
        SetPlayerLevel(6);
        currency = Add<Slot::Currency>();
        Add<Slot::Level>();
        Add<Slot::Stats>();
        cards = Add<Slot::Card>();
        purchases = Add<Slot::Purchase>();
        AddPopups();
        currency->UpdateCoin(100);
        currency->UpdateGem(50);
        // A plain config: no foul, every prize Common, three rounds in one series.
        Config().SeriesFailPercentageConfigDataList.clear();
        Config().SeriesForceFailPercentageConfigDataList.clear();
        Config().SeriesCardPoolConfigDataList.clear();
        Config().UnlockLevel = 5;
        Config().GemEntryCost = 20;
        Config().BaseContinueWithGemCost = 10;
        Config().TotalRoundCount = 3;
        Config().EveryGuaranteeRoundCount = 100;
        SetCards({{CardId::CleanShot, 1, CardRarity::Common}});
        OwnCards({});

        auto made = std::make_unique<Manager>(random);
        manager = made.get();
        managers->Set<Slot::DezaZevor>(std::move(made));
        manager->Build();
        manager->Begin();
        manager->Register();
        added.push_back(manager);
        Listen();
        Platform::Analytics::ClearLoggedEvents();
    }

    static Data::DezaZevorConfigDataRepositoryCollection& Config() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::DezaZevorConfig>()
                    ->DataCollection();
    }
    static void SetPlayerLevel(int value) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = value;
    }
    // The card configs in use, in this order.
    static void SetCards(const std::vector<DezaZevorCardRow>& rows) {
        Data::CardConfigDataCollection& collection = *App::ConfigRepositoryContainer::Instance()
                                                          .Get<App::ConfigRepositorySlot::CardConfig>()
                                                          ->DataCollection();
        collection.CardConfigDataList.clear();
        collection.OriginalCardConfigDataList.clear();
        for (const DezaZevorCardRow& row : rows) {
            auto config = std::make_unique<Data::CardConfigData>();
            config->Id = row.Id;
            config->UnlockLevel = row.UnlockLevel;
            config->Rarity = row.Rarity;
            collection.OriginalCardConfigDataList.push_back(config->Copy());
            collection.CardConfigDataList.push_back(std::move(config));
        }
    }
    static void OwnCards(const std::vector<std::pair<CardId, int>>& stacks) {
        auto& list = App::RepositoryContainer::Instance()
                         .Get<App::RepositorySlot::Card>()
                         ->DataCollection()
                         ->CardDataList;
        list.clear();
        for (const auto& [card, count] : stacks) list.push_back(Data::CardData{card, count});
    }
    static std::vector<std::pair<CardId, int>> OwnedCards() {
        std::vector<std::pair<CardId, int>> stacks;
        for (const Data::CardData& card : App::RepositoryContainer::Instance()
                                              .Get<App::RepositorySlot::Card>()
                                              ->DataCollection()
                                              ->CardDataList)
            stacks.emplace_back(card.CardId, card.Count);
        return stacks;
    }

    // A popup of the class under `container`, hidden, as the popup manager finds it by name.
    template <typename TPopup>
    static TPopup* AddCapture(Platform::SceneObject& container, const char* name) {
        Platform::SceneObject* object = container.CreateChild(name);
        object->SetActive(false);
        auto* popup = object->AddBehaviour<TPopup>();
        popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        return popup;
    }
    // The foul and you-won popups, keeping their data; a fixture of the screens places the
    // game's own instead.
    virtual void AddDezaZevorPopups(Platform::SceneObject& container) {
        foulPopup = AddCapture<CapturePopup<Data::DezaZevorFoulPopupData>>(container, "DezaZevorFoulPopup");
        youWonPopup =
            AddCapture<CapturePopup<Data::DezaZevorYouWonPopupData>>(container, "DezaZevorYouWonPopup");
    }
    void AddPopups() {
        popups = Add<Slot::Popup>();
        popupContainer = Platform::SceneObject::Create("PopupContainer");
        errorPopup = AddCapture<CaptureErrorPopup>(*popupContainer, "ErrorPopup");
        AddDezaZevorPopups(*popupContainer);
        notEnoughGemPopup = AddCapture<CapturePopup<UI::KPopupData>>(*popupContainer, "NotEnoughGemPopup");
        blockingPopup = AddCapture<CapturePopup<UI::KPopupData>>(*popupContainer, "BlockingPopup");
        popups->SetContainer({&popupContainer->GetTransform()});
        popups->Init();
    }
    bool ShowPopup(const char* name) {
        return popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            name, std::make_shared<UI::KPopupData>(), false));
    }
    bool FoulPopupOpen() const { return popups->IsPopupOpen("DezaZevorFoulPopup"); }

    // Every event of the manager, in order, by a short name.
    void Listen() {
        auto hear = [this](Core::KEventHandler<>& event, const char* what) {
            event.Add([this, what](Core::KEventSender, const Core::KEventArgs&) { heard.push_back(what); });
        };
        hear(manager->OnDezaZevorEnterWithGemRequestSucceededEvent, "entered");
        hear(manager->OnDezaZevorEnterWithGemRequestFailedEvent, "entry failed");
        hear(manager->OnDezaZevorContinueWithGemRequestSucceededEvent, "continued");
        hear(manager->OnDezaZevorContinueWithGemRequestFailedEvent, "continue failed");
        hear(manager->OnDezaZevorGameplayStartedEvent, "run started");
        hear(manager->OnDezaZevorGameplayFinishedEvent, "run finished");
        hear(manager->OnDezaZevorRoundStartedEvent, "round started");
        hear(manager->OnDezaZevorRoundCardsShuffledEvent, "shuffled");
        hear(manager->OnDezaZevorRoundCardRevealedEvent, "revealed");
        hear(manager->OnDezaZevorRoundFinishedEvent, "round finished");
        hear(manager->OnDezaZevorRoundContinueAfterFoulEvent, "after foul");
    }
    // What was heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Starts a run and plays on until its first round has started.
    void StartRun() {
        manager->StartGame();
        Run(0.5 + FRAME);
    }
    // Shuffles and picks the current round.
    void Pick() {
        manager->RoundCardsShuffled();
        manager->SelectRoundCard();
    }
    const Data::DezaZevorGameplayRoundData& Round(std::size_t index) const {
        return manager->ActiveDezaZevorGameplayData()->RoundDataList.at(index);
    }
    std::size_t RoundsPlayed() const {
        const auto& run = manager->ActiveDezaZevorGameplayData();
        return run ? run->RoundDataList.size() : 0;
    }

    // The logged analytics events of that name.
    static std::vector<Platform::AnalyticsEvent> EventsNamed(const std::string& name) {
        std::vector<Platform::AnalyticsEvent> found;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == name) found.push_back(event);
        return found;
    }
    static Platform::AnalyticsParameter::Value ParameterOf(const Platform::AnalyticsEvent& event,
                                                           const std::string& name) {
        for (const Platform::AnalyticsParameter& parameter : event.parameters)
            if (parameter.name == name) return parameter.value;
        ADD_FAILURE() << event.name << " has no " << name;
        return std::string();
    }

    ScriptedDezaZevorRandom random;
    App::ServiceContainer* services = nullptr;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::CardManager* cards = nullptr;
    Application::Managers::PurchaseManager* purchases = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    Platform::SceneObject* popupContainer = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
    CapturePopup<Data::DezaZevorFoulPopupData>* foulPopup = nullptr;
    CapturePopup<Data::DezaZevorYouWonPopupData>* youWonPopup = nullptr;
    CapturePopup<UI::KPopupData>* notEnoughGemPopup = nullptr;
    CapturePopup<UI::KPopupData>* blockingPopup = nullptr;
    Manager* manager = nullptr;
    std::vector<std::string> heard;
};

}  // namespace Tessaly::Swishvale::Testing
