// The character item from the lobby group's template "CharacterItemView" under a list, shown
// through its controller as the characters menu will, over the fixture characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/presentation/CharacterInfoTestSupport.h"
#include "characters/presentation/CharacterItemView.h"
#include "platform/sdk/Analytics.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Common::CharacterPeriod;
using Data::CharacterType;
using Lobby::Presentation::CharacterItemController;
using Lobby::Presentation::CharacterItemModel;
using Lobby::Presentation::CharacterItemState;
using Lobby::Presentation::CharacterItemView;

// Shows character items through their controllers and drives them by selection, button presses and
// server answers, then reads back the item's state, its parts and the analytics it logged. The
// records placed in SetUp are the same ones Equip sends back, so equipping changes who is equipped
// and not what is owned.
class CharacterItemTest : public CharacterInfoTest {
protected:
    void SetUp() override {
        CharacterInfoTest::SetUp();
        // The info popups have to exist before an item is used, because pressing Info on an item
        // opens one of them.
        PlaceInfoPopups();
        // Every character's unlock animation has played, unless a test says otherwise.
        for (auto& [id, played] : *manager->CharacterItemViewLockAnimationMap()) played = true;
        Place(Premium("kai"), CharacterPeriod::AllStar, 3);
        Place(Premium("zed"), CharacterPeriod::Rookie, 1);
        Place(Default("rookie_ray"), CharacterPeriod::Rookie, 1);
    }
    // Items are released before the base teardown, since the list itself lives until the fixture
    // object is destroyed.
    void TearDown() override {
        for (auto& controller : items) controller->DeInit();
        CharacterInfoTest::TearDown();
    }

    CharacterItemController& Item(const std::string& id, CharacterType type) {
        CharacterItemView* view = CharacterItemView::Instantiate(*canvas);
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(view, nullptr);
        auto model = std::make_shared<CharacterItemModel>();
        model->CharacterId = id;
        model->CharacterType = type;
        // The list holds pointers, so the references handed out earlier stay valid when it grows;
        // tests keep several items at once.
        items.push_back(Mvc::MvcFactory::Instance().CreateController<CharacterItemController>(model, view));
        items.back()->Show();
        return *items.back();
    }
    // As the menu marks its selection.
    static void Select(CharacterItemController& item, bool selected) {
        // The flag is set first so that the refresh after it works from the new selection.
        item.SetSelected(selected);
        item.View()->RefreshState();
    }
    static bool Badge(const CharacterItemController& item) {
        return Shown(item.View()->References().GoUpgradableContainer);
    }
    // Gives the parts of the selected look even while another look is showing, so a test has to
    // check Shown on the part it reads.
    static const Lobby::Presentation::CharacterItemViewStateParts& Selected(
        const CharacterItemController& item) {
        return item.View()->References().StateSelectedView->References();
    }
    void Equip(const std::string& id) {
        // The answer is queued before the request. It repeats the owned records unchanged, with
        // kai's total of 13 being 10 Rookie levels plus 3 in AllStar.
        AnswerData({{"EquippedCharacterId", id},
                    {"UserData", UserData(id, {DefaultRecord("rookie_ray", "Rookie", 1, 1)},
                                          {PremiumState("kai", "character_kai", "AllStar", 3, 13, 0),
                                           PremiumState("zed", "character_b", "Rookie", 1, 1, 0)})}});
        manager->RequestCommand_UpdateEquippedCharacter(id);
        Run(0.3);
    }
    // A running total over the logged events, so the expected numbers within a test add up: 1,
    // then 2, then 4.
    static int Reports() {
        int count = 0;
        for (const Platform::AnalyticsEvent& sent : Platform::Analytics::LoggedEvents())
            count += sent.name == "Character_Selected" ? 1 : 0;
        return count;
    }

    std::vector<std::unique_ptr<CharacterItemController>> items;
};

