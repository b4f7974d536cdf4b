// The card tuning editor of the Cards tab: hidden without the debug switch; with it, the config
// button opens it over the collection and every change of the tab hides it; its card buttons,
// the rows' loading and saving, Reset and Reset All, Add and Remove, and Exit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/configurator/CardConfigConfiguratorObject.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "cards/application/CardManager.h"
#include "cards/application/data/CardDataRepository.h"
#include "cards/presentation/CardsMenuController.h"
#include "cards/presentation/CardsMenuView.h"
#include "cards/presentation/config/CardConfigMenuInfoUI.h"
#include "cards/presentation/config/CardConfigMenuSelectionUI.h"
#include "cards/presentation/config/CardConfigMenuView.h"
#include "common/CardConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Cards::CardConfigMenuInfoUI;
using Cards::CardConfigMenuView;
using Common::CardId;

// A tuned value lives in three places: the row's slider or dropdown, the card's tuning asset and
// the card manager's live configuration. Choosing a card loads the row from the asset, and Save
// carries the row's value into the live configuration. Tests that use the editor call SwitchOn,
// then OpenEditor, then Select, and compare the row with Asset and the saved result with Live.
class CardConfigMenuTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        // The repository container is shared by the whole process, so these four are loaded before
        // each test instead of relying on what an earlier one left, such as the Magnet copies
        // added further down.
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Card>()));
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::MenuState>()));
    }

    // The debug switch, and with it what the launch does for a developer build: one tuning asset
    // per card from the title data.
    static void SwitchOn() {
        // The configuration is copied, changed in one field and set back, so the other settings
        // keep their values.
        App::AppConfig config = App::AppController::Instance()->AppConfig();
        config.SRDebugEnable = true;
        App::AppController::Instance()->SetAppConfig(config);
        // The assets are taken before Init, so that Init runs with one asset per card in place.
        App::ConfigDataConfigurator::Instance()->TakeCardAssetsFromTitleData();
        App::ConfigDataConfigurator::Instance()->Init();
    }
    void OpenCards() {
        Lobby().ChangeLobbyMenu(LobbyMenu::Cards);
        engine.Tick(FRAME);
    }
    // A null button fails the test, but ASSERT leaves only this helper and the calling test goes
    // on. The two ticks give the click time to reach the menus before anything is checked.
    void Tap(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        button->Button()->Click();
        engine.Tick(FRAME);
        engine.Tick(FRAME);
    }
    // SwitchOn has to come first: without the debug switch the config button is hidden and a click
    // on it opens nothing.
    void OpenEditor() {
        LoadLobby();
        OpenCards();
        Tap(Cards().BtnConfig());
    }

    // Before the :: the name Cards means the namespace, because that lookup skips functions; a
    // plain Cards() calls this method. The view is looked up at every call, so the lobby must be
    // loaded.
    static Cards::CardsMenuView& Cards() {
        return *UI::ScreenPartRegistry::Placed<Cards::CardsMenuView>(View().Object());
    }
    static CardConfigMenuView& Editor() { return *Cards().CardConfigMenuView(); }
    static CardConfigMenuInfoUI& Info() { return *Editor().References().CardConfigMenuInfoUI; }
    // Both conditions are needed: Visible is the view's own state, while ActiveInHierarchy also
    // turns false when a parent, such as the Cards tab, is inactive.
    static bool EditorShown() { return Editor().Visible() && Editor().Object().ActiveInHierarchy(); }
    // The path is built from the card's name, for example PropertyUIContainer/SlowMoPropertyUI. A
    // missing row throws, since a reference cannot be null, and the test framework reports the
    // exception as a failure.
    static Platform::SceneObject& Row(CardId card) {
        Platform::SceneObject* row = Info().Object().FindChild(
            "PropertyUIContainer/" + std::string(Platform::EnumName(card)) + "PropertyUI");
        if (row == nullptr) throw std::logic_error("no row");
        return *row;
    }
    // Gives null when the row has no child of that name, which is how a test sees that a row lacks
    // a control, as CleanShot's row lacks SliderDuration.
    template <typename T>
    static T* In(CardId card, const std::string& name) {
        Platform::SceneObject* object = Row(card).FindChild(name);
        return object != nullptr ? object->Get<T>() : nullptr;
    }
    static std::string Text(CardId card, const std::string& name) {
        auto* text = In<Components::UI::BorderedTextUIComponent>(card, name);
        return text != nullptr ? text->Text() : "<none>";
    }
    // The buttons stand in CardId order, so the card's number serves as the index. at() throws
    // while the list is still empty, as it is before the editor was first shown.
    void Select(CardId card) {
        Tap(Editor().CardConfigSelectionUIList().at(static_cast<int>(card))->References().BtnSelect);
    }
    // Finds the tuning asset by its Id, not by position. Without SwitchOn there may be no asset
    // for the card, and the search then ends in the exception.
    static App::CardConfigConfiguratorObject& Asset(CardId card) {
        for (const auto& asset : App::ConfigDataConfigurator::Instance()->ManipulatorObjectList())
            if (asset->Id == card) return *asset;
        throw std::logic_error("no asset");
    }
    static Application::Managers::CardManager& CardsManager() {
        return *App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    }
    static Data::CardConfigData& Live(CardId card) { return *CardsManager().GetCardConfigData(card); }
    // The cast to a reference throws std::bad_cast when the card's configuration is of another
    // type, so a wrong pairing of card and type fails the test.
    template <typename T>
    static T& LiveAs(CardId card) {
        return dynamic_cast<T&>(Live(card));
    }
};

