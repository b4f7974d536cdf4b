// The characters menu and the home screen's character button from their templates, over the
// fixture characters, driven through their controllers as the home menu drives them.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/presentation/CharacterInfoTestSupport.h"
#include "characters/presentation/CharacterMenu.h"
#include "characters/presentation/CharacterPicture.h"
#include "characters/presentation/HomeMenuCharacterButton.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/Analytics.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Common::CharacterPeriod;
using Lobby::Presentation::CharacterItemController;
using Lobby::Presentation::CharacterItemState;
using Lobby::Presentation::CharacterMenuController;
using Lobby::Presentation::CharacterMenuModel;
using Lobby::Presentation::CharacterMenuView;
using Lobby::Presentation::HomeMenuCharacterButtonController;
using Lobby::Presentation::HomeMenuCharacterButtonModel;
using Lobby::Presentation::HomeMenuCharacterButtonView;
using Names = std::vector<std::string>;

// Drives the characters menu and the home button with taps, shows, balance changes and prepared
// server answers, then reads the state back from their views. Menu() and Button() build their
// controllers at the first call and keep them for the rest of the test, so a player level or
// equipped character set beforehand is what the build sees. Both are observed over the same
// manager, currency and menu state, so one equip or one coin update can be checked on either.
// TearDown calls DeInit on whichever controllers exist before the base fixture goes down.
class CharacterMenuTest : public CharacterInfoTest {
protected:
    void SetUp() override {
        CharacterInfoTest::SetUp();
        PlaceInfoPopups();
        // A plain pointer for raising and reading the new indicator; this fixture does not delete
        // it.
        menuState = Add<App::AppManagerSlot::MenuState>();
        // Done ahead of the first Menu() call, so the entries present now are already true when
        // the menu is built.
        for (auto& [id, played] : *manager->CharacterItemViewLockAnimationMap()) played = true;
    }
    void TearDown() override {
        // A test may use the menu, the button or both, and a controller it never asked for stays
        // null.
        if (menu) menu->DeInit();
        if (button) button->DeInit();
        CharacterInfoTest::TearDown();
    }
    // "max" opens at level 11 here, "lou" at 10.
    Platform::Json CharacterConfig() const override {
        // The edit is made on a local copy. With "lou" at 10 and "max" at 11, a player at level 10
        // stands exactly between the two and level 11 opens both.
        Platform::Json config = CharacterInfoFixtureConfig();
        for (auto& premium : config["PremiumCharacterConfigDataList"])
            if (premium["Id"] == "max") premium["UnlockLevel"] = 11;
        return config;
    }

    // Later calls return the same controller, so items and references taken from it stay
    // comparable across Hide and Show. Set the player level before the first call: it decides
    // which list each premium item joins.
    CharacterMenuController& Menu() {
        if (!menu) {
            auto* view = Mvc::MvcFactory::Instance().PlaceView<CharacterMenuView>(*canvas);
            // The ASSERT macros return without a value and do not compile in a function that
            // returns a reference, so a null view is reported here without ending the test.
            EXPECT_NE(view, nullptr);
            menu = Mvc::MvcFactory::Instance().CreateController<CharacterMenuController>(
                std::make_shared<CharacterMenuModel>(), view);
        }
        return *menu;
    }
    // Needs an equipped character at the first call, because the model takes its id from
    // EquippedCharacterData(), which is null when nothing is equipped. Like Menu(), it builds only
    // once.
    HomeMenuCharacterButtonController& Button() {
        if (!button) {
            auto* view = Mvc::MvcFactory::Instance().PlaceView<HomeMenuCharacterButtonView>(*canvas);
            auto model = std::make_shared<HomeMenuCharacterButtonModel>();
            model->CharacterId = manager->EquippedCharacterData()->Id;
            button =
                Mvc::MvcFactory::Instance().CreateController<HomeMenuCharacterButtonController>(model, view);
        }
        return *button;
    }
    // As a saved equip reads at the launch.
    void Equip(const std::string& id) {
        // The id is written first because EquipCharacter takes no argument and works from the user
        // data.
        manager->CharacterUserData()->EquippedCharacterId = id;
        manager->EquipCharacter();
    }
    // Names come back in child order, so comparing two results checks both membership and order.
    static Names Items(const Platform::SceneObject* list) {
        Names names;
        for (const auto& child : list->Children()) names.push_back(child->Name());
        return names;
    }
    // Builds the menu if there is none yet. An unknown id throws with the id in the message, since
    // a reference has no null to return, and GoogleTest reports the exception as a failure.
    const CharacterItemController& Item(const std::string& id) {
        for (const auto& item : Menu().ItemControllers())
            if (item->Model()->CharacterId == id) return *item;
        throw std::runtime_error("no item " + id);
    }
    // Goes through Menu(), so a first call here also builds the menu.
    const Lobby::Presentation::CharacterEquippedView::SceneReferences& Panel() {
        return Menu().EquippedController()->View()->References();
    }
    // Counts the stars that are shown without telling which ones they are.
    int StarsShown() {
        int stars = 0;
        for (const Platform::SceneObject* star : Panel().GoStarList) stars += Shown(star) ? 1 : 0;
        return stars;
    }
    // Reads the Select button of the normal state view for every item, also for one that is
    // currently selected. The result therefore has one entry per item and can be compared with a
    // vector filled with a single value.
    std::vector<bool> SelectInteractable() {
        std::vector<bool> states;
        for (const auto& item : Menu().ItemControllers())
            states.push_back(item->View()
                                 ->StateNormalView()
                                 ->BtnSelect()
                                 ->Object()
                                 .Get<Platform::Button>()
                                 ->Interactable());
        return states;
    }
    // Counts the events logged under this name so far, so clear the log first when only one action
    // is meant.
    static int Logged(const char* name) {
        int count = 0;
        for (const Platform::AnalyticsEvent& sent : Platform::Analytics::LoggedEvents())
            count += sent.name == name;
        return count;
    }

