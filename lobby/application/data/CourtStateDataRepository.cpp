/*
 * Picks the newest court the player can enter and carries stored court states over to a new
 * shipped default. The choice rests on the court configuration and the player's level, not on the
 * stored animation states. The update builds a fresh collection and leaves both of its inputs
 * unchanged.
 */
#include "lobby/application/data/CourtStateDataRepository.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "common/CourtConfigData.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/PlayerLevel.h"

namespace Tessaly::Swishvale::Data {
namespace {

// The id as a whole decimal number, or none.
std::optional<long long> CourtNumber(const std::string& id) {
    long long number = 0;
    const char* end = id.data() + id.size();
    const auto [at, error] = std::from_chars(id.data(), end, number);
    // from_chars stops quietly at the first character that does not fit, so the end check is what
    // rejects "12a", which would otherwise count as 12. A leading space or plus sign also fails,
    // while "007" gives 7.
    if (id.empty() || error != std::errc() || at != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::string> CourtStateDataRepository::GetLatestUnlockedCourtId() const {
    const std::vector<CourtConfigInfoData>& courts = Application::Helpers::CourtHelper::NormalModeCourts(
        "CourtStateDataRepository", "GetLatestUnlockedCourtId");
    const int level = Application::Helpers::PlayerLevel::Current();
    const CourtConfigInfoData* latest = nullptr;
    long long latestNumber = 0;
    for (const CourtConfigInfoData& court : courts) {
        if (court.CourtEntryRequirementsConfig.RequiredLevel > level || court.AllowShowComingSoon) continue;
        // Compared as numbers because text order would put "9" after "10".
        const std::optional<long long> number = CourtNumber(court.Id);
        if (!number) continue;
        // Strictly greater: of equal numbers the first in list order stays.
        if (latest == nullptr || *number > latestNumber) {
            latest = &court;
            latestNumber = *number;
        }
    }
    if (latest == nullptr) return std::nullopt;
    return latest->Id;
}

std::shared_ptr<CourtStateDataRepositoryCollection> CourtStateDataRepository::OnUpdateDataCollection(
    std::shared_ptr<CourtStateDataRepositoryCollection> local,
    std::shared_ptr<CourtStateDataRepositoryCollection> persistent) {
    auto kept = std::make_shared<CourtStateDataRepositoryCollection>();
    const std::vector<CourtStateInfoData>& stored = persistent->CourtStateInfoDataList;
    for (const CourtStateInfoData& shipped : local->CourtStateInfoDataList) {
        const auto state = std::find_if(stored.begin(), stored.end(),
                                        [&](const CourtStateInfoData& s) { return s.Id == shipped.Id; });
        // With courts 1, 2 and 3 shipped and states stored for 1 and 9, the result holds the
        // stored 1 and the shipped 2 and 3.
        kept->CourtStateInfoDataList.push_back(state != stored.end() ? *state : shipped);
    }
    // Takes the shipped version, since keeping the stored one would leave the two versions
    // different at the next load.
    kept->Version = local->Version;
    return kept;
}

}  // namespace Tessaly::Swishvale::Data
