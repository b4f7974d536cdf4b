/*
 * Gives the card selection tests a fixture that places the real menu on a running scene and lets
 * them drive it without a pointer. The constructor loads the player and config data, sets up the
 * managers and makes a hidden view with its controller. A test then writes unlock levels, player
 * level and owned stacks straight into the shared repositories, and does so before Show, which
 * opens the menu on a new model. After that it clicks cells, lets the engine run and reads the
 * results back from the view, the controller, the repositories and the haptic history.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppSceneName.h"
#include "app/RepositoryContainer.h"
#include "app/TransitionView.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "cards/presentation/CardSelectionMenuController.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuView.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "matchmaking/presentation/SearchScreenTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/haptics/Haptics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Cards::Testing {

using Common::CardId;
using Matchmaking::Testing::FRAME;
using Stacks = std::vector<std::pair<CardId, int>>;
using Ids = std::vector<CardId>;

// One card and the level it unlocks at, as a test writes its config.
struct UnlockRow {
    CardId Id;
    // A row that names only its card is open from level 1.
    int UnlockLevel = 1;
};

// The card selection placed on a running scene with the app's transition, its controller made
// as the matchmaking menu makes it, over the card, deck, level and statistics managers and the
// "Card", "Level" and "Stats" player files of a fresh data folder (the configs written by the
// test). The timer, haptic and audio services are the game's own.
class CardSelectionFixture : public Matchmaking::Testing::SearchScreenFixture {
protected:
    CardSelectionFixture() {
        HoldPacks();
        // The setters below write through the collections of these repositories, so they are
        // loaded here, ahead of the managers too.
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        for (auto* info : {players.GetRepositoryInfo(players.Get<App::RepositorySlot::Card>()),
                           players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()),
                           players.GetRepositoryInfo(players.Get<App::RepositorySlot::Stats>())})
            players.LoadRepository(*info);
        App::ConfigRepositoryContainer& configs = App::ConfigRepositoryContainer::Instance();
        configs.LoadRepository(
            *configs.GetRepositoryInfo(configs.Get<App::ConfigRepositorySlot::CardConfig>()));
        // The container takes ownership of each manager. All four are in place before the first
        // Build, so a manager that looks up another one finds it.
        managers->Set<Slot::Card>(std::make_unique<Application::Managers::CardManager>());
        managers->Set<Slot::Deck>(std::make_unique<Application::Managers::DeckManager>());
        managers->Set<Slot::Stats>(std::make_unique<Application::Managers::StatsManager>());
        managers->Set<Slot::Level>(std::make_unique<Application::Managers::LevelManager>());
        managers->Get<Slot::Card>()->Build();
        managers->Get<Slot::Deck>()->Build();
        SetPlayNormalModeComplete(true);
        // The match the selection starts: a normal one on court "T".
        Data::GameplayModeConfigData mode;
        mode.CourtId = "T";
        mode.MatchType = Common::MatchType::NormalMode;
        appState->OnStartMatchmaking(mode);

        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<CardSelectionMenuView>(scene);
        // Switched off before the first tick, so that frame runs with the selection closed, as it
        // should be until a test calls Show.
        view->Object().SetActive(false);
        engine.Tick(FRAME);
        // The model given here is only a placeholder: Show replaces it through SetModel.
        controller = factory.CreateController<CardSelectionMenuController>(
            factory.CreateModel<CardSelectionMenuModel>(), view);
        // Drops whatever was played during the set-up, so a test's haptic count starts at zero.
        Platform::Haptics::ClearHistory();
    }

    // Changes the loaded data directly, without going through LevelManager. The tests set it
    // before Show, so the grid is made for the new level.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    static void SetTotalMatchCount(int count) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Stats>()
            ->DataCollection()
            ->StatsData.CareerData.TotalMatchCount = count;
    }
    static void SetConfigs(const std::vector<UnlockRow>& rows) {
        Data::CardConfigDataCollection& collection = *App::ConfigRepositoryContainer::Instance()
                                                          .Get<App::ConfigRepositorySlot::CardConfig>()
                                                          ->DataCollection();
        // Both lists are emptied first, so the rows replace the config instead of adding to it.
        collection.CardConfigDataList.clear();
        collection.OriginalCardConfigDataList.clear();
        for (const UnlockRow& row : rows) {
            auto config = std::make_unique<Data::CardConfigData>();
            config->Id = row.Id;
            config->UnlockLevel = row.UnlockLevel;
            // The copy has to be made before the move on the next line, which leaves config empty.
            collection.OriginalCardConfigDataList.push_back(config->Copy());
            collection.CardConfigDataList.push_back(std::move(config));
        }
    }
    // Replaces all stacks. A count of 0 is kept as a stack with no copies, which is not the same
    // as leaving the card out.
    static void Own(const Stacks& stacks) {
        std::vector<Data::CardData>& list = App::RepositoryContainer::Instance()
                                                .Get<App::RepositorySlot::Card>()
                                                ->DataCollection()
                                                ->CardDataList;
        list.clear();
        for (const auto& [card, count] : stacks) list.push_back(Data::CardData{card, count});
    }
    // Keeps the repository's order, so a comparison with expected stacks checks the order as well
    // as the counts.
    static Stacks Owned() {
        Stacks stacks;
        for (const Data::CardData& stack : App::RepositoryContainer::Instance()
                                               .Get<App::RepositorySlot::Card>()
                                               ->DataCollection()
                                               ->CardDataList)
            stacks.emplace_back(stack.CardId, stack.Count);
        return stacks;
    }
    // Reads the deck from the manager, not from the selection, so it shows what was really built.
    Stacks PlayerDeck() const {
        Stacks stacks;
        for (const Data::CardData& card : managers->Get<Slot::Deck>()->GetDeck(Common::UserType::Player))
            stacks.emplace_back(card.CardId, card.Count);
        return stacks;
    }

    void Show() {
        // Each showing gets its own model, so nothing written to the last one carries over. It has
        // no opponent character data; a test that needs some sets a model itself.
        auto model = std::make_shared<CardSelectionMenuModel>();
        model->OpponentName = "Mika";
        model->OpponentLevel = 4;
        model->OpponentWinStreak = 2;
        model->OpponentShotCount1PointRatio = 66.6f;
        model->OpponentShotCount2PointRatio = 40.0f;
        model->OpponentShotCount3PointRatio = 12.4f;
        controller->SetModel(model);
        controller->Show();
    }

    CardSelectionMenuInventoryItemSlotContainerUI& Inventory() const { return *view->InventoryContainer(); }
    // The grid's cell of that card, by its object name.
    CardSelectionMenuInventoryItemSlot* Cell(CardId id) const {
        // Finds a cell only while one with that name hangs under the grid's container, so the
        // tests call it after Show; otherwise the result is null.
        Platform::SceneObject* object =
            Inventory().CardContainer()->FindChild(CardSelectionMenuInventoryItemSlot::ObjectName(id));
        return object != nullptr ? object->Get<CardSelectionMenuInventoryItemSlot>() : nullptr;
    }
    Ids GridOrder() const {
        Ids ids;
        // Follows the container's own slot list, not the order of the scene's children.
        for (const CardSelectionMenuInventoryItemSlot* slot : Inventory().InventoryCardSlotList())
            ids.push_back(slot->Data()->CardConfigData.Id);
        return ids;
    }
    void Click(CardId id) {
        CardSelectionMenuInventoryItemSlot* cell = Cell(id);
        // A fatal gtest check returns from this function only: the test is marked as failed but
        // carries on after the Click.
        ASSERT_NE(cell, nullptr) << "no cell for card " << static_cast<int>(id);
        // Calls the handler directly, with no pointer or button in between, so Disabled and Locked
        // cells receive the click too and must refuse it themselves.
        cell->OnBtnCardClicked();
    }
    // The SoftImpact presets played since the last ClearHistory.
    static int SoftImpacts() {
        const auto& history = Platform::Haptics::History();
        // Other presets in the history are left out of the count.
        return static_cast<int>(std::count_if(history.begin(), history.end(), [](const auto& played) {
            return played.preset == Platform::Haptics::Preset::SoftImpact;
        }));
    }
    std::string TimerText() const { return view->References().TxtTimer->Text(); }
    // The match scene's pack loads asked for: each begins with the match's group.
    int GameLoads() const { return resources->LoadsOf("Game"); }

    // Not owned here: the view's object belongs to the scene it was placed on.
    CardSelectionMenuView* view = nullptr;
    // Owned by the fixture. Members of a derived class are destroyed before its base, so the
    // controller goes while the base fixture's members still exist.
    std::unique_ptr<CardSelectionMenuController> controller;
};

}  // namespace Tessaly::Swishvale::Cards::Testing
