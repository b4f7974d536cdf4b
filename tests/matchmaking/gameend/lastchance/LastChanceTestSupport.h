#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/CapturePopup.h"
#include "services/ads/TestAdManager.h"
#include "../normal/GameEndScreenTestSupport.h"
#include "app/ConfigRepositoryContainer.h"
#include "backend/data/PlayFabDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "game/application/GameManagerContainer.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUI.h"
#include "platform/widgets/Text.h"
#include "services/application/ads/AdManager.h"
#include "ui/popups/KPopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/NotEnoughGemPopupData.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {

using Swishvale::Testing::TestAdManager;

// Keeps the record it was last shown with.
using CaptureGemPopup = Swishvale::Testing::CapturePopup<Common::Presentation::NotEnoughGemPopupData>;

// The match-end screen from its own template inside a running match on court "T", with the
// test's advert manager in the Ad slot, the popup manager with a not-enough-gems popup, and
// a won match whose reply named the box but found every slot taken.
class LastChanceFixture : public GameEndScreenFixture {
protected:
    LastChanceFixture() {
        ads = managers->Object().CreateChild("AdManager")->AddBehaviour<TestAdManager>();
        managers->SetSceneManagers(ads, appState);
        popups = Add<Slot::Popup>();
        Platform::SceneObject* holder = Platform::SceneObject::Create("PopupContainer");
        Platform::SceneObject* object =
            holder->CreateChild(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP);
        object->SetActive(false);
        gemPopup = object->AddBehaviour<CaptureGemPopup>();
        gemPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        popups->SetContainer(std::vector<Platform::Transform*>{&holder->GetTransform()});
        popups->Init();
        match = Game::Testing::LaunchMatch();
        engine.Tick(FRAME);
    }
    ~LastChanceFixture() override {
        if (screen) screen->DeInit();
        if (match != nullptr) match->DeInit();
        App::ConfigRepositoryContainer::Instance().Init();  // edited configs stay with the test
    }

    static Data::BoxConfigDataCollection& BoxConfig() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection();
    }
    static Data::TimedBoxConfigData& TimedBox(const std::string& id) {
        for (Data::TimedBoxConfigData& box : BoxConfig().TimedBoxConfigDataList)
            if (box.Id == id) return box;
        throw std::logic_error("no shipped box " + id);
    }

    // The screen for a won match whose reply named `boxId` without a slot, shown (its
    // sequence left to run) with the offer not shown yet.
    void ShowScreen(const std::string& boxId) {
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        gameEnd = factory.PlaceView<GameEndView>(*engine.Scenes().ActiveScene());
        ASSERT_NE(gameEnd, nullptr);
        gameEnd->Object().SetActive(false);
        auto model = factory.CreateModel<GameEndModel>();
        Data::GameplayModeConfigData mode;
        mode.CourtId = "T";
        mode.MatchType = Common::MatchType::NormalMode;
        model->GameplayModeConfigData = mode;
        model->GameStatsData = &stats;
        model->PlayerProfileData = &playerProfile;
        model->OpponentProfileData = &opponent;
        model->PlayerLevelData = &level;
        model->PlayerScore = &playerScore;
        model->OpponentScore = &opponentScore;
        screen = factory.CreateController<GameEndController>(model, gameEnd);
        screen->Show();
        Reply(true, false, boxId, "");
        offer = gameEnd->LastChanceUI();
        ASSERT_NE(offer, nullptr);
    }
    // The offer as the controller brings it (the box area's open-now button).
    void ShowOffer() {
        screen->OnBoxAreaBtnOpenNowClicked();
        engine.Tick(FRAME);
        ASSERT_TRUE(offer->Visible());
    }
    const GameEndLastChanceUI::SceneReferences& Offer() const { return offer->References(); }
    std::string Progress() const { return Offer().TxtRequiredAdInfo->GetText(); }
    // Presses the advert button and lets the advert close as `rewarded` says.
    void WatchAdvert(bool rewarded = true) {
        Press(Offer().BtnOpenWithAd);
        EXPECT_TRUE(offer->IsWaitingResponse()) << "the overlay is on while the advert shows";
        ads->rewarded = rewarded;
        ads->Close();
        engine.Tick(FRAME);
    }
    int Watched() const { return boxes->WatchedAdCountForSlotFullBox(); }

    TestAdManager* ads = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    CaptureGemPopup* gemPopup = nullptr;
    Game::GameManagerContainer* match = nullptr;
    Data::OpponentInfo opponent;
    GameEndView* gameEnd = nullptr;
    GameEndLastChanceUI* offer = nullptr;
    std::unique_ptr<GameEndController> screen;
};

}  // namespace Tessaly::Swishvale::Matchmaking::Testing
