// The in-match settings menu on the match canvas: folding out and back, the two audio
// switches over the shared settings store and the mixer, the quit button's hand-over, the
// corner away from the player's hoop-block button, and a menu that is hidden staying inert.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../MatchTestSupport.h"
#include "app/RepositoryContainer.h"
#include "common/HoopSide.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "services/infrastructure/AudioContent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Infrastructure::Services::AudioContent;
using Menu = GameplaySettingsMenuUI;

constexpr float FRAME = 0.05f;
// A press reaches its callback KButton::CLICK_DELAY after the tap; both clips are shorter.
constexpr double SETTLE = 0.3;

// The match canvas (1920 x 1080, one unit a pixel) with the menu placed on it, over the
// init scene's audio service and the player's settings repository.
class GameplaySettingsMenuUITest : public Testing::MatchServicesFixture {
protected:
    GameplaySettingsMenuUITest() {
        canvas = Platform::SceneObject::Create("Canvas")->AddBehaviour<Platform::Canvas>();
        canvas->SetReferenceResolution({1920.0f, 1080.0f});

        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Settings>()));

        audio = services->Get<App::ServiceSlot::Audio>();
        menu = Mvc::MvcFactory::Instance().PlaceView<Menu>(canvas->Object());
        menu->Hide();
        engine.Tick(FRAME);
    }

    // What the match screen does when it shows: the record with the quit action, then Show.
    void ShowMenu() {
        auto data = std::make_shared<GameplaySettingsMenuUIData>();
        data->QuitButtonClicked = [this] { ++quitClicks; };
        menu->SetData(data);
        menu->Show();
        engine.RunFor(SETTLE, FRAME);
    }

    Platform::SceneObject& Part(const std::string& path) const {
        Platform::SceneObject* part = menu->Object().FindChild(path);
        if (part == nullptr) throw std::runtime_error("no " + path);
        return *part;
    }
    UI::Controls::KButton& Button(const std::string& path) const {
        return *Part(path).Get<UI::Controls::KButton>();
    }
    // Presses as the finger does, and waits for the press and any clip to end.
    void Press(const std::string& path) {
        Button(path).Button()->Click();
        engine.RunFor(SETTLE, FRAME);
    }
    bool MenuShown() const { return Part("Menu").ActiveInHierarchy(); }
    std::string State() const {
        return std::string(menu->Object().Get<Platform::AnimationPlayer>()->CurrentState());
    }
    // A switch shows its "OFF" tag exactly when its normal look is hidden.
    bool ShowsOff(const std::string& path) const {
        const bool off = Part(path + "/Disable").ActiveSelf();
        EXPECT_NE(off, Part(path + "/Normal").ActiveSelf()) << path << " shows both looks or neither";
        return off;
    }
    float Volume(const char* parameter) const {
        float value = 1234.0f;
        EXPECT_TRUE(audio->Mixer()->GetParameter(parameter, value)) << parameter;
        return value;
    }
    Platform::Vec2 CentreOf(const std::string& path) const {
        const Platform::DrawRect bounds = Platform::RectTransform::Of(Part(path)).ScreenBounds();
        return {bounds.x + bounds.w * 0.5f, bounds.y + bounds.h * 0.5f};
    }

    Platform::Canvas* canvas = nullptr;
    Tessaly::Services::Audio::KAudioService* audio = nullptr;
    Menu* menu = nullptr;
    int quitClicks = 0;
};

TEST_F(GameplaySettingsMenuUITest, AFreshPlayerSeesAClosedMenuWithBothSwitchesOn) {
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(Platform::SettingsStore::Shared().HasKey(Menu::SFX_SETTINGS));
    ShowMenu();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(State(), Menu::CLOSE_STATE);
    EXPECT_FALSE(menu->IsMenuOpen());
    EXPECT_FALSE(ShowsOff("Menu/BtnMenuSound"));
    EXPECT_FALSE(ShowsOff("Menu/BtnMenuMusic"));
    EXPECT_TRUE(Part("BtnMenuOpen").ActiveInHierarchy());
}

