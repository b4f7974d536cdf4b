#pragma once

#include <optional>
#include <vector>

#include "boxes/application/data/BoxData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Player file "Box".
struct BoxDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // In the inventory's order: slot i of the box areas shows entry i.
    std::vector<TimedBoxData> TimedBoxDataList;
    std::vector<DefaultBoxData> DefaultBoxDataList;
    std::optional<TimedBoxData> TutorialBoxData;
    Data::FreeBoxData FreeBoxData;
    // Rewarded adverts watched toward opening a won box that found no free slot.
    int WatchedAdCountForSlotFullBox = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, TimedBoxDataList,
                                  DefaultBoxDataList, TutorialBoxData, FreeBoxData,
                                  WatchedAdCountForSlotFullBox)
};

class BoxDataRepository : public Tessaly::Data::KRepositorySingle<BoxDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
