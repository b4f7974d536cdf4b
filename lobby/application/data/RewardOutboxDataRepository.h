#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/PFCommandParameters.h"
#include "common/CardId.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// One card of an owed reward, with the player's count of that card before the reward: a
// launch after a crash between the card saves tells by the count what is still owed.
struct RewardOutboxCardData {
    Common::CardId CardId = Common::CardId::CleanShot;
    int Count = 0;
    int CountBefore = 0;
    TESSALY_JSON_FIELDS(CardId, Count, CountBefore)
};

// Everything one reward gives that the backend has already taken its price for (a box it
// consumed): its currencies, to be granted under GrantId, and its cards for the device.
struct RewardOutboxEntryData {
    std::string GrantId;
    std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData> VirtualCurrencies;
    std::vector<RewardOutboxCardData> Cards;
    // The cards are in the player's card file.
    bool IsCardGiven = false;
    TESSALY_JSON_FIELDS(GrantId, VirtualCurrencies, Cards, IsCardGiven)
};

// The rewards whose grant the backend has not confirmed yet, oldest first (player file
// "RewardOutbox").
struct RewardOutboxDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<RewardOutboxEntryData> EntryList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, EntryList)
};

class RewardOutboxDataRepository
    : public Tessaly::Data::KRepositorySingle<RewardOutboxDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The entry of that grant id; nullptr without one or while not loaded.
    RewardOutboxEntryData* Find(const std::string& grantId) const;
    // Takes out the entry of that grant id; false without one.
    bool Remove(const std::string& grantId);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Another version: the player's entries are owed rewards and are kept; the shipped
    // default's version.
    std::shared_ptr<RewardOutboxDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<RewardOutboxDataRepositoryCollection> local,
        std::shared_ptr<RewardOutboxDataRepositoryCollection> persistent) override;
};

}  // namespace Tessaly::Swishvale::Data