TEST_F(GameplaySettingsMenuUITest, ASwitchTurnedOffInTheLobbyShowsOffInTheMatch) {
    Platform::SettingsStore::Shared().SetInt(Menu::MUSIC_COURT_SETTINGS, 0);
    ShowMenu();
    EXPECT_FALSE(ShowsOff("Menu/BtnMenuSound"));
    EXPECT_TRUE(ShowsOff("Menu/BtnMenuMusic"));
}

TEST_F(GameplaySettingsMenuUITest, TheOpenButtonFoldsTheMenuOutAndEitherButtonFoldsItBack) {
    ShowMenu();
    Press("BtnMenuOpen");
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(State(), Menu::OPEN_STATE);
    EXPECT_FLOAT_EQ(Part("Menu").GetTransform().LocalScale().x, 1.0f) << "fully unfolded";
    EXPECT_TRUE(menu->IsMenuOpen());

    Press("Menu/BtnMenuClose");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(State(), Menu::CLOSE_STATE);
    EXPECT_FALSE(menu->IsMenuOpen());

    Press("BtnMenuOpen");
    EXPECT_TRUE(MenuShown());
    Press("BtnMenuOpen");
    EXPECT_FALSE(MenuShown()) << "the open button toggles";
    EXPECT_EQ(quitClicks, 0);
}

// Each switch flips its own setting in the store the lobby reads, keeps the other, shows the
// state it now has, and the mixer takes it at once.
TEST_F(GameplaySettingsMenuUITest, ASwitchIsSavedAtOnceAndTheMixerTakesIt) {
    struct Case {
        const char* button;
        const std::string& setting;
        const char* parameter;
        const std::string& other;
        const char* otherParameter;
    };
    const float offVolume = Platform::AudioMixer::SILENT_DECIBELS;
    for (const Case& c :
         {Case{"Menu/BtnMenuSound", Menu::SFX_SETTINGS, AudioContent::SFX_VOLUME_PARAMETER,
               Menu::MUSIC_COURT_SETTINGS, AudioContent::MUSIC_COURT_VOLUME_PARAMETER},
          Case{"Menu/BtnMenuMusic", Menu::MUSIC_COURT_SETTINGS, AudioContent::MUSIC_COURT_VOLUME_PARAMETER,
               Menu::SFX_SETTINGS, AudioContent::SFX_VOLUME_PARAMETER}}) {
        SCOPED_TRACE(c.button);
        Platform::SettingsStore::Shared().DeleteAll();
        audio->SetAudioSettings(c.setting, true);
        audio->SetAudioSettings(c.other, true);
        audio->InitMixer();
        const float onVolume = Volume(c.parameter);
        ASSERT_NE(onVolume, offVolume);
        ShowMenu();
        Press("BtnMenuOpen");

        Press(c.button);
        EXPECT_TRUE(ShowsOff(c.button));
        EXPECT_FLOAT_EQ(Volume(c.parameter), offVolume) << "heard at once";
        EXPECT_FLOAT_EQ(Volume(c.otherParameter), onVolume);
        // Read back from the file, as the lobby's settings screen of the next launch would.
        Platform::SettingsStore::ResetShared();
        EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(c.setting, 1), 0);
        EXPECT_FALSE(audio->GetAudioSettings(c.setting));
        EXPECT_TRUE(audio->GetAudioSettings(c.other));

        Press(c.button);
        EXPECT_FALSE(ShowsOff(c.button));
        EXPECT_FLOAT_EQ(Volume(c.parameter), onVolume);
        EXPECT_EQ(Platform::SettingsStore::Shared().GetInt(c.setting, 0), 1);
        EXPECT_TRUE(MenuShown()) << "a switch leaves the menu open";
        menu->Hide();
    }
}

TEST_F(GameplaySettingsMenuUITest, TheQuitButtonCallsWhatTheOwnerHandedIn) {
    ShowMenu();
    EXPECT_TRUE(Button("Menu/BtnMenuQuitGame").Button()->Interactable());
    Press("BtnMenuOpen");
    Press("Menu/BtnMenuQuitGame");
    EXPECT_EQ(quitClicks, 1);
    EXPECT_TRUE(MenuShown()) << "what comes next is the owner's";
}