    Application::Managers::MenuStateManager* menuState = nullptr;
    std::unique_ptr<CharacterMenuController> menu;
    std::unique_ptr<HomeMenuCharacterButtonController> button;
};

TEST_F(CharacterMenuTest, TheListsAreBuiltOnceAtInitByUnlockLevelAndAShowInstantiatesNothing) {
    // Has to precede Menu(). The unlock level counts as reached when equal: at 10, "lou" (10) is
    // in the unlocked list and "max" (11) is not.
    SetPlayerLevel(10);
    Menu();
    const CharacterMenuView& view = *Menu().View();
    const Names unlocked{"CharacterItemView_zed", "CharacterItemView_amy", "CharacterItemView_kai",
                         "CharacterItemView_lou"};
    const Names defaults{"CharacterItemView_rookie_ray", "CharacterItemView_plain_pat",
                         "CharacterItemView_coin_cal", "CharacterItemView_gem_gil",
                         "CharacterItemView_skyhook_sam"};
    const Names locked{"CharacterItemView_max"};
    EXPECT_EQ(Items(view.UnlockedPremiumCharacterItemContainer()), unlocked)
        << "level 10 opens lou (10); zed, amy and kai (all 1) keep their list order";
    EXPECT_EQ(Items(view.DefaultCharacterItemContainer()), defaults) << "skyhook_sam opens at 4: last";
    EXPECT_EQ(Items(view.LockedPremiumCharacterItemContainer()), locked) << "max opens at 11";
    // Four unlocked premium, five default and one locked item make 10.
    EXPECT_EQ(Menu().ItemControllers().size(), 10u);

    // A level gained in the lobby moves nothing; the item's look follows it at the next show.
    SetPlayerLevel(11);
    // Raised on purpose so that the Show below has an indicator to clear.
    menuState->MenuStateUpdateNewIndicator(Data::MenuStateId::CharactersMenu, true);
    Menu().Show();
    EXPECT_EQ(Items(view.LockedPremiumCharacterItemContainer()), locked);
    EXPECT_EQ(Items(view.UnlockedPremiumCharacterItemContainer()), unlocked);
    // Max still sits in the locked list but no longer looks locked, because level 11 meets its
    // unlock level of 11.
    EXPECT_NE(Item("max").View()->State(), CharacterItemState::Locked);
    EXPECT_FALSE(menuState->AllowShowNewIndicator(Data::MenuStateId::CharactersMenu)) << "the show clears it";

    // Selecting marks one item; the next show starts every item unselected.
    Tap(Item("kai").View()->StateNormalView()->BtnSelect());
    EXPECT_EQ(Item("kai").View()->State(), CharacterItemState::Selected);
    Tap(Item("zed").View()->StateNormalView()->BtnSelect());
    EXPECT_EQ(Item("kai").View()->State(), CharacterItemState::Normal);
    EXPECT_EQ(Item("zed").View()->State(), CharacterItemState::Selected);
    Menu().Hide();
    Menu().Show();
    EXPECT_EQ(Item("zed").View()->State(), CharacterItemState::Normal);
    // Three shows have passed by now; a Show that created items would have made this list longer
    // than four.
    EXPECT_EQ(Items(view.UnlockedPremiumCharacterItemContainer()).size(), unlocked.size()) << "no new items";
}

