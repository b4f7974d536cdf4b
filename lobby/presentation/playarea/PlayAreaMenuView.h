#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/playarea/PlayAreaMenuModel.h"
#include "platform/routines/Routine.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {
class BlacktopMenuView;
}

namespace Tessaly::Swishvale::Lobby {

class NormalModeMenuView;
class PlayAreaMenuBlacktopButtonView;
class PlayAreaMenuCasinoRoyaleButtonView;
class PlayAreaMenuGOATButtonView;
class PlayAreaMenuKingsCupButtonView;
class PlayAreaMenuTrainingButtonView;
class PlayAreaMenuWorldTourButtonView;

// The home tab's play area: the main page with "1v1", training, the World Tour and Casino
// Royale daily-pass buttons, the King's Cup and GOAT event buttons, the Blacktop button and the
// two modes not offered ("Playoffs", "With_Friends", which only report the tap); the
// normal-mode court menu and the Blacktop menu as its other pages. Its controller shows one
// page at a time. The show names the view
// "PlayAreaMenuView" and the 1v1 button "Btn_PlayAreaMenu_1vs1", which the tutorial finds.
class PlayAreaMenuView : public Tessaly::Mvc::KView<PlayAreaMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuView"
    static constexpr const char* BTN_NORMAL_MODE_NAME = "Btn_PlayAreaMenu_1vs1";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* PLAYOFFS =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonPlayoffs;
    static constexpr const char* WITH_FRIENDS =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonWithFriends;

    // Sender the view, empty arguments; raised only when somebody listens.
    Core::KEventHandler<> OnBtnNormalModeClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* MainContainer = nullptr;
        PlayAreaMenuCasinoRoyaleButtonView* CasinoRoyaleButtonView = nullptr;
        PlayAreaMenuWorldTourButtonView* WorldTourButtonView = nullptr;
        PlayAreaMenuKingsCupButtonView* KingsCupButtonView = nullptr;
        PlayAreaMenuGOATButtonView* GOATButtonView = nullptr;
        PlayAreaMenuTrainingButtonView* TrainingButtonView = nullptr;
        Lobby::NormalModeMenuView* NormalModeMenuView = nullptr;
        PlayAreaMenuBlacktopButtonView* BlacktopButtonView = nullptr;
        Events::BlacktopMenuView* BlacktopMenuView = nullptr;
        UI::Controls::KButton* BtnNormalMode = nullptr;
        UI::Controls::KButton* BtnPlayoffs = nullptr;
        UI::Controls::KButton* BtnWithFriends = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    Platform::SceneObject* MainContainer() const { return _references.MainContainer; }
    PlayAreaMenuCasinoRoyaleButtonView* CasinoRoyaleButtonView() const {
        return _references.CasinoRoyaleButtonView;
    }
    PlayAreaMenuWorldTourButtonView* WorldTourButtonView() const { return _references.WorldTourButtonView; }
    PlayAreaMenuKingsCupButtonView* KingsCupButtonView() const { return _references.KingsCupButtonView; }
    PlayAreaMenuGOATButtonView* GOATButtonView() const { return _references.GOATButtonView; }
    PlayAreaMenuTrainingButtonView* TrainingButtonView() const { return _references.TrainingButtonView; }
    Lobby::NormalModeMenuView* NormalModeMenuView() const { return _references.NormalModeMenuView; }
    PlayAreaMenuBlacktopButtonView* BlacktopButtonView() const { return _references.BlacktopButtonView; }
    Events::BlacktopMenuView* BlacktopMenuView() const { return _references.BlacktopMenuView; }

    void OnBtnNormalModeClicked();
    // A mode that is not offered: only "Menu_Button_Click" with its name.
    void OnLockedBtnClicked(const std::string& btnName);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Routine CompleteMenuShowStepNextFrame();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
