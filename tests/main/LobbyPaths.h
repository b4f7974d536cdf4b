#pragma once

// What the lobby's process tests tap, by path: the lobby opens on Home's main screen, the menu
// bar's Play opens the play area, 1v1 the court menu, a court's Play the matchmaking tab with
// its card selection; during the tutorial, the tutorial button over each of them.
namespace Tessaly::Testing::LobbyPaths {

inline constexpr const char* MENU_BAR = "LobbyView/MenuBarUIContainer/MenuBarUI";
inline constexpr const char* MENU_BAR_PLAY =
    "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/PlayButtonContainer/Btn_MenuBar_Play";
inline constexpr const char* MENU_BAR_SETTINGS =
    "LobbyView/MenuBarUIContainer/MenuBarUI/ContainerContent/Btn_MenuBar_Settings";
inline constexpr const char* TOP_BARS = "LobbyView/ProfileBarUIContainer/ProfileBarUI/";
inline constexpr const char* ONE_VS_ONE =
    "LobbyView/HomeMenuView/PlayAreaMenuView/MainContainer/Btn_PlayAreaMenu_1vs1";
inline constexpr const char* COURT_ONE_PLAY =
    "LobbyView/HomeMenuView/PlayAreaMenuView/NormalModeMenuView/ScrollRectCourt/CourtContainer/Court_1/"
    "Btn_NormalModeMenu_Court1Play";
inline constexpr const char* SLOW_MO =
    "LobbyView/MatchmakingMenuView/CardSelectionMenuView/InventoryContainer/CardContainer/"
    "CardSelectionMenuInventoryItemSlot_SlowMo/BtnCard";
inline constexpr const char* DONE = "LobbyView/MatchmakingMenuView/CardSelectionMenuView/BtnDone";
inline constexpr const char* POPUPS = "LobbyView/PopupCanvas/PopupContainer/";
// The character customise popup: a ball's tile picks it, then Purchase or Equip acts on it.
inline constexpr const char* CUSTOMIZE_POPUP = "LobbyView/PopupCanvas/PopupContainer/CharacterCustomizePopup";
inline constexpr const char* CUSTOMIZE_HIDE =
    "LobbyView/PopupCanvas/PopupContainer/CharacterCustomizePopup/Panel/BtnHide";
inline constexpr const char* CUSTOMIZE_BALLS =
    "LobbyView/PopupCanvas/PopupContainer/CharacterCustomizePopup/Panel/CharacterCustomizeBallView/";
// Under CUSTOMIZE_BALLS: the tile of ball "1", and the buttons under the tiles.
inline constexpr const char* CUSTOMIZE_BALL_1 =
    "TransformBallContainer/CharacterCustomizeItemBallUI_1/BtnBall";
inline constexpr const char* CUSTOMIZE_PURCHASE = "BtnPurchase";
inline constexpr const char* CUSTOMIZE_EQUIP = "BtnEquip";
// The tutorial scene's reward, on the first lobby after the scene.
inline constexpr const char* TUTORIAL_REWARD_POPUP =
    "LobbyView/PopupCanvas/PopupContainer/TutorialRewardPopup";
inline constexpr const char* TUTORIAL_REWARD_CLAIM =
    "LobbyView/PopupCanvas/PopupContainer/TutorialRewardPopup/Panel/BtnClaim";
// While a tutorial part runs its blocker covers the lobby; the tutorial button lies over the
// control the step asks for and is what a player taps.
inline constexpr const char* TUTORIAL_BLOCKER = "LobbyView/TutorialCanvas/TutorialArea/ImgClickBlocker";
inline constexpr const char* TUTORIAL_BUTTON = "LobbyView/TutorialCanvas/TutorialUIContainer/BtnTutorial";

}  // namespace Tessaly::Testing::LobbyPaths
