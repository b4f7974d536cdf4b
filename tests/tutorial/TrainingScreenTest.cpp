// The training screen: the assist button's look and switch, and the quit popup from the in-play
// menu (opened once however often quit is pressed, Stay leaving training as it was).

#include <gtest/gtest.h>

#include "TrainingTestSupport.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "tutorial/presentation/training/QuitTrainingPopup.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Tutorial::Testing {
namespace {

// Each test starts from the freshly loaded training scene of the base fixture. The helpers here
// reach the assist button and the quit popup through the object tree by child name, so a renamed
// child makes them fail.
class TrainingScreenTest : public TrainingSceneTest {
protected:
    // The wait runs 0.05 s past CLICK_DELAY, so a click handled only after that delay has taken
    // effect before the caller checks. A failed ASSERT returns from Press alone; the calling test
    // goes on.
    void Press(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Button()->Click();
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + 0.05, FRAME);
    }
    // True only when both children agree, "Normal" off and "Disable" on; a button showing both or
    // neither counts as not disabled.
    static bool DisabledLook() {
        Platform::SceneObject& button = Screen().BtnHelper()->Object();
        return !button.FindChild("Normal")->ActiveSelf() && button.FindChild("Disable")->ActiveSelf();
    }
    // Looked up anew on each call, and null when the object or its component is missing.
    // PopupButton uses the result unchecked, so a test asserts on it first.
    QuitTrainingPopup* Popup() {
        Platform::SceneObject* object =
            Screen().Object().FindChild("PopupCanvas/PopupContainer/QuitTrainingPopup");
        return object != nullptr ? object->Get<QuitTrainingPopup>() : nullptr;
    }
    UI::Controls::KButton* PopupButton(const char* name) {
        Platform::SceneObject* panel = Popup()->Object().FindChild("Panel");
        Platform::SceneObject* object = panel != nullptr ? panel->FindChild(name) : nullptr;
        return object != nullptr ? object->Get<UI::Controls::KButton>() : nullptr;
    }
};

TEST_F(TrainingScreenTest, TheAssistButtonSwitchesTheSnapAndItsLookWithItsSoundAlsoWithoutABall) {
    EXPECT_TRUE(Ball().AllowSnap());
    EXPECT_FALSE(DisabledLook());
    // During the introduction: no ball yet.
    ASSERT_TRUE(Ball().BallDataList().empty());
    Press(Screen().BtnHelper());
    EXPECT_FALSE(Ball().AllowSnap());
    EXPECT_TRUE(DisabledLook());
    EXPECT_EQ(PlayedCount(TrainingView::BUTTON_CLIP), 1);
    // back() on an empty list is undefined, hence the ASSERT.
    ASSERT_FALSE(HapticsPlayed().empty());
    EXPECT_EQ(HapticsPlayed().back(), Platform::Haptics::Preset::SoftImpact);
    Press(Screen().BtnHelper());
    EXPECT_TRUE(Ball().AllowSnap());
    EXPECT_FALSE(DisabledLook());
    EXPECT_EQ(PlayedCount(TrainingView::BUTTON_CLIP), 2);
}

TEST_F(TrainingScreenTest, QuitTwiceOpensOnePopupAndStayLeavesTrainingAsItWas) {
    ToFirstShot();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->Visible());
    // No frame runs between the two calls, so the second arrives before the popup has had a frame
    // to show.
    Screen().BtnQuitClicked();
    Screen().BtnQuitClicked();
    Frames(2);
    EXPECT_TRUE(Popup()->Visible());
    EXPECT_EQ(managers->Get<App::AppManagerSlot::Popup>()->OpenedPopups().size(), 1u);
    EXPECT_EQ(State().GamePauseMenuState(), Game::GamePauseMenuState::Enabled);

    // A press on the open popup's overlay starts no drag.
    const int shots = Ball().PlayerTotalShotCount();
    Shot({40.0f, -150.0f});
    EXPECT_EQ(Ball().PlayerTotalShotCount(), shots);

    Press(PopupButton("Btn_QuitTrainingPopup_Stay"));
    // Half a second at 1/60 s a frame for the popup to close.
    Frames(30);
    EXPECT_FALSE(Popup()->Visible());
    EXPECT_EQ(State().GamePauseMenuState(), Game::GamePauseMenuState::Disabled);
    EXPECT_EQ(State().State(), Game::GameState::Playing);
    // The same pull that counted nothing under the popup now counts one shot, so the open popup
    // was what held it back.
    Shot({40.0f, -150.0f});
    EXPECT_EQ(Ball().PlayerTotalShotCount(), shots + 1) << "the cycle runs on";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial::Testing
