/*
 * Finds and removes owed rewards by grant id in the loaded collection, and keeps the player's
 * entries when the file's version differs from the shipped one. Neither Find nor Remove saves the
 * change.
 */
#include "lobby/application/data/RewardOutboxDataRepository.h"

#include <algorithm>

namespace Tessaly::Swishvale::Data {

RewardOutboxEntryData* RewardOutboxDataRepository::Find(const std::string& grantId) const {
    RewardOutboxDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    // The result points into the vector, so adding or removing entries can leave it dangling.
    auto found = std::ranges::find(collection->EntryList, grantId, &RewardOutboxEntryData::GrantId);
    return found != collection->EntryList.end() ? &*found : nullptr;
}

bool RewardOutboxDataRepository::Remove(const std::string& grantId) {
    RewardOutboxDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return false;
    return std::erase_if(collection->EntryList, [&grantId](const RewardOutboxEntryData& entry) {
               return entry.GrantId == grantId;
           }) > 0;
}

std::shared_ptr<RewardOutboxDataRepositoryCollection> RewardOutboxDataRepository::OnUpdateDataCollection(
    std::shared_ptr<RewardOutboxDataRepositoryCollection> local,
    std::shared_ptr<RewardOutboxDataRepositoryCollection> persistent) {
    // Only the version is taken from the shipped default; entries in it are ignored.
    persistent->Version = local->Version;
    return persistent;
}

}  // namespace Tessaly::Swishvale::Data
