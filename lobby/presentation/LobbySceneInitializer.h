#pragma once

#include <memory>

#include "app/AppSceneChangedEventArgs.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Swishvale::Lobby {

class LobbyController;

// Brings the lobby scene up and takes it down. On creation it starts the scene's lobby manager
// (Init, Launch; its container must be created first) and builds the lobby's root, hidden. On
// the first frame it stops every clip and starts the lobby music at the end of the frame,
// marks the app as in the lobby, shows the root, ends the scene transition and releases the
// other scenes' asset packs; one frame later it runs the start-up checks once, in their fixed
// order, each opening (or queueing) its popup or starting its tutorial part when its condition
// holds. When another scene is loaded it ends the lobby manager and lets the root go.
//
// Each start-up condition and action is a step of its own, so a test can stand in for the
// parts that are not built: the tutorial, daily-rewards, offer, review, no-ads, season-pass
// and Blacktop managers. Without them the condition answers false, or the action does
// nothing, with one skip line.
class LobbySceneInitializer : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "LobbySceneInitializer";
    static constexpr const char* MUSIC_CLIP = "Lobby_MusicAudioData";
    static constexpr const char* RATE_POPUP = "RatePopup";

    LobbySceneInitializer();
    ~LobbySceneInitializer() override;

    LobbyController* Controller() const { return _lobbyController.get(); }

    void OnAppSceneChanged(Core::KEventSender sender, const App::AppSceneChangedEventArgs& e);

protected:
    void OnCreate() override;
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

    // --- the start-up checks, in their order ---
    virtual bool AllowOpenTutorialRewardPopup();
    virtual void OpenTutorialRewardPopup();
    virtual bool AllowStartPlayNormalModePartTutorial();
    virtual void StartPlayNormalModePartTutorial();
    virtual bool AllowStartBoxPartTutorial();
    virtual void StartBoxPartTutorial();
    virtual bool AllowForceDailyRewardsPopup();
    virtual void ShowDailyRewardsPopup();
    // The offer check shows the initial offer until the initial popup has been shown once
    // since the app started, and the regular offer popup after.
    virtual bool AllowShowOfferPopup();
    virtual bool InitialOfferPopupShown();
    virtual void ShowOfferPopup();
    virtual void ShowInitialOfferPopup();
    virtual bool AllowShowReviewPopupHomeScreen();
    // "RatePopup" without data or history, shown or queued.
    virtual void ShowRatePopup();
    virtual bool AllowShowNoAdsRewardPopup();
    virtual void ShowNoAdsRewardPopup();
    virtual bool AllowShowNoAdsRewardEndPopup();
    virtual void ShowNoAdsRewardEndPopup();
    // No condition of its own here: the season pass tests its rule itself.
    virtual void ShowSeasonPassReminderPopup();
    virtual bool AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime();
    virtual void ShowBlacktopLastTournamentRewardsPopup();
    virtual bool AllowShowProfileNamePopup();
    virtual void ShowProfileNamePopup();

private:
    void CreateLobbyController();
    Platform::Routine StartUpRoutine();
    void RunStartUpChecks();

    std::unique_ptr<LobbyController> _lobbyController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
