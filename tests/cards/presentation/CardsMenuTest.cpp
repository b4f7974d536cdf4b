// The lobby's Cards tab in the lobby scene: the collection by rarity and unlock level, its
// slots' looks, the card info popup, the two feature buttons' lock and one-time unlock, and the
// way in and out of card burning and DezaZevor.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/application/data/CardDataRepository.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/CardFeatureButtonController.h"
#include "cards/presentation/CardFeatureButtonView.h"
#include "cards/presentation/CardInfoPopup.h"
#include "cards/presentation/CardsMenuController.h"
#include "cards/presentation/CardsMenuItemSlot.h"
#include "cards/presentation/CardsMenuView.h"
#include "cards/presentation/config/CardConfigMenuView.h"
#include "common/CardConfigData.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Cards::CardsMenuItemSlot;
using Common::CardId;
using Data::MenuStateId;

// A string that does not parse yields Color::Clear() instead of an error, the same value FaceColor
// returns when it finds no label.
Platform::Color Hex(const char* hex) {
    return Utilities::KHtmlColor::Parse(hex).value_or(Platform::Color::Clear());
}

// The face colour of a bordered text, opaque.
Platform::Color FaceColor(const Components::UI::BorderedTextUIComponent* text) {
    // Each step of the lookup passes a null on, so a missing text, a missing "Face" child or a
    // child without a Text ends as Clear in the caller's comparison, not as a crash.
    const Platform::SceneObject* face = text != nullptr ? text->Object().FindChild("Face") : nullptr;
    const Platform::Text* label = face != nullptr ? face->Get<Platform::Text>() : nullptr;
    return label != nullptr ? label->GetColor().WithAlpha(1.0f) : Platform::Color::Clear();
}

// Compares as 8-bit channels, because a parsed hex colour and a colour set on a widget can differ
// in the last float digits. Adding 0.5 before the cast rounds to the nearest byte: a channel of
// 230.9999 becomes 231 (E7), where plain truncation would give 230. Alpha is ignored, so
// half-transparent locked graphics can still be checked for their tint.
bool SameRgb(Platform::Color a, Platform::Color b) {
    auto byte = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b);
}

