/*
 * Keeps the profile and the valuable-player flag from the player's file, while the avatar ids
 * follow the shipped default. JsonFields serves reading and writing but leaves the avatar ids out
 * of what is written, which is why OnMergeDataCollection has to supply them to the kept
 * collection. The flag's accessors work on the collection in memory.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/KJsonEnumName.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/PlayerProfileData.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Data {

// Profile, the selectable avatars and the valuable-player flag (player file "PlayerProfile").
struct PlayerProfileDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::PlayerProfileData PlayerProfileData;
    // Read from the shipped default and copied into every loaded collection; never written.
    std::vector<std::string> PlayerProfileAvatarIdList;
    // Stays false when the file read has no such member.
    bool IsPlayerValuable = false;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::KRepositoryDataCollection::JsonFields(self, visit);
        visit("PlayerProfileData", self.PlayerProfileData);
        Tessaly::Data::VisitReadOnly(self, visit, "PlayerProfileAvatarIdList",
                                     self.PlayerProfileAvatarIdList);
        visit("IsPlayerValuable", self.IsPlayerValuable);
    }
};

class PlayerProfileDataRepository : public Tessaly::Data::KRepositorySingle<PlayerProfileDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Does not save.
    void SetPlayerValuableState(bool state) { DataCollection()->IsPlayerValuable = state; }
    // Call only once the collection is loaded: like the setter, this dereferences it without a
    // null test.
    bool GetPlayerValuableState() const { return DataCollection()->IsPlayerValuable; }

protected:
    // Replaces the whole list, so an avatar id no longer in the shipped default disappears from
    // the kept collection too.
    void OnMergeDataCollection(PlayerProfileDataCollection& local,
                               PlayerProfileDataCollection& kept) override {
        kept.PlayerProfileAvatarIdList = local.PlayerProfileAvatarIdList;
    }
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // A count outside 0..int max is clamped with a warning.
    void OnInjectDataCollection(PlayerProfileDataCollection& collection) override {
        // A stored count of -3, for example, becomes 0.
        Platform::Saturating::ClampLoadedCount(collection.PlayerProfileData.NameChangeCount, ClassName(),
                                               "PlayerProfileData.NameChangeCount");
    }
};

}  // namespace Tessaly::Swishvale::Data