TEST_F(CharacterItemTest, LockedWinsOverEquippedWhichWinsOverSelected) {
    // "lou" opens at level 10; rookie_ray is the equipped one.
    SetPlayerLevel(9);
    // Level 9 is one short of the 10 that "lou" needs.
    CharacterItemController& locked = Item("lou", CharacterType::Premium);
    EXPECT_EQ(locked.View()->State(), CharacterItemState::Locked);
    EXPECT_EQ(TextOf(locked.View()->References().StateLockedView->References().TxtUnlockLevel), "10");
    // The lock still wins here, but the selection is remembered and comes out at the end of this
    // test.
    Select(locked, true);
    EXPECT_EQ(locked.View()->State(), CharacterItemState::Locked);

    CharacterItemController& equipped = Item("rookie_ray", CharacterType::Default);
    Select(equipped, true);
    EXPECT_EQ(equipped.View()->State(), CharacterItemState::Equipped);

    CharacterItemController& kai = Item("kai", CharacterType::Premium);
    EXPECT_EQ(kai.View()->State(), CharacterItemState::Normal) << "every show starts unselected";
    Select(kai, true);
    EXPECT_EQ(kai.View()->State(), CharacterItemState::Selected);
    EXPECT_TRUE(Shown(&kai.View()->References().StateSelectedView->Object()));
    EXPECT_FALSE(Shown(&kai.View()->References().StateNormalView->Object()));
    // An All Star: two stars, Use, its level.
    int stars = 0;
    // Counts only the stars that show; AllStar is the second period, hence two.
    for (const Platform::SceneObject* star : Selected(kai).GoStarList) stars += Shown(star) ? 1 : 0;
    EXPECT_EQ(stars, 2);
    EXPECT_TRUE(Shown(Selected(kai).BtnUse));
    EXPECT_FALSE(Shown(Selected(kai).BtnInfo));
    EXPECT_TRUE(Shown(Selected(kai).GoLevelContainer));

    // Not owned yet: Info instead of Use, no stars, no level.
    Place(Premium("amy"), CharacterPeriod::None, 0);
    // A record with period None counts as not owned, although the character is not locked and can
    // be selected.
    CharacterItemController& amy = Item("amy", CharacterType::Premium);
    Select(amy, true);
    EXPECT_FALSE(Shown(Selected(amy).BtnUse));
    EXPECT_TRUE(Shown(Selected(amy).BtnInfo));
    EXPECT_FALSE(Shown(Selected(amy).GoLevelContainer));
    Tap(Selected(amy).BtnInfo);
    EXPECT_TRUE(IsOpen(Characters::PremiumCharacterInfoPopup::POPUP_NAME));

    SetPlayerLevel(10);
    locked.View()->RefreshState();
    // Level 10 is enough to open a character with unlock level 10. The item becomes Selected and
    // not Normal because of the selection made while it was locked.
    EXPECT_EQ(locked.View()->State(), CharacterItemState::Selected)
        << "a level reached shows at the next refresh";
}

TEST_F(CharacterItemTest, SelectTellsTheMenuWhichCharacterAndChangesNothingByItself) {
    CharacterItemController& kai = Item("kai", CharacterType::Premium);
    std::vector<std::string> selected;
    // Declared after the vector that the handler captures by reference, so it is destroyed first.
    Platform::Subscriptions listening;
    listening.Add(kai.OnBtnSelectClickedEvent, nullptr,
                  [&selected](Core::KEventSender,
                              const Lobby::Presentation::OnCharacterItemBtnSelectedClickedEventArgs& e) {
                      selected.push_back(e.CharacterData != nullptr ? e.CharacterData->Id : "<none>");
                  });
    Tap(kai.View()->StateNormalView()->BtnSelect());
    // Comparing the whole list also proves that one press raises the event exactly once.
    EXPECT_EQ(selected, (std::vector<std::string>{"kai"}));
    EXPECT_EQ(kai.View()->State(), CharacterItemState::Normal) << "the menu marks the selection";
}

TEST_F(CharacterItemTest, TheUnlockAnimationPlaysOnceAndIsSavedAtItsStart) {
    (*manager->CharacterItemViewLockAnimationMap())["kai"] = false;
    CharacterItemController& kai = Item("kai", CharacterType::Premium);
    const auto& r = kai.View()->References();
    // kai is unlocked, but with its animation still unplayed the item starts from the locked look.
    EXPECT_TRUE(Shown(&r.StateLockedView->Object()));
    EXPECT_FALSE(Shown(&r.StateNormalView->Object()));
    EXPECT_TRUE((*manager->CharacterItemViewLockAnimationMap())["kai"]) << "marked at the start";
    // Read back from the stored file before any frame has run, so the mark is saved at once and an
    // animation cut short would not start over next time.
    EXPECT_TRUE(Platform::Json::parse(
        folders.ReadStored("Data/Common/Character"))["CharacterItemViewLockAnimationMap"]["kai"]);
    // Long enough for the animator to be in its state, and short enough that the animation has not
    // ended.
    Run(0.2);
    EXPECT_EQ(r.StateLockedView->References().AnimatorLock->CurrentState(), "UnlockAnimation");
    Run(1.0);
    EXPECT_FALSE(Shown(&r.StateLockedView->Object()));
    EXPECT_TRUE(Shown(&r.StateNormalView->Object())) << "the animation's end shows the normal look";

    // Shown again: straight to the normal look.
    kai.Hide();
    // The second show finds the mark set and skips the locked look.
    kai.Show();
    EXPECT_TRUE(Shown(&r.StateNormalView->Object()));
    EXPECT_FALSE(Shown(&r.StateLockedView->Object()));
}

