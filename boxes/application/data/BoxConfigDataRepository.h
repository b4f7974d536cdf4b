#pragma once

#include <map>
#include <vector>

#include "common/BoxConfigData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigBox".
struct BoxConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // The last lobby box slot stays locked below this level.
    int RequiredLevelForLastBoxSlot = 0;
    // Stored, read by nobody.
    int MaxInventoryBoxCount = 0;
    BoxPriceConfigData PriceConfigData;
    // Rewarded adverts needed to skip a timed box's unlock.
    std::map<Common::BoxRarity, int> RequiredAdByRarityConfig;
    std::vector<TimedBoxConfigData> TimedBoxConfigDataList;
    std::vector<DefaultBoxConfigData> DefaultBoxConfigDataList;
    TimedBoxConfigData TutorialBoxConfigData;
    Data::FreeBoxConfigData FreeBoxConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, RequiredLevelForLastBoxSlot,
                                  MaxInventoryBoxCount, PriceConfigData, RequiredAdByRarityConfig,
                                  TimedBoxConfigDataList, DefaultBoxConfigDataList, TutorialBoxConfigData,
                                  FreeBoxConfigData)
};

class BoxConfigDataRepository : public Tessaly::Data::KRepositorySingle<BoxConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Lookups of the loaded configuration; nullptr while none is loaded. A box id names the
    // first configuration with exactly that Id. The answers live until the next load.
    const TimedBoxConfigData* GetTimedBoxConfigData(const std::string& id) const;
    const DefaultBoxConfigData* GetDefaultBoxConfigData(const std::string& id) const;
    const TimedBoxConfigData* GetTutorialBoxConfigData() const;
    const BoxPriceConfigData* GetBoxPriceConfigData() const;
    const Data::FreeBoxConfigData* GetFreeBoxConfigData() const;

protected:
    // Copies title data "BoxConfig_v4", whose enumerations arrive as names matched with their
    // case: a box whose type or rarity does not parse is skipped (logged), a card drop rate of
    // no card rarity and a free box of no box type are dropped. A member the record lacks
    // keeps its shipped value.
    void OnInjectDataCollection(BoxConfigDataCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
};

}  // namespace Tessaly::Swishvale::Data
