#include "framework/data/KTitleDataReader.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/StoreConfigDataRepository.h"

// The inject hooks of the offer and store configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

struct OfferConfigTitleData {
    std::vector<std::string> OfferTypePriority;
    int RemainingGameOpenCountToShowPopup = 0;
    // Each offer is read as the record its "Type" chooses.
    std::vector<Platform::Json> OfferConfigList;
    TESSALY_JSON_FIELDS(OfferTypePriority, RemainingGameOpenCountToShowPopup, OfferConfigList)
};

template <typename T>
void Append(const std::string& owner, const Platform::Json& json, std::vector<T>& list) {
    if (auto offer = KTitleDataReader::Read<T>(owner, "OfferConfig_v2.OfferConfigList", json)) {
        list.push_back(std::move(*offer));
    }
}

}  // namespace

void OfferConfigDataRepository::OnInjectDataCollection(OfferConfigDataRepositoryCollection& collection) {
    const std::string owner = ClassName();
    KTitleDataReader::Take<OfferConfigTitleData>(owner, "OfferConfig_v2", [&](OfferConfigTitleData& title) {
        collection.OfferTypePriority.clear();
        for (const std::string& name : title.OfferTypePriority) {
            if (auto type = Platform::EnumFromName<OfferType>(name))
                collection.OfferTypePriority.push_back(*type);
        }
        collection.RemainingGameOpenCountToShowPopup = title.RemainingGameOpenCountToShowPopup;
        collection.OneTimeOfferConfigList.clear();
        collection.PermanentOfferConfigList.clear();
        collection.LimitedOfferConfigList.clear();
        for (const Platform::Json& offer : title.OfferConfigList) {
            const Platform::Json* type = KTitleDataReader::Member(offer, "Type");
            const std::string name =
                type != nullptr && type->is_string() ? type->get<std::string>() : std::string();
            if (name == "OneTime") {
                Append(owner, offer, collection.OneTimeOfferConfigList);
            } else if (name == "Permanent") {
                Append(owner, offer, collection.PermanentOfferConfigList);
            } else if (name == "Limited") {
                Append(owner, offer, collection.LimitedOfferConfigList);
            }
        }
    });
}

void StoreConfigDataRepository::OnInjectDataCollection(StoreConfigDataCollection& collection) {
    KTitleDataReader::TakeRecord(ClassName(), "StoreConfig", collection);
}

}  // namespace Tessaly::Swishvale::Data
