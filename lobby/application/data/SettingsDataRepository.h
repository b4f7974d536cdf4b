#pragma once

#include "common/HoopSide.h"
#include "framework/data/KJsonEnumName.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The side the player's hoop block covers; follows the hoop side.
enum class BlockSide : int { Left = 0, Right = 1 };
TESSALY_ENUM_NAMES(BlockSide, Left, Right)

// The player's hoop side (player file "Settings"), written by name ("Left", "Right").
struct SettingsDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Common::HoopSide PlayerHoopSide = Common::HoopSide::Left;

    BlockSide PlayerBlockSide() const {
        return PlayerHoopSide == Common::HoopSide::Right ? BlockSide::Right : BlockSide::Left;
    }

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::KRepositoryDataCollection::JsonFields(self, visit);
        Tessaly::Data::VisitEnumByName(visit, "PlayerHoopSide", self.PlayerHoopSide);
    }
};

class SettingsDataRepository : public Tessaly::Data::KRepositorySingle<SettingsDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    Common::HoopSide GetPlayerHoopSide() const { return DataCollection()->PlayerHoopSide; }
    // Stores the side and saves.
    void SetPlayerHoopSide(Common::HoopSide hoopSide) {
        DataCollection()->PlayerHoopSide = hoopSide;
        Save();
    }
    BlockSide GetPlayerBlockSide() const { return DataCollection()->PlayerBlockSide(); }

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
