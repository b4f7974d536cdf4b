#pragma once

#include <memory>
#include <string>

#include "common/GameStatsData.h"
#include "common/MatchType.h"
#include "framework/core/KManager.h"
#include "matchmaking/application/data/MatchConfigData.h"

namespace Tessaly::Swishvale::Application::Modules {
class NormalModeMatchmakingModule;
class BlacktopMatchmakingModule;
}  // namespace Tessaly::Swishvale::Application::Modules

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
class FirebaseAnalyticModule;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics

namespace Tessaly::Swishvale::Application::Managers {

// Every match against the computer opponent is requested, started and closed here: a
// request goes to the module of its match type, and a finished match is distributed to
// analytics, career statistics, the mode's rewards and end-match call, and task progress.
// A match the player left counts as played and lost. `Matchmaking` of the app manager
// container; keeps no state of a match itself (the app state holds the mode record and the
// game id, the modules their court).
//
// Main thread only.
class MatchmakingManager : public Core::Managers::KManager {
public:
    // The match-type values the cloud functions take.
    static constexpr const char* MATCH_TYPE_NORMAL = "Normal";
    static constexpr const char* MATCH_TYPE_BLACKTOP = "Blacktop";
    // A clean shot's extra points in the end-of-match analytics.
    static constexpr int EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT = 1;

    MatchmakingManager();
    ~MatchmakingManager() override;

    // The analytics module the manager and its modules report to; nullptr (with `owner`'s
    // skip line for `step`) without the analytic service.
    static Infrastructure::Services::Analytics::FirebaseAnalyticModule* Firebase(const char* owner,
                                                                                 const char* step);

    // Made on build.
    Modules::NormalModeMatchmakingModule& NormalModeMatchmakingModule() {
        return *_normalModeMatchmakingModule;
    }
    const Modules::NormalModeMatchmakingModule& NormalModeMatchmakingModule() const {
        return *_normalModeMatchmakingModule;
    }

    Modules::BlacktopMatchmakingModule& BlacktopMatchmakingModule() { return *_blacktopMatchmakingModule; }
    const Modules::BlacktopMatchmakingModule& BlacktopMatchmakingModule() const {
        return *_blacktopMatchmakingModule;
    }

    // The match lengths of title data "MatchmakingConfig_v2"; defaults while not loaded.
    Data::MatchConfigData MatchConfig() const;

    // The play buttons' entry; the outcome comes as the module's events.
    virtual void RequestMatchmaking(Common::MatchType matchType, const std::string& courtId, bool isAdvert,
                                    bool isPlayAgain);
    // Once per finished match, with the player's statistics of it.
    virtual void DistributeGameData(Common::MatchType matchType, const Data::GameStatsData& gameStatsData);
    // A running match the player left: one more match, lost, and the court's lose experience.
    virtual void QuitGameProcess(Common::MatchType matchType, const std::string& courtId);

protected:
    // Makes the normal and the Blacktop module and builds them.
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    void SendGameplayEndAnalytics(Common::MatchType matchType,
                                  const Data::GameStatsData& gameStatsData) const;

    std::unique_ptr<Modules::NormalModeMatchmakingModule> _normalModeMatchmakingModule;
    std::unique_ptr<Modules::BlacktopMatchmakingModule> _blacktopMatchmakingModule;
};

}  // namespace Tessaly::Swishvale::Application::Managers
