/*
 * Works out which court a menu should scroll to and whether the court being played allows
 * reflection. The normal-mode target is an id held for the whole process, written by the setter
 * and turned into a list index on request. The Blacktop target is not stored but derived from the
 * tournaments at each call. Lookups that find no manager or no data fall back to 0, false or an
 * empty list, so callers need no null checks.
 */
#include "lobby/application/CourtHelper.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/IBlacktop.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Application::Helpers {

namespace {

constexpr const char* OWNER = "CourtHelper";

// Shared by the whole process because CourtHelper has no instances. The registrar below hands over
// the action that clears it, so a target does not outlive a process reset.
std::optional<std::string> _normalModeTargetCourtId;
const Platform::ProcessReset::Registrar resetTargetCourt{"CourtHelper",
                                                         [] { _normalModeTargetCourtId.reset(); }};

}  // namespace

const std::optional<std::string>& CourtHelper::NormalModeTargetCourtId() {
    return _normalModeTargetCourtId;
}

void CourtHelper::SetNormalModeTargetCourtId(const std::string& id) {
    _normalModeTargetCourtId = id;
}

const std::vector<Data::CourtConfigInfoData>& CourtHelper::NormalModeCourts(const char* owner,
                                                                            const char* step) {
    // The function returns a reference, so the empty fallback must be static; a local vector would
    // be gone by the time the caller read it.
    static const std::vector<Data::CourtConfigInfoData> none;
    const Data::CourtConfigDataRepositoryCollection* collection =
        App::NeedData<App::ConfigRepositorySlot::CourtConfig>(owner, step);
    return collection != nullptr ? collection->CourtConfigInfoDataList : none;
}

int CourtHelper::GetNormalModeTargetCourtIndex() {
    if (!_normalModeTargetCourtId) return 0;
    const std::vector<Data::CourtConfigInfoData>& courts =
        NormalModeCourts(OWNER, "GetNormalModeTargetCourtIndex");
    // The index is the position in the configured order. With courts a, b and c and the target c,
    // the result is 2.
    for (std::size_t i = 0; i < courts.size(); ++i)
        if (courts[i].Id == *_normalModeTargetCourtId) return static_cast<int>(i);
    // The caller cannot tell this 0 from a target that is the first court; both scroll to the
    // start of the list.
    return 0;
}

int CourtHelper::GetBlacktopTargetCourtIndex() {
    // The active, else the first completed, tournament's court in the Blacktop court list.
    const auto* blacktop =
        App::NeedAs<App::AppManagerSlot::Blacktop, Managers::IBlacktop>(OWNER, "GetBlacktopTargetCourtIndex");
    if (blacktop == nullptr) return 0;
    // A copy, not a pointer: the list of completed tournaments exists only inside the if chain
    // below, while the id is still needed after it.
    std::string courtId;
    // An active tournament wins even when completed ones exist. Of the completed ones only the
    // first counts, and the list is not even asked for while one is active.
    if (const Contracts::BlacktopCourtData* active = blacktop->GetActiveTournamentCourtData())
        courtId = active->CourtId;
    else if (const auto completed = blacktop->GetCompletedTournamentCourtDataList(); !completed.empty())
        courtId = completed.front().CourtId;
    else
        return 0;
    const auto& courts = blacktop->BlacktopCourtConfigDataList();
    for (std::size_t i = 0; i < courts.size(); ++i)
        if (courts[i].Id == courtId) return static_cast<int>(i);
    return 0;
}

bool CourtHelper::GetCurrentCourtAllowReflection() {
    const App::AppStateManager* appState =
        App::Need<App::AppManagerSlot::AppState>(OWNER, "GetCurrentCourtAllowReflection");
    if (appState == nullptr) return false;
    const std::optional<Data::GameplayModeConfigData>& match = appState->CurrentGameplayModeConfigData();
    if (!match) return false;
    // Each match type keeps its current court in its own matchmaking module, and the setting sits
    // at a different depth in the two config records, so the branches cannot share one lookup.
    switch (match->MatchType) {
        case Common::MatchType::NormalMode: {
            const Managers::MatchmakingManager* matchmaking =
                App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "GetCurrentCourtAllowReflection");
            if (matchmaking == nullptr) return false;
            const std::optional<Data::CourtConfigInfoData>& court =
                matchmaking->NormalModeMatchmakingModule().CurrentCourtConfigInfoData();
            // The court is optional, so it is tested before its setting is read; no current court
            // counts as no reflection.
            return court && court->AllowReflection;
        }
        case Common::MatchType::Blacktop: {
            const Managers::MatchmakingManager* matchmaking =
                App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "GetCurrentCourtAllowReflection");
            if (matchmaking == nullptr) return false;
            const std::optional<Data::BlacktopCourtConfigData>& court =
                matchmaking->BlacktopMatchmakingModule().CurrentCourtConfigData();
            // The environment config is a second value that may be absent, so both are tested,
            // outermost first, before the flag is read.
            return court && court->CourtEnvironmentConfigData &&
                   court->CourtEnvironmentConfigData->AllowReflection;
        }
        default:
            return false;
    }
}

}  // namespace Tessaly::Swishvale::Application::Helpers