TEST_F(CharacterMenuTest, ThePanelShowsTheEquippedCharactersStarsLevelAndButtons) {
    struct Case {
        // The first three fields set up the record; the rest are the expected star count and
        // whether Upgrade, Info and the level container are shown.
        const char* id;
        CharacterPeriod period;
        bool maxed;
        int stars;
        bool upgrade;
        bool info;
        bool level;
    };
    // Stars follow the period: none at Rookie, three at Prime, four at Hall Of Fame. For kai the
    // maxed flag swaps Upgrade for Info, so the two buttons are not shown together.
    const Case cases[] = {
        {"kai", CharacterPeriod::Prime, false, 3, true, false, true},
        {"kai", CharacterPeriod::HallOfFame, true, 4, false, true, true},
        {"rookie_ray", CharacterPeriod::Rookie, false, 0, true, false, true},
        // Boosts no card: nothing to upgrade or read about, no level.
        {"plain_pat", CharacterPeriod::Rookie, false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(static_cast<int>(c.period)));
        Data::CharacterData* record = manager->GetCharacterData(c.id);
        ASSERT_NE(record, nullptr);
        Place(*record, c.period, 1);
        record->IsCharacterMaxed = c.maxed;
        // The same level in every case, and its text is checked even for "plain_pat", whose level
        // container is hidden: the label is filled in either way.
        record->TotalLevel = 7;
        Equip(c.id);
        Menu().Show();
        EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_EQ(Shown(Panel().BtnUpgrade), c.upgrade);
        EXPECT_EQ(Shown(Panel().BtnInfo), c.info);
        EXPECT_EQ(Shown(Panel().GoLevelContainer), c.level);
        EXPECT_TRUE(Shown(Panel().BtnCustomize));
        EXPECT_EQ(TextOf(Panel().TxtLevel), "7");
        // Fetched anew in each round, because every case may equip another character and so need
        // another picture.
        const Characters::CharacterController* picture = Menu().EquippedController()->PictureController();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Model()->CharacterConfigData.Id, c.id);
        EXPECT_EQ(picture->Model()->EmotionType, Data::CharacterEmotionType::Happy);
        // Ends the round, so the next case starts with a fresh Show after its record and equip are
        // in place.
        Menu().Hide();
    }
    // The last case leaves Pat equipped, and the panel keeps his name after the Hide.
    EXPECT_EQ(TextOf(Panel().TxtName), "PAT");

    // Info and Upgrade both open the equipped character's info popup.
    Equip("kai");
    Menu().Show();
    // Kai is still maxed from the second case, which is why Info is there to tap.
    Tap(Panel().BtnInfo);
    // One frame more than the popup's show length, so the opening has finished when its state is
    // read.
    Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    EXPECT_TRUE(IsOpen(Characters::PremiumCharacterInfoPopup::POPUP_NAME));
}

