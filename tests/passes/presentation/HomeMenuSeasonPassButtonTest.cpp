// The home season pass button's looks over the season pass manager: locked below the unlock
// level and until its one-time unlock animation has played, waiting while the pass is not
// initialised, the season's info with the timer only while it runs, and the countdown on the
// one-second tick.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "framework/core/KMono.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "passes/presentation/HomeMenuSeasonPassButtonController.h"
#include "passes/presentation/HomeMenuSeasonPassButtonModel.h"
#include "passes/presentation/HomeMenuSeasonPassButtonView.h"
#include "passes/presentation/SeasonPassPopupsTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Passes::HomeMenuSeasonPassButtonController;
using Passes::HomeMenuSeasonPassButtonModel;
using Passes::HomeMenuSeasonPassButtonView;

// Seconds to wait for the unlock animation; the test below adds a margin of 0.2 s.
constexpr float UNLOCK_LENGTH = 0.8f;

// Counts an object as hidden when it is null or when a parent is inactive, not just when it is
// switched off itself.
bool Shown(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}
std::string TextOf(const Platform::Text* text) {
    return text != nullptr ? text->GetText() : "<none>";
}
// Turns a 0 to 1 channel into 0 to 255. Rounding matters: 0x28 is 40, and 40/255 as a float may
// multiply back to slightly under 40, which a plain cast would cut to 39.
int Byte(float channel) {
    return static_cast<int>(std::lround(channel * 255.0f));
}

// Prepares a placed but inactive view and leaves the controller to ShowButton, so that a test can
// first set the player's level, the menu state and the season that the button reads when shown.
class HomeMenuSeasonPassButtonTest : public SeasonPassPopupsFixture {
protected:
    void SetUp() override {
        SeasonPassPopupsFixture::SetUp();
        Platform::SceneObject::Create("KMono")->AddBehaviour<Core::KMono>();
        Platform::SceneObject* root = Platform::SceneObject::Create("HomeMenuView");
        view = Mvc::MvcFactory::Instance().PlaceView<HomeMenuSeasonPassButtonView>(*root);
        ASSERT_NE(view, nullptr);
        view->Object().SetActive(false);
    }

    // Call it after StartSeason: the model takes the season's user data at this moment, and null
    // when there is no season manager. A second call replaces the previous controller.
    void ShowButton() {
        auto model = std::make_shared<HomeMenuSeasonPassButtonModel>();
        model->SeasonPassUserData = season != nullptr ? season->SeasonPassUserData() : nullptr;
        controller =
            Mvc::MvcFactory::Instance().CreateController<HomeMenuSeasonPassButtonController>(model, view);
        controller->Show();
    }

    // The part the lock darkens: every image "#281779" and every caption shaded, or every
    // image white and no caption shaded.
    void ExpectLockedLook(bool locked) {
        Platform::SceneObject* part = view->References().LockedStateContainer;
        ASSERT_NE(part, nullptr);
        const auto images = part->GetAllInChildren<Platform::Image>(true);
        // Without this check an empty list would skip the loop and pass; the gradients below are
        // guarded the same way. A failed ASSERT here leaves this helper, not the calling test.
        ASSERT_FALSE(images.empty());
        for (const Platform::Image* image : images) {
            const Platform::Color c = image->GetColor();
            if (locked)
                EXPECT_EQ((std::array{Byte(c.r), Byte(c.g), Byte(c.b)}), (std::array{0x28, 0x17, 0x79}))
                    << image->Object().Name();
            else
                EXPECT_EQ((std::array{Byte(c.r), Byte(c.g), Byte(c.b)}), (std::array{255, 255, 255}))
                    << image->Object().Name();
        }
        const auto gradients = part->GetAllInChildren<Platform::TextGradient>(true);
        ASSERT_FALSE(gradients.empty());
        for (const Platform::TextGradient* gradient : gradients) EXPECT_EQ(gradient->GradientOn(), locked);
        // The lock button and the lock info go with the dark look, so this helper does not fit the
        // waiting state, where the button is shown without the info.
        EXPECT_EQ(Shown(&view->References().BtnLocked->Object()), locked);
        EXPECT_EQ(Shown(view->References().LockInfoContainer), locked);
    }

    HomeMenuSeasonPassButtonView* view = nullptr;
    std::unique_ptr<HomeMenuSeasonPassButtonController> controller;
};

TEST_F(HomeMenuSeasonPassButtonTest, BelowTheUnlockLevelTheButtonStaysLockedAndPlaysNoUnlock) {
    SetPlayerLevel(UNLOCK_LEVEL - 1);
    StartSeason();
    ShowButton();
    ExpectLockedLook(true);
    const auto& r = view->References();
    EXPECT_FALSE(Shown(r.InfoContainer));
    EXPECT_FALSE(Shown(r.ClaimBadge));
    EXPECT_FALSE(r.BtnSeasonPass->Button()->IsInteractable());
    EXPECT_EQ(TextOf(r.TxtRequiredLevel), "3");
    // Longer than the 0.3 s by which an unlocked button has recorded its unlock in the next test.
    // The entry must stay unplayed, so that the animation is still to come once the level is
    // reached.
    Run(1.0);
    EXPECT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton));
    ExpectLockedLook(true);
}

