#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boxes/manager/BoxManagerTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/GameStatsModule.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/DailyPassPopupData.h"
#include "passes/presentation/DailyPassPopup.h"
#include "passes/presentation/DailyPassPopupItem.h"
#include "passes/presentation/DailyPassesTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {

// The box manager's fixture (reward, card and popup managers on the local backend) with the
// level and stats managers, a match's container holding its statistics, the daily passes
// World Tour (tiers 3, 3, 5 paying 20 gems, 100 coins, 20 gems) and Casino Royale (tiers 5, 10
// paying 50 coins each) in that order, and "DailyPassPopup" in the popup container.
class DailyPassPopupTest : public BoxManagerTest {
protected:
    using DailyPassType = Data::DailyPassType;
    using DailyPassState = Data::DailyPassState;

    void SetUp() override {
        BoxManagerTest::SetUp();
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        match =
            Platform::SceneObject::Create("GameManagerContainer")->AddBehaviour<Game::GameManagerContainer>();
        match->Init();
        passes = BeginDailyPasses(*managers,
                                  Platform::Json::array({RewardingPass("WorldTour", {3, 3, 5}, 20, 100),
                                                         RewardingPass("CasinoRoyale", {5, 10}, 0, 50)}));
        Platform::SceneObject* container = errorPopup->Object().Parent();
        popup = Mvc::MvcFactory::Instance().PlaceView<Passes::DailyPassPopup>(*container);
        ASSERT_NE(popup, nullptr);
        Popups().SetContainer({&container->GetTransform()});
        Popups().Init();
    }
    void TearDown() override {
        if (match != nullptr) match->DeInit();
        BoxManagerTest::TearDown();
    }

    Application::Managers::PopupManager& Popups() { return *managers->Get<App::AppManagerSlot::Popup>(); }
    void SetState(DailyPassType type, DailyPassState state) {
        passes->GetDailyPassUserData(type)->State = state;
    }

    // A match: the snapshot of the active passes at its start, then its progress with
    // `usedCards` power-up cards played.
    void PlayMatch(int usedCards) {
        passes->CacheTierUserDataBeforeTheMatch();
        passes->CacheTierConfigDataBeforeTheMatch();
        if (auto* stats = Game::GameManagerContainer::FindModule<Game::GameModuleSlot::GameStats>())
            stats->GameStats().UsedCardCount = usedCards;
        passes->DistributeGameData(usedCards);
    }
    // The popup shown by the popup manager as the match-end screen asks for it.
    void Open() {
        Popups().Show(Application::Managers::PopupManager::CreatePopupConfigData(
            Passes::DailyPassPopup::POPUP_NAME, std::make_shared<Data::DailyPassPopupData>(), true));
    }
    // Presses a KButton and runs past its click delay.
    void Press(Tessaly::UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Button()->Click();
        Run(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME);
    }
    static bool Shown(const Tessaly::UI::Controls::KButton* button) {
        return button != nullptr && button->Object().ActiveInHierarchy();
    }
    static std::string TextOf(Components::UI::BorderedTextUIComponent* text) {
        return text != nullptr ? text->Text() : "<none>";
    }
    std::vector<bool> Claimed(DailyPassType type) {
        std::vector<bool> claimed;
        for (const auto& tier : passes->GetDailyPassUserData(type)->TierUserDataList)
            claimed.push_back(tier.IsRewardClaimed);
        return claimed;
    }

    Game::GameManagerContainer* match = nullptr;
    Application::Managers::DailyPassManager* passes = nullptr;
    Passes::DailyPassPopup* popup = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