TEST_F(CardConfigMenuTest, WithoutTheSwitchThereIsNoConfigButtonAndConfigShowsTheCollection) {
    LoadLobby();
    OpenCards();
    EXPECT_FALSE(Cards().BtnConfig()->Object().ActiveInHierarchy());
    EXPECT_FALSE(Cards().ConfigButtonContainer()->ActiveSelf()) << "its shadow too";
    // The sub-menu is set through the lobby and not through the button, so the menu state alone
    // must not bring up the editor either.
    Lobby().ChangeCardsMenu(CardsMenu::Config);
    EXPECT_TRUE(Cards().MainContainer()->ActiveSelf());
    EXPECT_EQ(Cards().ItemSlotList().size(), 12u);
    EXPECT_FALSE(Editor().Object().ActiveSelf());
    // An empty list shows that the selection buttons are not made while loading; they come with
    // the first showing of the editor.
    EXPECT_TRUE(Editor().CardConfigSelectionUIList().empty()) << "never shown";
    // A tap that reaches the controller anyway opens nothing.
    Extensions::KExtensions::Raise(Cards().OnBtnConfigClickedEvent, &Cards());
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(SkipLines("CardsMenuController"), std::vector<std::string>{});
}

TEST_F(CardConfigMenuTest, TheConfigButtonShowsTheEditorOverTheCollectionAndEveryChangeHidesIt) {
    struct Case {
        const char* change;
        std::function<void(Application::Managers::LobbyManager&)> apply;
        LobbyMenu menu;
    };
    // The first case asks for the tab that is already open: the lobby menu stays Cards, yet the
    // editor must still close.
    const std::vector<Case> cases = {
        {"the menu bar's Cards", [](auto& lobby) { lobby.ChangeLobbyMenu(LobbyMenu::Cards); },
         LobbyMenu::Cards},
        {"another sub-menu", [](auto& lobby) { lobby.ChangeCardsMenu(CardsMenu::Info); }, LobbyMenu::Cards},
        {"another tab", [](auto& lobby) { lobby.ChangeLobbyMenu(LobbyMenu::Settings); }, LobbyMenu::Settings},
    };
    SwitchOn();
    LoadLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each round returns to the Cards tab first, since the round before may have left the
        // sub-menu or tab changed.
        OpenCards();
        ASSERT_TRUE(Cards().BtnConfig()->Object().ActiveInHierarchy());
        Tap(Cards().BtnConfig());
        EXPECT_EQ(Lobby().CardsMenu(), CardsMenu::Config);
        EXPECT_TRUE(EditorShown());
        EXPECT_TRUE(Cards().MainContainer()->ActiveSelf()) << "the collection stays under it";
        // Opening the editor selects the first card without a tap.
        EXPECT_EQ(Info().PropertyActiveState(), CardId::CleanShot);
        c.apply(Lobby());
        engine.Tick(FRAME);
        EXPECT_EQ(Lobby().LobbyMenu(), c.menu);
        EXPECT_FALSE(EditorShown());
    }
}