TEST_F(HomeMenuSeasonPassButtonTest, TheFirstUnlockedShowPlaysTheUnlockOnceAndOpensTheButtonAtItsEnd) {
    ASSERT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton))
        << "the shipped menu state";
    StartSeason();
    ShowButton();
    // The level is high enough here, yet the look starts locked, because the animation has to open
    // it.
    ExpectLockedLook(true);
    Run(0.1);
    EXPECT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton))
        << "0.2 s after the show";
    // Now 0.3 s after the show. The flag is saved when the animation starts, at about 0.2 s, not
    // when it ends, so the button still looks locked while the flag already says played.
    Run(0.2);
    EXPECT_TRUE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton));
    ExpectLockedLook(true);  // until the animation ends
    // Reaches 1.3 s; an animation begun at 0.2 s and lasting 0.8 s is over at 1.0 s.
    Run(UNLOCK_LENGTH + 0.2f);
    ExpectLockedLook(false);
    const auto& r = view->References();
    EXPECT_TRUE(Shown(r.InfoContainer));
    EXPECT_TRUE(Shown(r.TimerContainer));
    EXPECT_TRUE(Shown(r.ClaimBadge)) << "tier 1 waits to be claimed";
    EXPECT_TRUE(r.BtnSeasonPass->Button()->IsInteractable());
    EXPECT_EQ(TextOf(r.TxtSeasonName), "SEASON 7");
    // The season stands in tier 2 at 40 of 100, with tier 1 complete but unclaimed, which is why
    // the badge shows.
    EXPECT_EQ(TextOf(r.TxtTier), "2");
    EXPECT_EQ(TextOf(r.TxtProgress), "40/100");
    EXPECT_FLOAT_EQ(r.ProgressSlider->Value(), 40.0f);
    EXPECT_FLOAT_EQ(r.ProgressSlider->MaxValue(), 100.0f);

    // The next show is unlocked at once.
    controller->Hide();
    // No frames run between this show and the check, so the open look has to be there immediately,
    // without a second animation.
    controller->Show();
    ExpectLockedLook(false);
}

TEST_F(HomeMenuSeasonPassButtonTest, WhileThePassWaitsForItsDataTheButtonShowsTheWaitingIndicator) {
    // With the unlock already recorded, a locked button can come only from the missing data, not
    // from the pending animation.
    menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton);
    StartSeason();
    // As while the manager waits for the reply that follows the season's end.
    season->IsSeasonPassInitialized = false;
    ShowButton();
    const auto& r = view->References();
    EXPECT_TRUE(Shown(r.WaitingIndicator));
    EXPECT_TRUE(Shown(&r.BtnLocked->Object()));
    EXPECT_FALSE(Shown(r.InfoContainer));
    // Lock info belongs to the level lock; here the player has the level and just waits for data.
    EXPECT_FALSE(Shown(r.LockInfoContainer));
    EXPECT_FALSE(r.BtnSeasonPass->Button()->IsInteractable());
}

TEST_F(HomeMenuSeasonPassButtonTest, TheCountdownTicksWhileTheSeasonRunsAndTheTimerHidesInTheClaimOnlyTime) {
    menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton);
    StartSeason();
    ShowButton();
    const auto& r = view->References();
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "1h ");
    // Moving the clock does not redraw the text; the 1.1 s of frames after it gives the one-second
    // tick time to fire.
    Platform::Clock::Jump(1800.0);
    Run(1.1);
    EXPECT_EQ(TextOf(r.TxtTimeLeft), "30m 0s");

    // The two jumps add up to 3601 s, just over the hour that was left.
    Platform::Clock::Jump(1801.0);  // past the season's end
    Run(1.1);
    // The season is over but rewards can still be claimed: the info and the claim badge stay, and
    // only the timer goes.
    ASSERT_EQ(season->SeasonPassUserData()->State, Data::SeasonPassState::ExtraDuration);
    EXPECT_TRUE(Shown(r.InfoContainer));
    EXPECT_FALSE(Shown(r.TimerContainer));
    EXPECT_TRUE(Shown(r.ClaimBadge));
    // The hidden text is compared with itself after a further jump and tick, which shows the
    // countdown has stopped, whatever it last read.
    const std::string frozen = TextOf(r.TxtTimeLeft);
    Platform::Clock::Jump(10.0);
    Run(1.1);
    EXPECT_EQ(TextOf(r.TxtTimeLeft), frozen) << "no countdown in the claim-only time";
}

TEST_F(HomeMenuSeasonPassButtonTest, AMenuStateWithoutTheButtonsEntryCountsAsPlayed) {
    auto* states = App::RepositoryContainer::Instance().Get<App::RepositorySlot::MenuState>();
    ASSERT_NE(states, nullptr);
    ASSERT_NE(states->DataCollection(), nullptr);
    // A reference to the stored list, so the removal below is what the menu state manager sees on
    // its next lookup.
    auto& list = states->DataCollection()->MenuStateInfoDataList;
    // Checked before the removal, so that the change to true afterwards can be put down to the
    // missing entry alone.
    ASSERT_FALSE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton));
    std::erase_if(list, [](const auto& entry) { return entry && entry->Id == "SeasonPassButton"; });
    EXPECT_TRUE(menuState->DidUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton));
    // Recording the unlock for an absent entry must do nothing, rather than create one.
    menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton);
    for (const auto& entry : list) EXPECT_NE(entry->Id, "SeasonPassButton") << "nothing is added";
    StartSeason();
    ShowButton();
    // Counting as played, the button opens with the show itself, with no frames run for an
    // animation.
    ExpectLockedLook(false);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