TEST_F(CharacterMenuTest, UseBlocksEverySelectUntilTheEquipAnswerWhichRefreshesThePanel) {
    Place(Premium("kai"), CharacterPeriod::AllStar, 3);
    Menu().Show();
    // The fixture starts with "rookie_ray" equipped, so a change to KAI later can only come from
    // the equip.
    ASSERT_EQ(TextOf(Panel().TxtName), "RAY");
    // One entry per item, so the comparisons cover all three lists and not only the item that is
    // used.
    const std::vector<bool> free(Menu().ItemControllers().size(), true);
    const std::vector<bool> blocked(Menu().ItemControllers().size(), false);
    EXPECT_EQ(SelectInteractable(), free);

    Tap(Item("kai").View()->StateNormalView()->BtnSelect());
    // A failed answer frees them again.
    AnswerNext("Fail", 400, Platform::Json::object());
    // Use belongs to the selected state's view, so the item has to be selected first. The pointer
    // is kept for the second attempt.
    UI::Controls::KButton* use = Item("kai").View()->References().StateSelectedView->References().BtnUse;
    ASSERT_TRUE(Shown(use));
    use->Object().Get<Platform::Button>()->Click();
    // Ticks one frame at a time and stops as soon as the request has gone out, 10 frames at most.
    // The next checks then fall between the request and its answer; a longer run could let the
    // answer arrive first.
    for (int frame = 0; frame < 10 && FunctionsCalled().empty(); ++frame) engine.Tick(FRAME);
    ASSERT_EQ(FunctionsCalled(), (Names{"Characters_UpdateEquippedCharacter_v3"}));
    EXPECT_EQ(SelectInteractable(), blocked) << "between the Use and its answer";
    Run(0.5);
    EXPECT_EQ(SelectInteractable(), free);
    // The failed answer gives the buttons back but leaves the equipped character as it was.
    EXPECT_EQ(TextOf(Panel().TxtName), "RAY");

    // Queued before the click, so the second request finds this answer. It carries the whole user
    // data, with kai at All Star, along with the equipped id.
    AnswerData({{"EquippedCharacterId", "kai"},
                {"UserData", UserData("kai", {DefaultRecord("rookie_ray", "Rookie", 1, 1)},
                                      {PremiumState("kai", "character_kai", "AllStar", 3, 13, 0)})}});
    ASSERT_TRUE(Shown(use)) << "kai stays selected";
    use->Object().Get<Platform::Button>()->Click();
    // The list of called functions keeps the failed request, so the second one shows as a size of
    // 2.
    for (int frame = 0; frame < 10 && FunctionsCalled().size() < 2; ++frame) engine.Tick(FRAME);
    EXPECT_EQ(SelectInteractable(), blocked);
    Run(0.5);
    EXPECT_EQ(SelectInteractable(), free);
    EXPECT_EQ(TextOf(Panel().TxtName), "KAI");
    // All Star is worth two stars.
    EXPECT_EQ(StarsShown(), 2);
    EXPECT_EQ(Menu().EquippedController()->PictureController()->Model()->CharacterConfigData.Id, "kai");
    Platform::AnimationPlayer* animator = Panel().CharacterView->Animator();
    EXPECT_TRUE(animator->IsInState(Characters::CharacterView::EQUIPPED_STATE));
}

// With nothing equipped the panel stays hidden until an equip answer shows it.
TEST_F(CharacterMenuTest, AnEquipAnswerShowsThePanelThatNothingEquippedKeptHidden) {
    manager->CharacterUserData()->EquippedCharacterId = "";
    manager->EquipCharacter();
    // Confirms the starting point; with a character still equipped the hidden panel below would
    // prove nothing.
    ASSERT_EQ(manager->EquippedCharacterData(), nullptr);
    Menu().Show();
    // Only the view's object is hidden. The controller and its view exist, which is why they can
    // be reached here and shown later.
    EXPECT_FALSE(Shown(&Menu().EquippedController()->View()->Object()));
    EXPECT_EQ(Item("kai").View()->State(), CharacterItemState::Normal) << "the lists work as usual";

    Place(Premium("kai"), CharacterPeriod::Rookie, 1);
    AnswerData({{"EquippedCharacterId", "kai"},
                {"UserData", UserData("kai", {DefaultRecord("rookie_ray", "Rookie", 1, 1)},
                                      {PremiumState("kai", "character_kai", "Rookie", 1, 1, 0)})}});
    // Sent straight to the manager without tapping Use, so the panel has to react to the answer
    // itself and not to its own menu's buttons.
    manager->RequestCommand_UpdateEquippedCharacter("kai");
    Run(0.3);
    EXPECT_TRUE(Shown(&Menu().EquippedController()->View()->Object()));
    EXPECT_EQ(TextOf(Panel().TxtName), "KAI");
    EXPECT_TRUE(Panel().CharacterView->Animator()->IsInState(Characters::CharacterView::EQUIPPED_STATE));
}