TEST_F(CardConfigMenuTest, TwelveButtonsInCardOrderAreMadeOnceAndShowTheSameFramesAgain) {
    SwitchOn();
    OpenEditor();
    // This is a copy of the list of pointers, so comparing it with the list after reopening shows
    // that the same buttons are used again, in the same order.
    const auto first = Editor().CardConfigSelectionUIList();
    ASSERT_EQ(first.size(), 12u);
    std::vector<Platform::Color> frames;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const CardId card = static_cast<CardId>(i);
        EXPECT_EQ(first[i]->Object().Name(), "CardConfigSelection_" + std::string(Platform::EnumName(card)));
        EXPECT_EQ(first[i]->References().TxtCardId->Text(), Platform::EnumName(card));
        const Platform::Color frame = first[i]->References().ImgCardFrame->GetColor();
        EXPECT_EQ(frame, Utilities::KRarityColor::GetCardRarityColor(Live(card).Rarity));
        frames.push_back(frame);
    }
    // Leaving the editor only deactivates the buttons. They stay in the list, which is why the
    // reopened editor can show them again.
    Lobby().ChangeCardsMenu(CardsMenu::Info);
    engine.Tick(FRAME);
    for (const auto* selection : first) EXPECT_FALSE(selection->Object().ActiveSelf());
    Tap(Cards().BtnConfig());
    EXPECT_EQ(Editor().CardConfigSelectionUIList(), first);
    // Comparing the list alone would miss extra objects; twelve children prove that no second set
    // was placed beside the first.
    EXPECT_EQ(Editor().References().SelectionUIContainer->Children().size(), 12u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i]->Object().ActiveSelf());
        EXPECT_EQ(first[i]->References().ImgCardFrame->GetColor(), frames[i]);
    }
}

TEST_F(CardConfigMenuTest, ARowLoadsItsAssetAndSaveWritesItIntoTheLiveConfiguration) {
    // One row of the table: which controls the card's row has, what they are set to and how the
    // saved configuration is checked. value is the common part of two names, so "RimScale" stands
    // for SliderRimScale and TxtRimScale.
    struct Case {
        CardId card;
        float duration;     // < 0: the row has no duration
        const char* value;  // the second slider, or nullptr
        float set;
        const char* shown;  // its text while dragged
        std::function<void()> check;
    };
    SwitchOn();
    // These two cards have no duration slider, so their durations are remembered before any saving
    // to show that Save leaves them alone.
    const float cleanDuration = Live(CardId::CleanShot).Duration;
    const float clutchDuration = Live(CardId::ClutchPlus10).Duration;
    const std::vector<Case> cases = {
        {CardId::CleanShot, -1.0f, "IncreaseValue", 7.9f, "8",
         [&] {
             // Text and saved number differ on purpose in this case: 7.9 is shown rounded as 8,
             // while saving drops the fraction and stores 7.
             EXPECT_EQ(LiveAs<Data::CleanShotCardConfigData>(CardId::CleanShot).IncreaseValue, 7);
             EXPECT_FLOAT_EQ(Live(CardId::CleanShot).Duration, cleanDuration);
         }},
        {CardId::ClutchPlus10, -1.0f, "Value", 12.6f, "13",
         [&] {
             // The field is a float, yet the fraction is dropped here too: 12.6 is shown as 13 and
             // saved as 12.
             EXPECT_FLOAT_EQ(LiveAs<Data::ClutchPlus10CardConfigData>(CardId::ClutchPlus10).Value, 12.0f);
             EXPECT_FLOAT_EQ(Live(CardId::ClutchPlus10).Duration, clutchDuration);
         }},
        {CardId::Multiplier2x, 14.25f, "ExtraMultiplierValue", 7.9f, "8",
         [] {
             EXPECT_EQ(LiveAs<Data::Multiplier2xCardConfigData>(CardId::Multiplier2x).ExtraMultiplierValue,
                       7);
         }},
        {CardId::SlowMo, 12.5f, "ExtraSpawnDuration", 1.25f, "1.25",
         [] {
             EXPECT_FLOAT_EQ(LiveAs<Data::SlowMoCardConfigData>(CardId::SlowMo).ExtraSpawnDuration, 1.25f);
         }},
        {CardId::Pistons, 3.0f, "ExtraSpawnDuration", -0.5f, "-0.50",
         [] {
             // The value may be negative, and both the text and the saved number keep the sign.
             EXPECT_FLOAT_EQ(LiveAs<Data::PistonsCardConfigData>(CardId::Pistons).ExtraSpawnDuration, -0.5f);
         }},
        {CardId::XLarge, 6.0f, "RimScale", 1.75f, "1.75",
         [] { EXPECT_FLOAT_EQ(LiveAs<Data::XLargeCardConfigData>(CardId::XLarge).RimScale, 1.75f); }},
        {CardId::Magnet, 21.0f, nullptr, 0.0f, nullptr, [] {}},
    };
    OpenEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::EnumName(c.card));
        Select(c.card);
        EXPECT_EQ(Info().References().TxtCardId->Text(), Platform::EnumName(c.card));
        EXPECT_TRUE(Row(c.card).ActiveSelf());
        auto* duration = In<Platform::Slider>(c.card, "SliderDuration");
        // The control's presence must match the table both ways: a slider where none is expected
        // fails just like a missing one.
        EXPECT_EQ(duration != nullptr, c.duration >= 0.0f);
        if (duration != nullptr) {
            // Compared before SetValue, since afterwards the slider would hold the test's own
            // number and say nothing about loading.
            EXPECT_FLOAT_EQ(duration->Value(), Asset(c.card).Duration) << "loaded from the asset";
            EXPECT_FLOAT_EQ(duration->MaxValue(), 30.0f);
            duration->SetValue(c.duration);
            EXPECT_EQ(Text(c.card, "TxtDuration"), fmt::format("{0:.2f}", c.duration));
        }
        if (c.value != nullptr) {
            In<Platform::Slider>(c.card, std::string("Slider") + c.value)->SetValue(c.set);
            EXPECT_EQ(Text(c.card, std::string("Txt") + c.value), c.shown);
        }
        Tap(Info().References().BtnSave);
        if (c.duration >= 0.0f) {
            EXPECT_FLOAT_EQ(Live(c.card).Duration, c.duration);
        }
        c.check();
    }
    // Magnet has a duration and no second control, so 21.00 from its table row is the value to be
    // found in the log.
    EXPECT_GE(log.Count("[CardConfigMenuInfoUI] - OnBtnSaveClicked: Magnet saved (Duration 21.00)"), 1);
}

