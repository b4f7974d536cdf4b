/*
 * Reads and edits the attribution record inside the loaded app-state collection, and fills a blank
 * tag as a collection comes in. The reader and the setter fetch the collection anew on each call
 * and give up when it is null; only the setter saves.
 */
#include "app/AppStateDataRepository.h"

#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Data {

bool AppStateDataRepository::IsLTVTagValuable() const {
    const AppStateDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return false;
    const std::optional<Data::SkAdNetworkInfoData>& record = collection->AppStateData.SkAdNetworkInfoData;
    // The order matters: the record must exist before its tag is looked at, and the tag must exist
    // before it is dereferenced.
    return record && record->LTVTag && !record->LTVTag->empty() && *record->LTVTag == LTV_TAG_VALUABLE;
}

void AppStateDataRepository::SetLTVTag(const std::string& ltvTag) {
    AppStateDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) {
        Platform::Log::Warning("[{0}] - SetLTVTag: nothing loaded yet; the tag is not kept", ClassName());
        return;
    }
    std::optional<Data::SkAdNetworkInfoData>& record = collection->AppStateData.SkAdNetworkInfoData;
    if (!record) {
        record.emplace();
        record->ConversionValue = 0;
        record->LastUpdateTime = Platform::DateTime::UtcNow();
    }
    record->LTVTag = ltvTag;
    Save();
}

void AppStateDataRepository::OnInjectDataCollection(AppStateDataRepositoryCollection& collection) {
    std::optional<Data::SkAdNetworkInfoData>& record = collection.AppStateData.SkAdNetworkInfoData;
    // Changes the collection passed in and does not call Save() itself.
    if (record && (!record->LTVTag || record->LTVTag->empty())) record->LTVTag = LTV_TAG_WORTHLESS;
    Platform::Saturating::ClampLoadedCount(collection.AppStateData.SessionCount, ClassName(),
                                           "AppStateData.SessionCount");
}

}  // namespace Tessaly::Swishvale::Data
