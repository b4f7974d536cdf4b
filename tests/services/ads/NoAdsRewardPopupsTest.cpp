// "NoAdsRewardPopup" and "NoAdsRewardEndPopup" from their templates: what they show, their
// buttons, the end popup's shown flag and the claim event, and their queueing behind an open
// popup.

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/widgets/Text.h"
#include "services/ads/NoAdsTestSupport.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Testing {
namespace {

// Opens the two no-ads popups through the manager, presses their buttons and checks the texts, the
// claim event, the button sound and the popup queue. The fixture adds ways to observe: a counter
// fed by the manager's event, a search of the audio history and a text lookup by path. A test
// calls Start before it uses the manager, whose pointer is null until then, and Settle after a
// show, so that the opening animation has ended.
class NoAdsRewardPopupsTest : public NoAdsTest {
protected:
    // The end claims the manager raised.
    int Claims() const { return claims; }
    void Listen() {
        noAds->OnNoAdsRewardEndClaimedEvent.Add(
            [this](Core::KEventSender, const Application::Managers::NoAdsRewardEndClaimedEventArgs&) {
                ++claims;
            });
    }
    static bool ClipPlayed(const std::string& clip) {
        // The history keeps earlier entries, so a test that looks for the sound of one press
        // clears it first. Stop entries don't count as playing.
        for (const auto& line : Platform::AudioSystem::Current().History())
            if (line.clip == clip && line.action != Platform::AudioSystem::Action::Stop) return true;
        return false;
    }
    // Tries bordered text, then plain text on the object, then plain text on a child named "Text".
    // The two markers tell a missing object from one without text.
    static std::string TextAt(Platform::SceneObject& root, const std::string& path) {
        Platform::SceneObject* object = root.FindChild(path);
        if (object == nullptr) return "<none>";
        if (auto* bordered = object->Get<Components::UI::BorderedTextUIComponent>()) return bordered->Text();
        if (auto* text = object->Get<Platform::Text>()) return text->GetText();
        Platform::SceneObject* child = object->FindChild("Text");
        auto* text = child != nullptr ? child->Get<Platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text>";
    }

    int claims = 0;
};

TEST_F(NoAdsRewardPopupsTest, TheOfferSaysWhatItGivesAndItsClaimButtonIsBtnClaim) {
    Start();
    noAds->ShowNoAdsRewardPopup();
    Settle();
    Platform::SceneObject& root = offer->Object();
    EXPECT_EQ(root.Name(), "NoAdsRewardPopup");
    EXPECT_TRUE(root.ActiveInHierarchy());
    EXPECT_EQ(TextAt(root, "Panel/TxtTitle"), "FREE NO ADS!");
    EXPECT_NE(TextAt(root, "Panel/TxtInfo").find("NO ADVERTS"), std::string::npos);
    ASSERT_NE(offer->BtnClaim(), nullptr);
    EXPECT_EQ(offer->BtnClaim()->Object().Name(), "BtnClaim");
    EXPECT_EQ(offer->BtnClaim()->Object().Parent()->Name(), "Panel");
}

TEST_F(NoAdsRewardPopupsTest, TheEndPopupMarksItselfShownAndItsClaimRaisesTheEventOnce) {
    // Granted(-10.0) ends the period 10 seconds ago and starts it 70 seconds ago. It comes before
    // Start because the manager looks at the stored dates as it begins.
    Granted(-10.0);
    Start();
    Listen();
    ASSERT_TRUE(noAds->AllowShowNoAdsRewardEndPopup());
    noAds->ShowNoAdsRewardEndPopup();
    Settle();
    ASSERT_TRUE(Popups().IsPopupOpen("NoAdsRewardEndPopup"));
    EXPECT_TRUE(NoAds().NoAdsRewardEndPopupShown);
    EXPECT_FALSE(noAds->AllowShowNoAdsRewardEndPopup());
    ASSERT_NE(end->References().TxtGemAmount, nullptr);
    EXPECT_EQ(end->References().TxtGemAmount->GetText(), "") << "nothing fills the gem amount";
    // Marked, not saved: the next save of the repositories writes it.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->Load();
    EXPECT_FALSE(NoAds().NoAdsRewardEndPopupShown);
    // Load has overwritten the flag in memory with the value on disk, so it is set back to shown
    // by hand.
    NoAds().NoAdsRewardEndPopupShown = true;

    // Cleared so that the sound found below can only come from the press.
    Platform::AudioSystem::Current().ClearHistory();
    Tap(end->References().BtnClaim);
    EXPECT_EQ(Claims(), 1);
    EXPECT_TRUE(ClipPlayed("CommonButton_SfxAudioData"));
    EXPECT_FALSE(Popups().IsPopupOpen("NoAdsRewardEndPopup"));
    Tap(end->References().BtnClaim);
    EXPECT_EQ(Claims(), 1) << "a hidden popup answers no press";

    // Shown again (a debug show): the hide button only closes.
    noAds->ShowNoAdsRewardEndPopup();
    Settle();
    // The popup opened although the flag already says shown: the show itself doesn't ask
    // AllowShowNoAdsRewardEndPopup.
    Tap(end->References().BtnHide);
    EXPECT_FALSE(Popups().IsPopupOpen("NoAdsRewardEndPopup"));
    EXPECT_EQ(Claims(), 1);
}

TEST_F(NoAdsRewardPopupsTest, BothQueueBehindAnOpenPopupAndKeepTheirOrder) {
    Granted(-10.0);
    Start();
    noAds->ShowNoAdsRewardPopup();
    noAds->ShowNoAdsRewardEndPopup();
    Settle();
    EXPECT_TRUE(Popups().IsPopupOpen("NoAdsRewardPopup"));
    EXPECT_FALSE(Popups().IsPopupOpen("NoAdsRewardEndPopup"));
    // The open offer is not in the queue, so of the two shows 1 is left waiting.
    ASSERT_EQ(Popups().PopupQueueList().size(), 1u);
    EXPECT_TRUE(Popups().PopupQueueList().front()->AllowHistory);

    AnswerPeriod(true, 60.0);
    Tap(offer->BtnClaim());
    Settle();
    EXPECT_TRUE(Popups().IsPopupOpen("NoAdsRewardEndPopup")) << "the queued one follows the hide";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