TEST_F(CardConfigMenuTest, TheBallScoreRowsOfferTheThreeScoresAndSaveTheChosenIndexPlusOne) {
    struct Case {
        CardId card;
        int chosen;
        Common::BallPoint saved;
    };
    // The dropdown index counts from 0 and the score from 1: index 2 saves ThreePts, index 0 OnePt
    // and index 1 TwoPts. Locked3Pts comes twice, so its score is also changed again after a save.
    const std::vector<Case> cases = {{CardId::Locked3Pts, 2, Common::BallPoint::ThreePts},
                                     {CardId::Locked3Pts, 0, Common::BallPoint::OnePt},
                                     {CardId::FreeZone, 1, Common::BallPoint::TwoPts}};
    SwitchOn();
    OpenEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Platform::EnumName(c.card)) + " " + std::to_string(c.chosen));
        Select(c.card);
        auto* dropdown = In<Platform::Dropdown>(c.card, "DropdownBallScoreValue");
        ASSERT_NE(dropdown, nullptr);
        std::vector<std::string> options;
        for (const auto& option : dropdown->Options()) options.push_back(option.text);
        EXPECT_EQ(options, (std::vector<std::string>{"OnePt", "TwoPts", "ThreePts"}));
        // The two asset types share no field through their base here, so both casts are tried. One
        // of them is null for each card in the table, and the other supplies the score; a card of
        // a third type would need a cast of its own.
        const auto& asset = dynamic_cast<const App::Locked3PtsCardConfigConfiguratorObject*>(&Asset(c.card));
        const auto& freeZone = dynamic_cast<const App::FreeZoneCardConfigConfiguratorObject*>(&Asset(c.card));
        const Common::BallPoint held = asset != nullptr ? asset->BallScoreValue : freeZone->BallScoreValue;
        // The reverse of saving: a held TwoPts, which is 2, must appear as index 1.
        EXPECT_EQ(dropdown->Value(), static_cast<int>(held) - 1) << "the asset's score chosen";
        dropdown->SetValue(c.chosen);
        Tap(Info().References().BtnSave);
        const auto* locked = dynamic_cast<const Data::Locked3PtsCardConfigData*>(&Live(c.card));
        const auto* zone = dynamic_cast<const Data::FreeZoneCardConfigData*>(&Live(c.card));
        EXPECT_EQ(locked != nullptr ? locked->BallScoreValue : zone->BallScoreValue, c.saved);
    }
}

