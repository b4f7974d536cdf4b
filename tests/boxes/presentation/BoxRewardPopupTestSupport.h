/*
 * Builds the scene in which the box reward popup is tested and gives the tests short calls to fill
 * it, tap through it and read it. The constructor wires a canvas, dimming area and container to
 * the popup manager; opening then goes through the popup helper, and taps press the popup's own
 * step button. Both advance the engine, so what they start has frames to play before a test reads
 * the result. The readers find parts by path in the object tree, so renaming or moving a scene
 * object breaks them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "boxes/application/data/BoxRewardData.h"
#include "boxes/presentation/BoxRewardItemUI.h"
#include "boxes/presentation/BoxRewardPopup.h"
#include "common/CardId.h"
#include "game/MatchTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {

using Data::BoxRewardData;
using Data::BoxRewardPopupDataContent;
using Data::BoxRewardType;

// Coins and gems belong to no card, but the record has a card field, so CleanShot fills it; the
// type tells the rewards apart.
inline BoxRewardData Coin(int amount) {
    return {"Coin", Common::CardId::CleanShot, BoxRewardType::Coin, amount};
}
inline BoxRewardData Gem(int amount) {
    return {"Gem", Common::CardId::CleanShot, BoxRewardType::Gem, amount};
}
// The id comes from the enum's name: Card(CardId::CleanShot, 2) is called "CleanShot" and carries
// the amount 2.
inline BoxRewardData Card(Common::CardId card, int count) {
    return {std::string(Platform::EnumName(card)), card, BoxRewardType::Card, count};
}
inline BoxRewardPopupDataContent Box(std::string id, std::vector<BoxRewardData> rewards) {
    return {std::move(id), std::move(rewards)};
}

// The match fixture's services (audio with the game's clips, shipped card configurations),
// the app managers with the popup and card managers, and a screen like the match screen's
// popup layer: a canvas, the dimming area and the popup container holding the popup.
class BoxRewardPopupTest : public Game::Testing::MatchServicesFixture {
protected:
    // Seconds per engine step. Every tick and run in this fixture uses it, so animations advance
    // in equal steps of 0.02.
    static constexpr float FRAME = 0.02f;
    using PopupManager = Application::Managers::PopupManager;

    // Runs after the base fixture's constructor, which has to provide `managers` and `engine` by
    // then. The popup is placed in the container before the manager receives that container and is
    // initialised, and the area gets its dim image before its own Init.
    BoxRewardPopupTest() {
        popups = managers->Get<App::AppManagerSlot::Popup>();

        using Screen = Tessaly::UI::Controls::ScreenBuilder;
        Platform::SceneObject* view = Platform::SceneObject::Create("PopupTestView");
        Screen::Canvas(*view, "Default", 10);
        Platform::SceneObject& area = Screen::Fill(*view, "PopupArea");
        auto* popupArea = area.AddBehaviour<Application::Managers::PopupArea>();
        Platform::Image* dim = Screen::Cover(area, {.name = "ImgOverlaySafeArea"});
        // The dimming starts off, as no popup is open yet.
        dim->Object().SetActive(false);
        popupArea->SetImgOverlaySafeArea(dim);
        Platform::SceneObject& container = Screen::Fill(*view, "PopupContainer");
        popup = Mvc::MvcFactory::Instance().PlaceView<BoxRewardPopup>(container);
        std::vector<Platform::Transform*> containers{&container.GetTransform()};
        popups->SetContainer(containers);
        popups->Init();
        popupArea->Init();
        engine.Tick(FRAME);
    }

    // As the box manager opens it; then the popup's show animation.
    void Open(const std::vector<BoxRewardPopupDataContent>& boxes) {
        Application::Helpers::PopupHelper::ShowBoxRewardPopup(boxes);
        // One frame longer than the show animation, so its end has been passed and not just
        // reached.
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    bool IsOpen() const { return popups->IsPopupOpen(Application::Helpers::PopupHelper::BOX_REWARD_POPUP); }
    void Run(double seconds) { engine.RunFor(seconds, FRAME); }
    // A tap on the popup as the pointer gives it (nothing while the step button is off), then
    // one frame.
    void Tap() {
        StepButton().Click();
        engine.Tick(FRAME);
    }
    // Taps until the popup has closed; the taps it took (at most `limit`). Waits out each
    // final view so no tap is lost.
    int TapUntilClosed(int limit = 50) {
        // `limit` ends the loop when the popup never closes. A result equal to `limit` can
        // therefore mean it is still open, which IsOpen tells.
        int taps = 0;
        while (IsOpen() && taps < limit) {
            Tap();
            ++taps;
            Run(1.0);
        }
        return taps;
    }

    // The path starts below the popup's own object and is printed when the lookup fails.
    Platform::SceneObject& Part(const std::string& path) const {
        Platform::SceneObject* part = popup->Object().FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    Platform::Button& StepButton() const { return *Part("BtnStep").Get<Platform::Button>(); }
    std::string RemainingCount() const {
        return Part("Panel/BoxContainer/RemainingRewardCountContainer/TxtRemainingRewardCount")
            .Get<Components::UI::BorderedTextUIComponent>()
            ->Text();
    }
    Platform::AnimationPlayer& BoxAnimator() const {
        return *Part("Panel/BoxContainer").Get<Platform::AnimationPlayer>();
    }
    Platform::AnimationPlayer& RewardAnimator() const {
        return *Part("Panel/RewardContainer").Get<Platform::AnimationPlayer>();
    }
    bool Active(const std::string& path) const { return Part(path).ActiveInHierarchy(); }

    // This reader and those below take the item itself, with paths starting at the item, so they
    // work for any reward item with the same children.
    static std::string Amount(const BoxRewardItemUI& item) {
        return item.Object()
            .FindChild("ImgCardFrame/AmountStrip/TxtAmount")
            ->Get<Components::UI::BorderedTextUIComponent>()
            ->Text();
    }
    static Platform::Image& Picture(const BoxRewardItemUI& item) {
        return *item.Object().FindChild("ImgCardFrame/ImgCard")->Get<Platform::Image>();
    }
    static Platform::Image& Frame(const BoxRewardItemUI& item) {
        return *item.Object().FindChild("ImgCardFrame")->Get<Platform::Image>();
    }
    static Platform::Image& Glow(const BoxRewardItemUI& item) {
        return *item.Object().FindChild("ImgCardRarityGlow")->Get<Platform::Image>();
    }
    static Platform::SceneObject& RarityContainer(const BoxRewardItemUI& item) {
        return *item.Object().FindChild("TxtRarityContainer");
    }
    static std::string RarityText(const BoxRewardItemUI& item) {
        return item.Object().FindChild("TxtRarityContainer/TxtRarity")->Get<Platform::Text>()->GetText();
    }
    // Empty slots in the list are skipped, and an item has to be active in the hierarchy to count.
    int VisibleFinalItems() const {
        int visible = 0;
        for (BoxRewardItemUI* item : popup->FinalStepBoxRewardItems())
            if (item != nullptr && item->Object().ActiveInHierarchy()) ++visible;
        return visible;
    }

    // Borrowed pointers: the fixture reads through them and deletes neither.
    PopupManager* popups = nullptr;
    BoxRewardPopup* popup = nullptr;
};

}  // namespace Tessaly::Swishvale::Lobby::Testing