// The match ends: the screen hides the menu. Nothing it had attached answers any more, even
// a press already on its way, and a copy brought back to life by hand stays inert.
TEST_F(GameplaySettingsMenuUITest, AfterTheMenuIsHiddenItsButtonsDoNothing) {
    ShowMenu();
    Press("BtnMenuOpen");
    Button("Menu/BtnMenuQuitGame").Button()->Click();
    menu->Hide();
    engine.RunFor(SETTLE, FRAME);
    EXPECT_EQ(quitClicks, 0) << "the press in flight found no listener";

    // Woken by hand, the root's animator rebinds to its folded state; then the panel is
    // unfolded by hand too, so every button could take a press.
    menu->Object().SetActive(true);
    engine.RunFor(SETTLE, FRAME);
    Part("Menu").SetActive(true);
    Part("Menu").GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const bool wasOpen = menu->IsMenuOpen();
    for (const char* path : {"BtnMenuOpen", "Menu/BtnMenuClose", "Menu/BtnMenuSound", "Menu/BtnMenuMusic",
                             "Menu/BtnMenuQuitGame"})
        Press(path);
    EXPECT_EQ(quitClicks, 0);
    EXPECT_EQ(menu->IsMenuOpen(), wasOpen);
    EXPECT_TRUE(MenuShown()) << "neither toggle folded it";
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey(Menu::SFX_SETTINGS));
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey(Menu::MUSIC_COURT_SETTINGS));
}

// Shown again after being hidden open, the menu starts folded, and the first press opens it
// (the open flag follows what shows, so no press is lost on a stale flag).
TEST_F(GameplaySettingsMenuUITest, ShowingAgainStartsClosedAndTheFirstPressOpens) {
    ShowMenu();
    Press("BtnMenuOpen");
    ASSERT_TRUE(MenuShown());
    menu->Hide();
    ShowMenu();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(State(), Menu::CLOSE_STATE);
    Press("BtnMenuOpen");
    EXPECT_TRUE(MenuShown());

    // A show without a hide between attaches nothing twice: one press, one call.
    ShowMenu();
    Press("BtnMenuOpen");
    Press("Menu/BtnMenuQuitGame");
    EXPECT_EQ(quitClicks, 1);
}

// The menu takes the top corner away from the player's hoop-block button, and a finger on
// the open button there opens it.
TEST_F(GameplaySettingsMenuUITest, TheMenuSitsInTheTopCornerAwayFromThePlayersHoop) {
    struct Case {
        Common::HoopSide playerHoop;
        bool right;
    };
    for (const Case& c : {Case{Common::HoopSide::Left, true}, Case{Common::HoopSide::Right, false},
                          Case{Common::HoopSide::Left, true}}) {
        SCOPED_TRACE(c.right ? "top right" : "top left");
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Settings>()
            ->DataCollection()
            ->PlayerHoopSide = c.playerHoop;
        ShowMenu();
        for (const char* path : {"BtnMenuOpen", "Menu"}) {
            const Platform::DrawRect bounds = Platform::RectTransform::Of(Part(path)).ScreenBounds();
            EXPECT_GT(bounds.y, 540.0f) << path << " in the top half";
            EXPECT_LE(bounds.y + bounds.h, 1080.0f) << path;
            if (c.right) {
                EXPECT_GT(bounds.x, 960.0f) << path;
                EXPECT_LE(bounds.x + bounds.w, 1920.0f) << path;
            } else {
                EXPECT_GE(bounds.x, 0.0f) << path;
                EXPECT_LT(bounds.x + bounds.w, 960.0f) << path;
            }
        }
        const Platform::Vec2 tap = CentreOf("BtnMenuOpen");
        Platform::PointerInput::Current().Press(tap);
        engine.Tick(FRAME);
        Platform::PointerInput::Current().Release(tap);
        engine.RunFor(SETTLE, FRAME);
        EXPECT_TRUE(MenuShown()) << "the finger reaches the open button";
        menu->Hide();
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
