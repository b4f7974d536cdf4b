#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/settings/GameplaySettingsMenuUIData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Game {

// The small fold-out menu in the top corner of the match screen opposite the player's
// hoop-block button: one button opens and closes it; inside are a close button, the
// sound-effects switch, the court-music switch and the quit button. The switches are the
// audio service's saved settings, the same ones the lobby's settings screen changes, and
// take effect at once; the quit button calls what the data record holds. The training
// scene uses the same menu.
//
// Showing starts closed, and the open flag always says what the menu shows: a menu hidden
// while open and shown again opens with the first press.
class GameplaySettingsMenuUI : public Core::Behaviours::KBehaviour<GameplaySettingsMenuUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameplaySettingsMenuUI"

    static constexpr const char* OPEN_STATE = "GameplaySettingsMenuOpenClickAnimation";
    static constexpr const char* CLOSE_STATE = "GameplaySettingsMenuCloseClickAnimation";
    // The audio service's switches (1 on, 0 off, absent on).
    static inline const std::string SFX_SETTINGS = "Sfx";
    static inline const std::string MUSIC_COURT_SETTINGS = "MusicCourt";

    struct SceneReferences {
        Platform::AnimationPlayer* SettingsMenuAnimator = nullptr;
        UI::Controls::KButton* BtnMenuOpen = nullptr;
        UI::Controls::KButton* BtnMenuClose = nullptr;
        UI::Controls::KButton* BtnMenuSound = nullptr;
        UI::Controls::KButton* BtnMenuMusic = nullptr;
        UI::Controls::KButton* BtnMenuQuitGame = nullptr;
    };
    // --- scene references, set by the menu's template ---
    void SetSceneReferences(const SceneReferences& references);

    // Closed, the quit button pressable, each switch showing its setting, the menu in the
    // corner away from the player's hoop-block button.
    void Init();
    // Opens a closed menu and closes an open one.
    void ToggleMenu();
    // Play the open or close state; the toggle's flag stays as it is.
    void OpenMenu();
    void CloseMenu();

    bool IsMenuOpen() const { return _isMenuOpen; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void AddEvents();
    void RemoveEvents();
    void Play(const char* state);
    // Flips the setting, saves it, shows the switch for it and has the mixer take it.
    void ToggleSetting(const std::string& settingsName, UI::Controls::KButton* button);
    void OnBtnMenuSoundClicked();
    void OnBtnMenuMusicClicked();
    void OnBtnMenuQuitGameClicked();
    // Puts the menu in the top corner on the side away from the player's hoop.
    void RefreshSide();

    Platform::Weak<Platform::AnimationPlayer> _settingsMenuAnimator;
    Platform::Weak<UI::Controls::KButton> _btnMenuOpen;
    Platform::Weak<UI::Controls::KButton> _btnMenuClose;
    Platform::Weak<UI::Controls::KButton> _btnMenuSound;
    Platform::Weak<UI::Controls::KButton> _btnMenuMusic;
    Platform::Weak<UI::Controls::KButton> _btnMenuQuitGame;
    bool _isMenuOpen = false;
    bool _isSubscribed = false;
    // The layout is built for a player on the left (menu top right).
    bool _isMirrored = false;
};

}  // namespace Tessaly::Swishvale::Game
