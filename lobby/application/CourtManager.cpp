/*
 * Answers which normal-mode courts are open, locked or next in line, and records which unlock
 * animations were shown. Court queries search the configured list through CourtHelper and compare
 * entry levels with the player's level, while state queries search the saved records. At start,
 * OnBegin brings those records up to date with the player's level, saves them and then sets the
 * court menu's target. The pointers handed out refer to elements of the loaded lists, not to
 * copies.
 */
#include "lobby/application/CourtManager.h"

#include <algorithm>
#include <vector>

#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "common/CourtConfigData.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/data/CourtStateDataRepository.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Data::CourtConfigInfoData;
using Data::CourtStateInfoData;
using Helpers::CourtHelper;

constexpr const char* OWNER = "CourtManager";

int RequiredLevel(const CourtConfigInfoData& court) {
    return court.CourtEntryRequirementsConfig.RequiredLevel;
}

// The result points into the vector passed in, so that vector must outlive it;
// GetNextCourtConfigInfoData also relies on this to step to the neighbour. With duplicate ids the
// first one wins.
const CourtConfigInfoData* FindCourt(const std::vector<CourtConfigInfoData>& courts, const std::string& id) {
    const auto court =
        std::find_if(courts.begin(), courts.end(), [&](const CourtConfigInfoData& c) { return c.Id == id; });
    return court != courts.end() ? &*court : nullptr;
}

// Both callers get here only after NeedData has returned the court state collection.
void SaveCourtStates() {
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::CourtState>()->Save();
}

}  // namespace

const CourtConfigInfoData* CourtManager::GetLastUnlockedCourtConfigInfoData() const {
    const std::vector<CourtConfigInfoData>& courts =
        CourtHelper::NormalModeCourts(OWNER, "GetLastUnlockedCourtConfigInfoData");
    if (courts.empty()) return nullptr;
    const int level = Helpers::PlayerLevel::Current();
    // The search runs backwards and stops at the first open court, so list order decides, not the
    // highest level. With entry levels 1, 5 and 10 and a player at level 7, it passes 10 and stops
    // at 5.
    const auto open = std::find_if(courts.rbegin(), courts.rend(), [level](const CourtConfigInfoData& c) {
        return RequiredLevel(c) <= level;
    });
    // When the player is below every entry level this still names a court, so null comes back only
    // for an empty list.
    return open != courts.rend() ? &*open : &courts.back();
}

const CourtConfigInfoData* CourtManager::GetNextLockedCourtConfigInfoData(int playerLevel) const {
    const std::vector<CourtConfigInfoData>& courts =
        CourtHelper::NormalModeCourts(OWNER, "GetNextLockedCourtConfigInfoData");
    // Strictly above, the exact opposite of the open test: with entry levels 1, 5 and 10, a player
    // at level 5 has the second court open and gets the third.
    const auto locked =
        std::find_if(courts.begin(), courts.end(),
                     [playerLevel](const CourtConfigInfoData& c) { return RequiredLevel(c) > playerLevel; });
    return locked != courts.end() ? &*locked : nullptr;
}

const CourtConfigInfoData* CourtManager::GetCourtConfigInfoData(const std::string& courtId) const {
    return FindCourt(CourtHelper::NormalModeCourts(OWNER, "GetCourtConfigInfoData"), courtId);
}

const CourtConfigInfoData* CourtManager::GetNextCourtConfigInfoData(const std::string& currentId) const {
    const std::vector<CourtConfigInfoData>& courts =
        CourtHelper::NormalModeCourts(OWNER, "GetNextCourtConfigInfoData");
    if (courts.empty()) return nullptr;
    const CourtConfigInfoData* current = FindCourt(courts, currentId);
    if (current == nullptr) return &courts.front();
    // Stepping the pointer works because it refers to an element of this contiguous list. With
    // three courts, the second leads to the third, and the third leads to the end position, which
    // is turned into null.
    const CourtConfigInfoData* next = current + 1;
    return next != courts.data() + courts.size() ? next : nullptr;
}

std::string CourtManager::GetCourtFirstLeaderboardName(const std::string& courtId) const {
    const CourtConfigInfoData* court =
        FindCourt(CourtHelper::NormalModeCourts(OWNER, "GetCourtFirstLeaderboardName"), courtId);
    // The empty test must stay ahead of front(), which is undefined on an empty list.
    if (court == nullptr || court->RewardConfig.LeaderboardStatisticsConfigList.empty()) return {};
    return court->RewardConfig.LeaderboardStatisticsConfigList.front().StatName;
}

CourtStateInfoData* CourtManager::GetCourtStateInfoData(const std::string& courtId) const {
    Data::CourtStateDataRepositoryCollection* states =
        App::NeedData<App::RepositorySlot::CourtState>(OWNER, "GetCourtStateInfoData");
    if (states == nullptr) return nullptr;
    std::vector<CourtStateInfoData>& list = states->CourtStateInfoDataList;
    const auto state =
        std::find_if(list.begin(), list.end(), [&](const CourtStateInfoData& s) { return s.Id == courtId; });
    // The pointer is writable and refers to the record in the repository's list, so a change
    // through it is what the next save should find.
    return state != list.end() ? &*state : nullptr;
}

void CourtManager::NormalModeUnlockAnimationPlayed(const std::string& courtId) {
    CourtStateInfoData* state = GetCourtStateInfoData(courtId);
    if (state == nullptr) return;
    state->DidCourtUnlockAnimationPlay = true;
    SaveCourtStates();
}

void CourtManager::OnBegin() {
    if (Data::CourtStateDataRepositoryCollection* states =
            App::NeedData<App::RepositorySlot::CourtState>(OWNER, "OnBegin")) {
        // An unlock animation not seen before the app was closed is never shown later.
        const std::vector<CourtConfigInfoData>& courts = CourtHelper::NormalModeCourts(OWNER, "OnBegin");
        const int level = Helpers::PlayerLevel::Current();
        for (CourtStateInfoData& state : states->CourtStateInfoDataList) {
            const CourtConfigInfoData* court = FindCourt(courts, state.Id);
            // Courts still above the player's level keep their saved flag, so their animation can
            // play once they open. Records whose id is not in the court list are left alone.
            if (court != nullptr && RequiredLevel(*court) <= level) state.DidCourtUnlockAnimationPlay = true;
        }
        SaveCourtStates();
    }
    // With no court the target stays unset.
    if (const CourtConfigInfoData* last = GetLastUnlockedCourtConfigInfoData())
        CourtHelper::SetNormalModeTargetCourtId(last->Id);
}

}  // namespace Tessaly::Swishvale::Application::Managers
