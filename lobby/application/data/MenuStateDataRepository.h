#pragma once

#include <memory>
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

class MenuStateDataRepository : public Tessaly::Data::KRepositorySingle<MenuStateDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
