#pragma once

#include <string>

#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Data {
struct CourtConfigInfoData;
struct CourtStateInfoData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// The normal-mode court ladder, `Court` of the app manager container: each court opens at its
// entry level, in the court list's configured order. Answers the lobby's, matchmaking's and
// the match end's questions about it and keeps, in the "CourtState" player file, whether each
// court's unlock animation was shown. Holds no state of its own.
//
// Courts come back as pointers into the loaded court config (nullptr for none): use them at
// once, never keep them across a load. With an empty court list every court query answers
// none. Main thread only.
class CourtManager : public Core::Managers::KManager {
public:
    // From the end of the list, the first court open at the player's level; the last court
    // when none is (coming-soon courts are not skipped).
    const Data::CourtConfigInfoData* GetLastUnlockedCourtConfigInfoData() const;
    // The first court in list order above `playerLevel`; none when every court is open.
    const Data::CourtConfigInfoData* GetNextLockedCourtConfigInfoData(int playerLevel) const;
    // The first court with this id.
    const Data::CourtConfigInfoData* GetCourtConfigInfoData(const std::string& courtId) const;
    // The court right after `currentId`; none after the last; the first court for an id the
    // list does not hold.
    const Data::CourtConfigInfoData* GetNextCourtConfigInfoData(const std::string& currentId) const;
    // The court's first leaderboard statistic name; "" for an unknown court or one without.
    std::string GetCourtFirstLeaderboardName(const std::string& courtId) const;
    // The court's saved state, or nullptr.
    Data::CourtStateInfoData* GetCourtStateInfoData(const std::string& courtId) const;
    // The court menu has played the court's unlock animation: marked and saved; nothing for a
    // court without a saved state.
    void NormalModeUnlockAnimationPlayed(const std::string& courtId);

protected:
    void OnBuild() override {}
    // Marks every court already open as animated and saves (only courts opened while the app
    // runs animate), then aims the court menu at the last unlocked court.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};

}  // namespace Tessaly::Swishvale::Application::Managers