TEST_F(CharacterItemTest, EquipsWithinFiveSecondsAreReportedOncePerCharacter) {
    CharacterItemController& kai = Item("kai", CharacterType::Premium);
    CharacterItemController& zed = Item("zed", CharacterType::Premium);
    // Only the selected look carries the Use button pressed below.
    Select(kai, true);
    AnswerData({{"EquippedCharacterId", "kai"},
                {"UserData", UserData("kai", {DefaultRecord("rookie_ray", "Rookie", 1, 1)},
                                      {PremiumState("kai", "character_kai", "AllStar", 3, 13, 0),
                                       PremiumState("zed", "character_b", "Rookie", 1, 1, 0)})}});
    // Stops at the frame where the waiting indicator appears, before the answer arrives; the run
    // after it lets the answer in.
    EXPECT_TRUE(PressUntilShown(Selected(kai).BtnUse, Selected(kai).GoWaitingResponse));
    Run(0.3);
    EXPECT_EQ(FunctionsCalled(), (std::vector<std::string>{"Characters_UpdateEquippedCharacter_v3"}));
    EXPECT_EQ(kai.View()->State(), CharacterItemState::Equipped);
    EXPECT_EQ(Reports(), 1);

    Equip("zed");
    // Losing the equipped state does not clear the selection, so kai falls back to Selected and
    // not to Normal.
    EXPECT_EQ(kai.View()->State(), CharacterItemState::Selected) << "back to its selection";
    EXPECT_EQ(zed.View()->State(), CharacterItemState::Equipped);
    Equip("kai");
    // The second equip of kai falls within 5 s of its first report and adds nothing.
    EXPECT_EQ(Reports(), 2) << "kai once, zed once";

    // Lets the window pass for both characters, so the next two equips add one report each: 2 + 2
    // = 4.
    Run(5.0);
    Equip("zed");
    Equip("kai");
    EXPECT_EQ(Reports(), 4) << "after the 5 s both report again";
    // The report carries the character's name "Kai", not its id "kai".
    EXPECT_EQ(SentValue("Character_Selected", "Name"),
              Platform::AnalyticsParameter::Value(std::string("Kai")));
}

TEST_F(CharacterItemTest, AnEquipFailureHidesEveryWaitingIndicator) {
    CharacterItemController& kai = Item("kai", CharacterType::Premium);
    CharacterItemController& zed = Item("zed", CharacterType::Premium);
    Select(kai, true);
    Select(zed, true);
    // The indicators are switched on directly, without a press, so that two items wait at the same
    // time.
    kai.View()->References().StateSelectedView->SetWaitingResponseActive(true);
    zed.View()->References().StateSelectedView->SetWaitingResponseActive(true);
    AnswerNext("Fail", 500, Platform::Json::object());
    // Only kai is requested, yet the failure has to clear zed's indicator as well.
    manager->RequestCommand_UpdateEquippedCharacter("kai");
    Run(0.3);
    EXPECT_FALSE(Shown(Selected(kai).GoWaitingResponse));
    EXPECT_FALSE(Shown(Selected(zed).GoWaitingResponse));
    // A failed equip leaves the item selected and does not mark it equipped.
    EXPECT_EQ(kai.View()->State(), CharacterItemState::Selected);
}

TEST_F(CharacterItemTest, TheBadgeFollowsWhatThePlayerCanPayIncludingGems) {
    currency->UpdateGem(49);
    CharacterItemController& gil = Item("gem_gil", CharacterType::Default);
    EXPECT_FALSE(Badge(gil)) << "50 gems against 49";
    currency->UpdateGem(50);
    // The test calls no refresh here: the balance change alone has to reach the item.
    EXPECT_TRUE(Badge(gil)) << "a gem arriving refreshes the badge";

    // kai needs 10 cards and 500 coins for its next level.
    Premium("kai").CardCount = 10;
    // The card count is set on the record before the item is shown, so the first show already sees
    // enough cards.
    CharacterItemController& kai = Item("kai", CharacterType::Premium);
    EXPECT_TRUE(Badge(kai));
    currency->UpdateCoin(499);
    // One coin short of 500 removes the badge although the 10 cards are still there: both costs
    // must be covered.
    EXPECT_FALSE(Badge(kai));

    SetPlayerLevel(8);
    Premium("max").CardCount = 5;
    // Cards alone do not earn a badge while the character is locked.
    EXPECT_FALSE(Badge(Item("max", CharacterType::Premium))) << "locked";
    Default("rookie_ray").IsCharacterMaxed = true;
    EXPECT_FALSE(Badge(Item("rookie_ray", CharacterType::Default))) << "maxed";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
