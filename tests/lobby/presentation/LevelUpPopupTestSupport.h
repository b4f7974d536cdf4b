#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "common/CardId.h"
#include "game/MatchTestSupport.h"
#include "game/presentation/GameView.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/presentation/levelup/LevelUpPopup.h"
#include "lobby/presentation/levelup/LevelUpPopupCardItem.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "matchmaking/presentation/gameend/LevelUpPopupData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {

// The match services and app managers of a match (shipped configs, the player's files of a
// fresh data folder at level 3), the match screen "GameView" placed from its own template
// with its popup containers registered as its show registers them, and the level-up popup
// found in them. At level 3 the court "2" opens, the gem reward is 5, and, with FreeZone
// moved down to level 3 for these tests, two cards unlock: Gravity (rare) and FreeZone (epic).
class LevelUpPopupFixture : public Game::Testing::MatchServicesFixture {
protected:
    static constexpr float FRAME = 0.02f;
    static constexpr const char* NAME = Matchmaking::GameEndView::LEVEL_UP_POPUP;
    using PopupManager = Application::Managers::PopupManager;

    LevelUpPopupFixture() {
        popups = managers->Get<App::AppManagerSlot::Popup>();
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        SetLevel(3);
        for (auto& config : App::ConfigRepositoryContainer::Instance()
                                .Get<App::ConfigRepositorySlot::CardConfig>()
                                ->DataCollection()
                                ->CardConfigDataList)
            if (config->Id == Common::CardId::FreeZone) config->UnlockLevel = 3;
        engine.Tick(FRAME);
    }
    ~LevelUpPopupFixture() override {
        App::ConfigRepositoryContainer::Instance().Init();  // the edited card config stays here
    }

    // The match screen, with `extraPopups` placed in its popup container before the
    // registration (each a popup of type T, hidden).
    template <typename T = void>
    void PlaceMatchScreen(const std::vector<std::string>& extraPopups = {}) {
        gameView = Mvc::MvcFactory::Instance().PlaceView<Game::GameView>(*engine.Scenes().ActiveScene());
        ASSERT_NE(gameView, nullptr);
        Platform::SceneObject* containerObject = gameView->Object().FindChild("PopupCanvas/PopupContainer");
        ASSERT_NE(containerObject, nullptr);
        Platform::SceneObject& container = *containerObject;
        if constexpr (!std::is_void_v<T>) {
            for (const std::string& name : extraPopups) {
                Platform::SceneObject* object = container.CreateChild(name);
                object->SetActive(false);
                T* extra = object->AddBehaviour<T>();
                extra->SetAnimEventHandler(object->AddBehaviour<Tessaly::UI::KPopupAnimEventHandler>());
            }
        }
        // As the match screen's show registers them.
        popups->SetContainer(std::vector<Platform::Transform*>{&container.GetTransform()});
        popups->Init();
        if (Platform::SceneObject* area = gameView->Object().FindChild("PopupCanvas/PopupArea"))
            if (auto* popupArea = area->Get<Application::Managers::PopupArea>()) popupArea->Init();
        Platform::SceneObject* object = container.FindChild(NAME);
        ASSERT_NE(object, nullptr) << "the match screen holds the level-up popup";
        popup = object->Get<LevelUpPopup>();
        ASSERT_NE(popup, nullptr);
        engine.Tick(FRAME);
    }

    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }

    // The match-end screen's request: these pages, and a callback that counts its runs.
    std::shared_ptr<Matchmaking::LevelUpPopupData> Request(const Matchmaking::LevelUpPopupPanels& panels) {
        auto data = std::make_shared<Matchmaking::LevelUpPopupData>();
        static_cast<Matchmaking::LevelUpPopupPanels&>(*data) = panels;
        data->LevelUpPopupContentsFinishedCallback = [this] { ++finished; };
        return data;
    }
    // As the match-end screen opens it (history on), then the popup's show animation.
    void Open(const Matchmaking::LevelUpPopupPanels& panels) {
        Application::Helpers::PopupHelper::ShowOrAddToQueue(
            PopupManager::CreatePopupConfigData(NAME, Request(panels), true));
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    bool IsOpen() const { return popups->IsPopupOpen(NAME); }
    void Run(double seconds) { engine.RunFor(seconds, FRAME); }
    // A press on the claim button and its click delay.
    void Claim() {
        Tessaly::UI::Controls::KButton* claim = Part("Panel/BtnClaim").Get<Tessaly::UI::Controls::KButton>();
        ASSERT_NE(claim, nullptr);
        ASSERT_TRUE(claim->Object().ActiveInHierarchy());
        claim->Button()->Click();
        Run(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME);
    }

    Platform::SceneObject& Part(const std::string& path) const {
        Platform::SceneObject* part = popup->Object().FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    std::string Text(const std::string& path) const {
        return Part(path).Get<Components::UI::BorderedTextUIComponent>()->Text();
    }
    // The names of the page containers switched on.
    std::vector<std::string> ShownPages() const {
        std::vector<std::string> shown;
        for (const char* page : {"CardContainer", "CourtContainer", "SeasonPassContainer", "BoxSlotContainer",
                                 "GemRewardContainer", "CharacterCardPackRewardContainer"})
            if (Part(std::string("Panel/") + page).ActiveSelf()) shown.emplace_back(page);
        return shown;
    }
    // The live card items under the card row (those waiting for destruction left out).
    std::vector<LevelUpPopupCardItem*> RowItems() const {
        std::vector<LevelUpPopupCardItem*> items;
        for (const auto& child : Part("Panel/CardContainer/CardRewardContainer").Children())
            if (auto* item = child->Get<LevelUpPopupCardItem>();
                item != nullptr && !child->IsPendingDestroy())
                items.push_back(item);
        return items;
    }

    PopupManager* popups = nullptr;
    Game::GameView* gameView = nullptr;
    LevelUpPopup* popup = nullptr;
    int finished = 0;
};

}  // namespace Tessaly::Swishvale::Lobby::Testing
