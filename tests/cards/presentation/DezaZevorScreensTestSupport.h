#pragma once

#include <memory>
#include <string>

#include "cards/DezaZevorTestSupport.h"
#include "cards/presentation/DezaZevorEntryController.h"
#include "cards/presentation/DezaZevorEntryView.h"
#include "cards/presentation/DezaZevorFoulPopup.h"
#include "cards/presentation/DezaZevorGameplayController.h"
#include "cards/presentation/DezaZevorGameplayHiddenCardItem.h"
#include "cards/presentation/DezaZevorGameplaySelectedCardItem.h"
#include "cards/presentation/DezaZevorGameplayShuffleCardItem.h"
#include "cards/presentation/DezaZevorGameplayView.h"
#include "cards/presentation/DezaZevorGiveUpPopup.h"
#include "cards/presentation/DezaZevorMenuController.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "cards/presentation/DezaZevorYouWonItem.h"
#include "cards/presentation/DezaZevorYouWonPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "services/ads/TestAdManager.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {

// The DezaZevor screen (entry and board) shown by its controller as the Cards tab shows it,
// over the DezaZevor manager of DezaZevorTest, with the game's three DezaZevor popups and an
// advert manager the test drives. Four Common cards are unlocked (CleanShot, SlowMo,
// Multiplier2x, Pistons); a run has three rounds, the third a guarantee round; no round fouls
// unless a test says so.
class DezaZevorScreensTest : public DezaZevorTest {
protected:
    using HiddenCard = Cards::DezaZevorGameplayHiddenCardItem;
    using KButton = Tessaly::UI::Controls::KButton;

    void AddDezaZevorPopups(Platform::SceneObject& container) override {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        foul = factory.PlaceView<Cards::DezaZevorFoulPopup>(container);
        giveUp = factory.PlaceView<Cards::DezaZevorGiveUpPopup>(container);
        youWon = factory.PlaceView<Cards::DezaZevorYouWonPopup>(container);
    }

    void SetUp() override {
        DezaZevorTest::SetUp();
        SetCards({{CardId::CleanShot, 1, CardRarity::Common},
                  {CardId::SlowMo, 1, CardRarity::Common},
                  {CardId::Multiplier2x, 1, CardRarity::Common},
                  {CardId::Pistons, 1, CardRarity::Common}});
        Config().EveryGuaranteeRoundCount = 3;
        ads = managers->Object().CreateChild("AdManager")->AddBehaviour<TestAdManager>();
        managers->SetSceneManagers(ads, nullptr);
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        menuView = factory.PlaceView<Cards::DezaZevorMenuView>(*engine.Scenes().ActiveScene());
        menuView->Object().SetActive(false);
    }
    void TearDown() override {
        if (menu) menu->DeInit();
        DezaZevorTest::TearDown();
    }

    // Makes the screen's controller (reading the entry price) and shows it.
    void OpenMenu() {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        menu = factory.CreateController<Cards::DezaZevorMenuController>(
            factory.CreateModel<Cards::DezaZevorMenuModel>(), menuView);
        menu->Show();
    }
    // Round `n` foul by chance (a foul row of 100 % for that round alone).
    static void FoulRound(int n) {
        Config().SeriesFailPercentageConfigDataList.push_back({n, n, 100.0f, 100.0f});
    }
    // Opens the screen, starts a run and plays on to its first round's layout.
    void StartRunToLayout() {
        if (!menu) OpenMenu();
        manager->StartGame();
        Run(0.5 + FRAME);
        Run(Cards::DezaZevorGameplayView::SHUFFLE_SECONDS + FRAME);
    }
    // From a round's start to its layout.
    void RunToLayout() { Run(Cards::DezaZevorGameplayView::SHUFFLE_SECONDS + FRAME); }

    Cards::DezaZevorGameplayView& Board() const { return *menuView->DezaZevorGameplayView(); }
    Cards::DezaZevorEntryView& Entry() const { return *menuView->DezaZevorEntryView(); }
    HiddenCard& Card(int slot) const { return *Board().References().HiddenCardItemList.at(slot - 1); }
    void Tap(int slot) { Card(slot).References().BtnCard->Click(); }
    // A KButton press and its 0.1 s delay.
    void Press(KButton* button) {
        ASSERT_NE(button, nullptr);
        button->Button()->Click();
        Run(0.2);
    }
    static bool Shown(const Platform::SceneObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static bool FaceShown(const HiddenCard& card) { return Shown(card.References().RevealedCardContainer); }
    static bool FoulFace(const HiddenCard& card) {
        return FaceShown(card) && Shown(card.References().FoulCardContainer);
    }
    static float ScaleOf(const HiddenCard& card) { return card.Object().GetTransform().LocalScale().x; }
    bool CollectShown() const { return Shown(&Board().References().BtnCollect->Object()); }
    bool IsOpen(const char* popup) const { return popups->IsPopupOpen(popup); }
    // How many calls of the cloud function were sent.
    int SentCount(const std::string& name) const {
        int count = 0;
        for (const Platform::Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == name) ++count;
        return count;
    }
    // The next gem payment (entry or continue) answered with these balances.
    void AnswerPayment(bool isSuccess, int coins, int gems) {
        AnswerNext("Success", 200, {{"IsSuccess", isSuccess}, {"Balance", {{"GO", coins}, {"GM", gems}}}});
    }

    TestAdManager* ads = nullptr;
    Cards::DezaZevorMenuView* menuView = nullptr;
    std::unique_ptr<Cards::DezaZevorMenuController> menu;
    Cards::DezaZevorFoulPopup* foul = nullptr;
    Cards::DezaZevorGiveUpPopup* giveUp = nullptr;
    Cards::DezaZevorYouWonPopup* youWon = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