// The lobby over the shipped cards, card configs and menu states; card burning opens at 6,
// DezaZevor at 5.
class CardsMenuTest : public LobbySceneFixture {
protected:
    // Loads the four player repositories before a test builds the lobby from them. SetLevel comes
    // last because it writes into the level repository's data collection. At level 6 both features
    // are unlocked by default, card burning just at its limit of 6; tests that need a locked or
    // freshly unlocked DezaZevor lower the level themselves.
    void SetUp() override {
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Card>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::MenuState>()));
        auto burn = std::make_shared<Backend::PlayFabCardBurnConfigData>();
        burn->UnlockLevel = 6;
        Backend::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData = std::move(burn);
        SetLevel(6);
    }
    // The burn config is a static that outlives the fixture, so it is dropped here to keep level 6
    // from leaking into other tests in the same process.
    void TearDown() override { Backend::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData.reset(); }

    // Writes the stored level directly. The tests here call it before LoadLobby, so the buttons
    // meet the wanted level when they are first shown.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    static Application::Managers::MenuStateManager& MenuState() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::MenuState>();
    }
    // Sets the flag that says a feature's one-time unlock has already played. Only entries of the
    // unlock kind carry it, hence the cast. A failed ASSERT_NE leaves this helper but not the
    // calling test, which goes on after the recorded failure.
    static void SetPlayed(const char* id, bool played) {
        auto* entry = dynamic_cast<Data::MenuStateUnlockInfoData*>(MenuState().GetMenuStateInfoData(id));
        ASSERT_NE(entry, nullptr);
        entry->DidUnlockAnimationPlay = played;
    }
    // Looks the view up under the lobby's object on each call, so LoadLobby has to come first.
    static Cards::CardsMenuView& Cards() {
        return *UI::ScreenPartRegistry::Placed<Cards::CardsMenuView>(View().Object());
    }
    // Brings the two button view types down to their common base's references, so one set of
    // checks serves both features. The result is a copy of pointers to scene parts: a test can
    // keep it across ticks and still read the current state through it.
    static Cards::CardFeatureButtonViewBase::SceneReferences CardsButton(bool burn) {
        return burn ? Cards().CardBurnButtonView()->References()
                    : Cards().DezaZevorButtonView()->References();
    }
    // The Home counterpart of CardsButton. It searches Home's main container for separate view
    // types, so the two screens' buttons for one feature are different objects that share only the
    // feature's stored state.
    static Cards::CardFeatureButtonViewBase::SceneReferences HomeButton(bool burn) {
        const Platform::SceneObject& main = *View().HomeMenuView()->MainContainer();
        return burn ? UI::ScreenPartRegistry::Placed<Cards::HomeMenuCardBurnButtonView>(main)->References()
                    : UI::ScreenPartRegistry::Placed<Cards::HomeMenuDezaZevorButtonView>(main)->References();
    }
    // True only when each image found in the container has the locked tint and the locked button
    // is active. If no image is found, the answer rests on the button alone.
    static bool LockedLook(const Cards::CardFeatureButtonViewBase::SceneReferences& r) {
        for (const Platform::Image* image :
             r.LockedStateManipulationContainer->GetAllInChildren<Platform::Image>(false))
            if (!SameRgb(image->GetColor(), Hex("#281779"))) return false;
        return r.BtnLocked->Object().ActiveSelf();
    }
    // The tick after the menu change gives the tab one frame to update before a test reads it.
    void OpenCards() {
        Lobby().ChangeLobbyMenu(LobbyMenu::Cards);
        engine.Tick(FRAME);
    }
    static std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (const CardsMenuItemSlot* slot : Cards().ItemSlotList()) names.push_back(slot->Object().Name());
        return names;
    }
    // Throws instead of returning null, because it hands out a reference. gtest turns the
    // exception into a failure of the running test. Slots without data are passed over.
    static const CardsMenuItemSlot& SlotOf(CardId id) {
        for (const CardsMenuItemSlot* slot : Cards().ItemSlotList())
            if (slot->Data() && slot->Data()->CardId == id) return *slot;
        throw std::logic_error("no slot");
    }
    // Opens the popup the way a player does, through the slot's button, and returns null when the
    // popup manager does not report it open. Callers therefore assert on the result before reading
    // it. The card must have a slot in the tab, or SlotOf throws.
    Cards::CardInfoPopup* OpenInfo(CardId id) {
        SlotOf(id).References().BtnCard->Button()->Click();
        engine.Tick(FRAME);
        auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        if (popups == nullptr || !popups->IsPopupOpen(Cards::CardInfoPopup::POPUP_NAME)) return nullptr;
        Platform::SceneObject* object =
            Platform::SceneObject::Find("LobbyView/PopupCanvas/PopupContainer/CardInfoPopup");
        return object != nullptr ? object->Get<Cards::CardInfoPopup>() : nullptr;
    }
    // Sets the count outright, not by adding to it: an existing stack is overwritten, also with 0,
    // and only a card without a stack goes through AddCardToPlayer. It does not redraw the slots,
    // so a test with the tab already open calls Refresh itself.
    static void Own(CardId id, int count) {
        auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
        Data::CardData* stack = cards->GetCardPlayerData(id);
        if (stack != nullptr)
            stack->Count = count;
        else
            cards->AddCardToPlayer(id, count);
    }
};

