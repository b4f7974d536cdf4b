#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/MenuStateInfoData.h"

namespace Tessaly::Swishvale::Data {

// Unlock and new-item markers of the menus (player file "MenuState"), read and written with
// the settings of MenuStateDataRepositoryHelper.
struct MenuStateDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<std::unique_ptr<MenuStateInfoData>> MenuStateInfoDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, MenuStateInfoDataList)
};

// The fourth version's entry: every entry was an unlock flag, without a kind.
struct MenuStateInfoData_v4 {
    std::string Id;
    bool DidUnlockAnimationPlay = false;
    TESSALY_JSON_FIELDS(Id, DidUnlockAnimationPlay)
};

struct MenuStateDataRepositoryCollection_v4 : Tessaly::Data::KRepositoryDataCollection {
    std::vector<MenuStateInfoData_v4> MenuStateInfoDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, MenuStateInfoDataList)
};

class MenuStateDataRepository : public Tessaly::Data::KRepositorySingle<MenuStateDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    static constexpr const char* VERSION_5 = "5.0";

    // The shipped default's entries in its order, each id the fourth version's file (`oldText`)
    // holds becoming an unlock entry with its stored flag; ids only the old file has are
    // dropped. Version "5.0". Text that is not a fourth-version file throws.
    static std::shared_ptr<MenuStateDataRepositoryCollection> UpdateFromv4Tov5(
        const MenuStateDataRepositoryCollection& local, std::string_view oldText);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // A stored copy without a version or of version "4.0" is migrated from the player's file;
    // any other keeps its entries. Either takes the shipped default's version.
    std::shared_ptr<MenuStateDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<MenuStateDataRepositoryCollection> local,
        std::shared_ptr<MenuStateDataRepositoryCollection> persistent) override;
};

}  // namespace Tessaly::Swishvale::Data
