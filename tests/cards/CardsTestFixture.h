#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/launch/GameHarness.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AnalyticsTestFixture.h"

namespace Tessaly::Swishvale::Cards::Testing {

using Common::CardId;
using Common::CardRarity;
using Common::UserType;
using Data::CardData;
// Stacks or deck entries as (card, count), comparable and printable.
using Stacks = std::vector<std::pair<CardId, int>>;
using Ids = std::vector<CardId>;

inline Stacks AsStacks(const std::vector<CardData>& list) {
    Stacks stacks;
    for (const CardData& entry : list) stacks.emplace_back(entry.CardId, entry.Count);
    return stacks;
}

// One card's config as a test writes it.
struct ConfigRow {
    CardId Id;
    int UnlockLevel = 1;
    CardRarity Rarity = CardRarity::Common;
    float Duration = 10.0f;
};

// The game's init scene without a backend, over a fresh data folder: the "Card" and "Level"
// player repositories and the "ConfigCard" config loaded from the shipped defaults (no title
// data, so the test writes the configs), the two card managers built anew over them in their
// container slots, and the analytics service begun with its SDK check answered. The log is
// captured, so skip lines can be counted and the console stays quiet.
class CardsFixture : public Infrastructure::Services::Analytics::Testing::AnalyticsFixture {
protected:
    using Slot = App::AppManagerSlot;

    void SetUp() override {
        AnalyticsFixture::SetUp();
        harness.Set<App::ServiceSlot::PlayFab>(nullptr);
        // No characters, no opponent and no tasks: the card managers' skip lines for them are
        // tested (a task report is one skip line).
        harness.Set<Slot::Character>(nullptr);
        harness.Set<Slot::Opponent>(nullptr);
        harness.Set<Slot::Tasks>(nullptr);
        // Built and begun by the init scene's service container.
        harness.Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        harness.LoadInit();
        managers = &harness.Managers();
        appState = managers->Get<Slot::AppState>();
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Card>()));
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Level>()));
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Stats>()));
        App::ConfigRepositoryContainer& configs = App::ConfigRepositoryContainer::Instance();
        configs.Init();
        configs.LoadRepository(
            *configs.GetRepositoryInfo(configs.Get<App::ConfigRepositorySlot::CardConfig>()));
        ASSERT_NE(repositories.Get<App::RepositorySlot::Card>()->DataCollection(), nullptr);
        ASSERT_NE(repositories.Get<App::RepositorySlot::Level>()->DataCollection(), nullptr);
        ASSERT_NE(configs.Get<App::ConfigRepositorySlot::CardConfig>()->DataCollection(), nullptr);

        // Built anew over the repositories loaded above; the level they read is the level
        // manager's, the init scene's.
        managers->Set<Slot::Card>(std::make_unique<Application::Managers::CardManager>());
        managers->Set<Slot::Deck>(std::make_unique<Application::Managers::DeckManager>());
        cards = managers->Get<Slot::Card>();
        decks = managers->Get<Slot::Deck>();
        cards->Build();
        decks->Build();

        analytic = harness.Services().Get<App::ServiceSlot::Analytic>();
        engine.Tick(0.02f);
        Platform::Analytics::ClearLoggedEvents();

        SetLevel(1);
        SetSaved(false);
    }

    // The career card totals the statistics manager keeps.
    static int TotalCard() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Stats>()
            ->DataCollection()
            ->StatsData.CareerData.TotalCard;
    }
    static int TotalUsedCard() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Stats>()
            ->DataCollection()
            ->StatsData.CareerData.TotalUsedCard;
    }

    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    // The configs in use, in this order (and as many published copies).
    static void SetConfigs(const std::vector<ConfigRow>& rows) {
        Data::CardConfigDataCollection& collection = *App::ConfigRepositoryContainer::Instance()
                                                          .Get<App::ConfigRepositorySlot::CardConfig>()
                                                          ->DataCollection();
        collection.CardConfigDataList.clear();
        collection.OriginalCardConfigDataList.clear();
        for (const ConfigRow& row : rows) {
            auto config = std::make_unique<Data::CardConfigData>();
            config->Id = row.Id;
            config->UnlockLevel = row.UnlockLevel;
            config->Rarity = row.Rarity;
            config->Duration = row.Duration;
            collection.OriginalCardConfigDataList.push_back(config->Copy());
            collection.CardConfigDataList.push_back(std::move(config));
        }
    }
    // The owned stacks, as if loaded from the player's file.
    static void Own(const Stacks& stacks) {
        std::vector<CardData>& list = App::RepositoryContainer::Instance()
                                          .Get<App::RepositorySlot::Card>()
                                          ->DataCollection()
                                          ->CardDataList;
        list.clear();
        for (const auto& [card, count] : stacks) list.push_back(CardData{card, count});
    }
    static Stacks Owned() {
        return AsStacks(App::RepositoryContainer::Instance()
                            .Get<App::RepositorySlot::Card>()
                            ->DataCollection()
                            ->CardDataList);
    }
    // Whether "Card" was saved since SetSaved(false).
    static bool Saved() {
        return App::RepositoryContainer::Instance().Get<App::RepositorySlot::Card>()->IsDirty();
    }
    static void SetSaved(bool saved) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Card>()->SetIsDirty(saved);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Platform::AnalyticsEvent& event : Events()) names.push_back(event.name);
        return names;
    }
    // The event's parameters without the two common ones.
    Infrastructure::Services::Analytics::Testing::Params Parameters(std::size_t index) const {
        const Infrastructure::Services::Analytics::FirebaseAnalyticModule& module =
            *analytic->FirebaseAnalyticModule();
        return OwnParameters(Events().at(index), module.PlayerId(), module.SessionId());
    }

    Platform::LogCapture log;
    Swishvale::Testing::GameHarness harness{engine};
    App::AppManagerContainer* managers = nullptr;
    App::AppStateManager* appState = nullptr;
    Application::Managers::CardManager* cards = nullptr;
    Application::Managers::DeckManager* decks = nullptr;
    Infrastructure::Services::Analytics::AnalyticService* analytic = nullptr;
};

}  // namespace Tessaly::Swishvale::Cards::Testing
