/*
 * Fills the hoop block collection from the title-data record and answers two lookups with pointers
 * into that collection, not copies.
 */
#include "framework/data/KTitleDataReader.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {

using Tessaly::Data::KTitleDataReader;

void HoopBlockConfigDataRepository::OnInjectDataCollection(
    HoopBlockConfigDataRepositoryCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "HoopBlockConfig", collection);
}

// The pointer leads into the loaded collection, whose members the next load replaces, so fetch it
// again rather than keep it.
const HoopBlockConfigData* HoopBlockConfigDataRepository::GetTutorialMatchHoopBlockConfigData() const {
    const HoopBlockConfigDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? &collection->TutorialMatchHoopBlockConfigData : nullptr;
}

const CourtHoopBlockConfigData* HoopBlockConfigDataRepository::GetCourtHoopBlockConfigData(
    const std::string& courtId) const {
    const HoopBlockConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    // The loop binds by reference, so the returned address is that of the list's own element and
    // outlives the loop.
    for (const CourtHoopBlockConfigData& entry : collection->CourtHoopBlockConfigDataList)
        if (entry.CourtId == courtId) return &entry;
    return nullptr;
}

}  // namespace Tessaly::Swishvale::Data
