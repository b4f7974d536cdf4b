#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the root controller and its launch chain reach outside the app's containers: the
// analytics module and the init scene's views. Each call finds its target anew (they live and
// die with services and scenes) and, when it is none, logs one line naming it and does nothing.
namespace Tessaly::Swishvale::App {

struct AppAnalytics {
    static void SessionStart();
    static void SessionPause();
    static void SessionResume();
    static void SessionClosed();
    // "Login_Balance": the currency repository's gems and coins, the level repository's level.
    static void LoginBalance();
    // "Card_Balance": the player level and the owned count of each card.
    static void CardBalance();
    // "Loading_Complete": the seconds since the launch began, then each step's seconds in the
    // order the steps were first timed.
    static void LoadingComplete(double elapsedTime,
                                const std::vector<std::pair<std::string, double>>& stepDurations);
    // The resource service's "AssetDownload_Start" and "AssetDownload_Finish".
    static void AssetDownloadStarted(std::int64_t startTime);
    static void AssetDownloadFinished(std::int64_t endTime);
};

// The init scene's two stopping views, on its InitView.
struct AppLoadingScreen {
    static void ShowNoServerConnectionView();
    static void ShowForceUpdatePopup();
};

}  // namespace Tessaly::Swishvale::App