TEST_F(CharacterMenuTest, TheBadgesFollowTheCoinsAndTheShownCharactersCards) {
    // Kai's next level costs 10 cards and 500 coins.
    Place(Premium("kai"), CharacterPeriod::Rookie, 1);
    // Both balances start one short, 9 of 10 cards and 499 of 500 coins, so each step below can
    // supply one of them alone.
    Premium("kai").CardCount = 9;
    Equip("kai");
    currency->UpdateCoin(499);
    Menu().Show();
    Button().Show();
    // Both pointers stay in use across the Hide and Show at the end, which works because the views
    // are kept.
    const Platform::SceneObject* menuBadge = Panel().GoUpgradableContainer;
    const Platform::SceneObject* homeBadge = Button().View()->References().GoUpgradableContainer;
    EXPECT_FALSE(Shown(menuBadge));
    EXPECT_FALSE(Shown(homeBadge));

    // The coins now suffice but 9 cards do not: the badge needs both.
    currency->UpdateCoin(500);
    EXPECT_FALSE(Shown(menuBadge)) << "still a card short";
    EXPECT_FALSE(Shown(homeBadge));

    // Cards of another character change nothing; one of kai's turns both on.
    using Application::Managers::CharactersIncreaseCardSucceededEventArgs;
    // Changes the record without raising an event, so the home badge stays off until an event
    // about kai makes it look again.
    Premium("kai").CardCount = 10;
    Extensions::KExtensions::Raise(manager->OnCharactersIncreaseCardSucceededEvent, manager,
                                   CharactersIncreaseCardSucceededEventArgs({{"zed", 1}}));
    // Kai already holds enough of everything here, so a badge turned on by zed's cards would be
    // caught.
    EXPECT_FALSE(Shown(homeBadge));
    Extensions::KExtensions::Raise(manager->OnCharactersIncreaseCardSucceededEvent, manager,
                                   CharactersIncreaseCardSucceededEventArgs({{"kai", 1}}));
    EXPECT_TRUE(Shown(homeBadge));
    // The home badge is read straight after the card event, the menu's badge only after this
    // further coin update.
    currency->UpdateCoin(501);
    EXPECT_TRUE(Shown(menuBadge));

    // Maxed: no badge whatever the balances.
    Premium("kai").IsCharacterMaxed = true;
    Menu().Hide();
    Menu().Show();
    Button().Hide();
    Button().Show();
    EXPECT_FALSE(Shown(menuBadge));
    EXPECT_FALSE(Shown(homeBadge));
}

TEST_F(CharacterMenuTest, TheHomeButtonFollowsTheEquipAndTheNewIndicatorAndNeedsTheLobby) {
    // Set explicitly so that the hidden indicator below does not depend on the starting state.
    menuState->MenuStateUpdateNewIndicator(Data::MenuStateId::CharactersMenu, false);
    Button().Show();
    const HomeMenuCharacterButtonView::SceneReferences& parts = Button().View()->References();
    EXPECT_FALSE(Shown(parts.GoNewIndicatorContainer));
    ASSERT_TRUE(Shown(parts.GoUpgradableContainer)) << "Ray's next level costs less than the 1000 coins";
    // No new Show follows: the open button has to react to the update itself.
    menuState->MenuStateUpdateNewIndicator(Data::MenuStateId::CharactersMenu, true);
    EXPECT_TRUE(Shown(parts.GoNewIndicatorContainer));
    // Read only before the equip. Afterwards the model is fetched again through
    // PictureController(), because the picture is swapped.
    const Characters::CharacterModel& picture = *Button().PictureController()->Model();
    EXPECT_EQ(picture.CharacterConfigData.Id, "rookie_ray");
    // The home button allows its own bounce and not the menu's, although both screens use the same
    // kind of picture model.
    EXPECT_TRUE(picture.AllowPlayHomeMenuBounceAnimation);
    EXPECT_FALSE(picture.AllowPlayCharacterMenuBounceAnimation);

    Place(Premium("kai"), CharacterPeriod::Rookie, 1);
    AnswerData({{"EquippedCharacterId", "kai"},
                {"UserData", UserData("kai", {DefaultRecord("rookie_ray", "Rookie", 1, 1)},
                                      {PremiumState("kai", "character_kai", "Rookie", 1, 1, 0)})}});
    manager->RequestCommand_UpdateEquippedCharacter("kai");
    Run(0.3);
    // The id is checked in the picture's model and in the button's own model, since an equip has
    // to update both.
    EXPECT_EQ(Button().PictureController()->Model()->CharacterConfigData.Id, "kai") << "the picture swaps";
    EXPECT_EQ(Button().Model()->CharacterId, "kai");
    EXPECT_TRUE(Shown(parts.GoUpgradableContainer)) << "Ray's badge stays until the next show";
    Button().Hide();
    Button().Show();
    EXPECT_FALSE(Shown(parts.GoUpgradableContainer)) << "Kai holds none of the cards its next level needs";

    // No lobby here: a click sends nothing and plays nothing.
    Platform::Analytics::ClearLoggedEvents();
    // The haptics history is not cleared, so its size before the tap is the reference.
    const std::size_t haptics = Platform::Haptics::History().size();
    Tap(parts.BtnCharacterMenuButton);
    EXPECT_EQ(Logged("Menu_Button_Click"), 0);
    EXPECT_EQ(Platform::Haptics::History().size(), haptics);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