TEST_F(CardConfigMenuTest, ResetPutsOneCardBackAndResetAllEveryCard) {
    SwitchOn();
    // Both durations are read before any tuning, so they are the values that the resets have to
    // restore.
    const float slowMo = Live(CardId::SlowMo).Duration;
    const float gravity = Live(CardId::Gravity).Duration;
    OpenEditor();
    // Both cards are moved to 29, inside the slider's maximum of 30. With two tuned cards the test
    // can tell a reset of one from a reset of all.
    for (CardId card : {CardId::SlowMo, CardId::Gravity}) {
        Select(card);
        In<Platform::Slider>(card, "SliderDuration")->SetValue(29.0f);
        Tap(Info().References().BtnSave);
    }
    // Reset acts on the card whose row is open. The loop ended on Gravity, so SlowMo has to be
    // chosen again first.
    Select(CardId::SlowMo);
    Tap(Info().References().BtnReset);
    EXPECT_FLOAT_EQ(Live(CardId::SlowMo).Duration, slowMo);
    EXPECT_FLOAT_EQ(In<Platform::Slider>(CardId::SlowMo, "SliderDuration")->Value(), slowMo)
        << "the row reloaded";
    EXPECT_FLOAT_EQ(Live(CardId::Gravity).Duration, 29.0f) << "another card's tuning stays";

    // Gravity's row is opened before Reset All, so the last check can see a row that is already
    // showing reload its text.
    Select(CardId::Gravity);
    Tap(Editor().References().BtnResetAll);
    EXPECT_FLOAT_EQ(Live(CardId::Gravity).Duration, gravity);
    EXPECT_EQ(Text(CardId::Gravity, "TxtDuration"), fmt::format("{0:.2f}", gravity))
        << "the visible row reloaded";
}

TEST_F(CardConfigMenuTest, AddAndRemoveChangeTheCollectionByOneAndExitGoesHome) {
    SwitchOn();
    OpenEditor();
    Select(CardId::Magnet);
    ASSERT_EQ(CardsManager().GetCardPlayerData(CardId::Magnet), nullptr) << "not owned at first";
    // A lambda, because the text changes with every tap and must be read afresh each time.
    const auto amount = [] { return Info().References().TxtCardAmount->Text(); };
    EXPECT_EQ(amount(), "0");
    // Removing at zero must neither go below zero nor create an entry for a card the player has
    // never owned.
    Tap(Info().References().BtnRemove);
    EXPECT_EQ(amount(), "0");
    EXPECT_EQ(CardsManager().GetCardPlayerData(CardId::Magnet), nullptr);
    Tap(Info().References().BtnAdd);
    Tap(Info().References().BtnAdd);
    EXPECT_EQ(amount(), "2");
    Tap(Info().References().BtnRemove);
    EXPECT_EQ(amount(), "1");
    // The stored count is checked next to the label: 0 + 2 - 1 = 1 in both.
    EXPECT_EQ(CardsManager().GetCardPlayerData(CardId::Magnet)->Count, 1);

    Tap(Editor().References().BtnExit);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home);
    EXPECT_FALSE(EditorShown());
}

TEST_F(CardConfigMenuTest, ScreenshotOfTheEditorOnARowWithTwoSlidersAndOnAScoreRow) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    SwitchOn();
    OpenEditor();
    Select(CardId::SlowMo);
    // Only the success of the capture is checked; the picture itself is not compared with
    // anything. SlowMo is chosen for its two sliders, duration and extra spawn duration.
    EXPECT_TRUE(
        Platform::Screenshot::Capture(Platform::Testing::ShotPath("card-tuning-editor.png"), 1920, 1080));
    Select(CardId::Locked3Pts);
    // The dropdown is opened so that its options are in the picture, and the tick after it lets
    // the opened list take its place before the capture.
    In<Platform::Dropdown>(CardId::Locked3Pts, "DropdownBallScoreValue")->Show();
    engine.Tick(FRAME);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("card-tuning-editor-score.png"),
                                              1920, 1080));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