// The order is checked first, on the shipped data, before any count is changed.
TEST_F(CardsMenuTest, TheCollectionGoesByRarityThenUnlockLevelWithLockedCardsHalfSeen) {
    LoadLobby();
    OpenCards();
    EXPECT_EQ(SlotNames(),
              (std::vector<std::string>{"CardSlot_CleanShot", "CardSlot_SlowMo", "CardSlot_Multiplier2x",
                                        "CardSlot_Pistons", "CardSlot_Gravity", "CardSlot_Locked3Pts",
                                        "CardSlot_ClutchPlus10", "CardSlot_XLarge", "CardSlot_FreeZone",
                                        "CardSlot_DrDiet", "CardSlot_BlindTest", "CardSlot_Magnet"}));
    // The counts are chosen so that ownership and lock vary apart: Gravity is open with none
    // owned, Pistons open with some, Magnet locked with some. XLarge keeps its shipped count as
    // the case that is locked with none.
    Own(CardId::Gravity, 0);
    Own(CardId::Pistons, 2);
    Own(CardId::Magnet, 3);
    Cards().Refresh();
    struct Case {
        CardId id;
        const char* count;
        const char* color;
        bool locked;
    };
    // The red #E7524C marks a zero count only on an unlocked card. XLarge also reads "0" but stays
    // green, because its lock already explains why it can't be used.
    for (const Case& c :
         {Case{CardId::Gravity, "0", "#E7524C", false}, Case{CardId::Pistons, "2", "#70DE54", false},
          Case{CardId::Magnet, "3", "#70DE54", true}, Case{CardId::XLarge, "0", "#70DE54", true}}) {
        SCOPED_TRACE(std::string(Platform::EnumName(c.id)));
        const auto& r = SlotOf(c.id).References();
        EXPECT_EQ(r.TxtCount->Text(), c.count);
        EXPECT_TRUE(SameRgb(FaceColor(r.TxtCount), Hex(c.color)));
        // A locked card dims both its picture and its white frame to half alpha, and swaps the
        // info container for the lock container; exactly one of the two containers is active.
        EXPECT_FLOAT_EQ(r.ImgCard->GetColor().a, c.locked ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(r.ImgCardFrameWhite->GetColor().a, c.locked ? 0.5f : 1.0f);
        EXPECT_EQ(r.GoLockContainer->ActiveSelf(), c.locked);
        EXPECT_EQ(r.GoInfoContainer->ActiveSelf(), !c.locked);
    }
    // The player is at level 6, so XLarge, which shows 8 as its level, is among the locked cards.
    EXPECT_EQ(SlotOf(CardId::XLarge).References().TxtLevel->Text(), "8");
    EXPECT_EQ(SlotOf(CardId::XLarge).References().TxtInfo->Text(), "YOU\nHAVE");
}

TEST_F(CardsMenuTest, ShowingTheTabClearsItsBadgeAndConfigShowsTheCollectionAsInfo) {
    // Guards the check below: without the badge being on at the start, finding it off after
    // OpenCards would prove nothing.
    ASSERT_TRUE(MenuState().AllowShowNewIndicator(MenuStateId::CardsMenu)) << "shipped on";
    LoadLobby();
    OpenCards();
    EXPECT_FALSE(MenuState().AllowShowNewIndicator(MenuStateId::CardsMenu));
    // The Config submenu is expected to show the same collection: the main container stays active
    // with the 12 slots listed in the order test, and the burn button stays visible.
    Lobby().ChangeCardsMenu(CardsMenu::Config);
    EXPECT_TRUE(Cards().MainContainer()->ActiveSelf());
    EXPECT_EQ(Cards().ItemSlotList().size(), 12u);
    EXPECT_TRUE(Cards().CardBurnButtonView()->Object().ActiveSelf());
    EXPECT_FALSE(Cards().CardConfigMenuView()->Object().ActiveSelf()) << "the tuning editor stays hidden";
}

// One popup case. A null rarity means the rarity text is not checked for that card.
struct InfoCase {
    CardId id;
    int owned;
    const char* duration;
    const char* type;
    const char* rarity;
    const char* countColor;
    bool locked;
};

TEST_F(CardsMenuTest, TheInfoPopupShowsTheCardsFactsAndLockAndOkClosesIt) {
    LoadLobby();
    OpenCards();
    // The popup colours its count by other rules than the slot does. Magnet is locked with 4 owned
    // and its count is red here, while a locked slot with cards shows green. An unlocked card is
    // #00FF00 with some owned and red with none.
    const InfoCase cases[] = {
        {CardId::Gravity, 2, "8sec", "Defense", "<color=#9D65F1>RARE</color>", "#00FF00", false},
        {CardId::ClutchPlus10, 0, "Instant", "Attack", "<color=#9D65F1>RARE</color>", "#E7524C", false},
        {CardId::Magnet, 4, "8sec", "Attack", nullptr, "#E7524C", true},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(std::string(Platform::EnumName(c.id)));
        // The count is set before the click, so the popup reads it when it opens; no refresh of
        // the tab is needed.
        Own(c.id, c.owned);
        Cards::CardInfoPopup* popup = OpenInfo(c.id);
        ASSERT_NE(popup, nullptr);
        const auto& r = popup->References();
        EXPECT_EQ(r.TxtDuration->Text(), c.duration);
        EXPECT_EQ(r.TxtType->Text(), c.type);
        if (c.rarity != nullptr) EXPECT_EQ(r.TxtRarity->Text(), c.rarity);
        EXPECT_EQ(r.TxtCount->Text(), std::to_string(c.owned));
        EXPECT_TRUE(SameRgb(FaceColor(r.TxtCount), Hex(c.countColor)));
        EXPECT_EQ(r.GoLock->ActiveSelf(), c.locked);
        // Closing is both a check and a precondition of the next pass: a popup left open would let
        // OpenInfo succeed with the previous card's content.
        r.BtnOk->Button()->Click();
        engine.Tick(FRAME);
        EXPECT_FALSE(
            App::AppManagerContainer::Find<App::AppManagerSlot::Popup>()->IsPopupOpen("CardInfoPopup"));
    }
}

TEST_F(CardsMenuTest, BelowTheUnlockLevelTheDezaZevorButtonShowsItsLevelLockedAndDead) {
    // One level below the requirement of 5. The level is set before the lobby loads, so the button
    // has never been seen unlocked.
    SetLevel(4);
    LoadLobby();
    OpenCards();
    const auto r = CardsButton(false);
    EXPECT_EQ(r.TxtRequiredLevel->Text(), "5");
    EXPECT_TRUE(LockedLook(r));
    EXPECT_FALSE(r.BtnFeature->Button()->IsInteractable());
    // Long enough to cover the delay and the animation that the next test measures, which together
    // end within 1.3 s, so an unlock started by mistake would have been recorded by now.
    engine.RunFor(1.5, FRAME);
    EXPECT_FALSE(MenuState().DidUnlockAnimationPlayed(MenuStateId::DezaZevorButton))
        << "no unlock below the level";
}

TEST_F(CardsMenuTest, TheFirstShownButtonOfAFeaturePlaysTheUnlockOnceAndTheOtherOpensAtOnce) {
    // Level 5 equals the requirement, which counts as reached.
    SetLevel(5);
    LoadLobby();  // Home: its DezaZevor button is the first shown
    const auto home = HomeButton(false);
    EXPECT_TRUE(LockedLook(home)) << "pending, the locked look";
    EXPECT_TRUE(home.BtnFeature->Button()->IsInteractable());
    // The delay before the unlock ends between the two checks: nothing is recorded after 0.1 s,
    // and the record exists 0.2 s later, at about 0.3 s. The record is made before the animation
    // ends, so leaving midway does not bring it back.
    engine.Tick(0.1f);
    EXPECT_FALSE(MenuState().DidUnlockAnimationPlayed(MenuStateId::DezaZevorButton));
    engine.RunFor(0.2, FRAME);
    EXPECT_TRUE(MenuState().DidUnlockAnimationPlayed(MenuStateId::DezaZevorButton))
        << "recorded before it plays";
    EXPECT_TRUE(home.UnlockAnimator->IsInState(Cards::CardFeatureButtonViewBase::UNLOCK_ANIMATION_STATE));
    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(LockedLook(home)) << "the animation's end opens it";
    EXPECT_TRUE(home.BounceAnimator->GetBool(Cards::CardFeatureButtonViewBase::BOUNCE_PARAMETER));

    // Both buttons consult the same record in the menu state manager. Since Home has already set
    // it, this one skips the locked look and the animation.
    OpenCards();
    EXPECT_FALSE(LockedLook(CardsButton(false))) << "the feature's other button opens at once";
}

TEST_F(CardsMenuTest, AButtonHiddenWithinTheDelayRecordsNothingAndPlaysAtTheNextShow) {
    SetLevel(5);
    LoadLobby();
    Lobby().ChangeLobbyMenu(LobbyMenu::Cards);  // Home's buttons hide at once
    // A single step of 0.05 s, shorter than the delay, so the Cards tab's button is shown but its
    // unlock has not started when the menu changes again.
    engine.RunFor(0.05, 0.05f);
    Lobby().ChangeLobbyMenu(LobbyMenu::Profile);  // and the Cards tab's before their delay
    // A full second passes on a tab without these buttons. A delay that survived the hiding would
    // run out in this time and set the record.
    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(MenuState().DidUnlockAnimationPlayed(MenuStateId::DezaZevorButton));
    OpenCards();
    engine.RunFor(0.3, FRAME);
    EXPECT_TRUE(MenuState().DidUnlockAnimationPlayed(MenuStateId::DezaZevorButton));
}

TEST_F(CardsMenuTest, AHomeFeatureOpensInsideTheCardsTabAndItsCloseGoesBackWhereItCameFrom) {
    // Both unlocks are marked as played before the lobby loads, so the buttons start open and a
    // click is not mixed with a pending animation.
    SetPlayed(MenuStateId::CardBurnButton, true);
    SetPlayed(MenuStateId::DezaZevorButton, true);
    LoadLobby();
    HomeButton(false).BtnFeature->Button()->Click();
    engine.Tick(FRAME);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Cards);
    EXPECT_EQ(Lobby().CardsMenu(), CardsMenu::DezaZevor);
    // The manager remembers the menu the feature was entered from; closing uses that to decide
    // where to return.
    EXPECT_EQ(App::AppManagerContainer::Find<App::AppManagerSlot::DezaZevor>()->CachedLobbyMenu(),
              LobbyMenu::Home);

    // Goes back to Home without closing DezaZevor, so the next click also shows that one feature
    // left open does not block the other.
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    HomeButton(true).BtnFeature->Button()->Click();
    engine.Tick(FRAME);
    EXPECT_EQ(Lobby().CardsMenu(), CardsMenu::CardBurn);
    Cards::CardBurnMenuView* burn = Cards().CardBurnMenuView();
    ASSERT_NE(burn, nullptr);
    // Raises the view's close event directly instead of pressing its button. The menu is checked
    // right after, without a tick, so the return has to happen inside the event's handling.
    burn->OnCardBurnHideBtnClickedEvent.Raise(burn, Core::KEventArgs::Empty());
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home) << "opened from Home, closed to Home";

    OpenCards();
    CardsButton(true).BtnFeature->Button()->Click();
    engine.Tick(FRAME);
    EXPECT_EQ(Lobby().CardsMenu(), CardsMenu::CardBurn);
    // The same view as before, now entered from the Cards tab. The lobby menu therefore stays on
    // Cards and only the submenu falls back to Info.
    burn->OnCardBurnHideBtnClickedEvent.Raise(burn, Core::KEventArgs::Empty());
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Cards);
    EXPECT_EQ(Lobby().CardsMenu(), CardsMenu::Info) << "opened from the tab, closed to its collection";
}

TEST_F(CardsMenuTest, ScreenshotOfTheTabAtLevelSixAndALockedCardsPopup) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    SetPlayed(MenuStateId::CardBurnButton, true);
    SetPlayed(MenuStateId::DezaZevorButton, true);
    LoadLobby();
    Own(CardId::Gravity, 0);
    OpenCards();
    engine.Tick(FRAME);
    // Only the success of the capture is checked, here and below; no pixels are compared, so the
    // pictures are for looking at.
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("cards-tab.png"), 1920, 1080));
    Own(CardId::Magnet, 2);
    ASSERT_NE(OpenInfo(CardId::Magnet), nullptr);
    engine.RunFor(0.6, FRAME);
    EXPECT_TRUE(
        Platform::Screenshot::Capture(Platform::Testing::ShotPath("card-info-locked.png"), 1920, 1080));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
