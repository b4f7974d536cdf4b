#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "boxes/application/data/BoxData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Data {

// Player file "Box". Timed boxes are owned by pointer: the duration clock holds a registered
// box by address, which must stay while other boxes leave the list. The file holds them as
// plain objects.
struct BoxDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // In the inventory's order: slot i of the box areas shows entry i. Never holds null.
    std::vector<std::unique_ptr<TimedBoxData>> TimedBoxDataList;
    std::vector<DefaultBoxData> DefaultBoxDataList;
    // Held while the tutorial's Box part is not complete.
    std::unique_ptr<TimedBoxData> TutorialBoxData;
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

    // A load makes new box records: the boxes of the old collection leave the duration clock
    // first, so it never counts a dropped record. The box manager registers the new ones.
    void Load() override;

    // Rebuilds the timed and store box lists from the backend inventory (the list objects
    // stay the same) and makes sure the tutorial box exists while the tutorial's Box part is
    // not complete. Every old timed box still on the duration clock, counting or paused,
    // leaves it before the old records go. A box item whose custom data does not read or
    // whose ItemId has no box configuration is skipped with a warning. The caller saves.
    void CreateInventoryBoxItems(const std::vector<Platform::PlayFab::ItemInstance>& inventory);

    // The builders of CreateInventoryBoxItems; nothing (logged) for an item whose custom data
    // does not read or that has no configuration.
    std::unique_ptr<TimedBoxData> CreateTimedBoxData(const Platform::PlayFab::ItemInstance& item) const;
    std::optional<DefaultBoxData> CreateDefaultBoxData(const Platform::PlayFab::ItemInstance& item) const;
    // Nothing while no box configuration is loaded.
    std::unique_ptr<TimedBoxData> CreateTutorialBoxData() const;

    // The opened tutorial box goes: off the duration clock first, so the clock never counts a
    // dropped record. Does not save.
    void ClearTutorialBoxData();

    // A new free box record copied from the player's read-only free box data; both dates at
    // the smallest date-time (available at once) without it. Does not save.
    void UpdateFreeBoxData();

    // They do not save.
    int GetWatchedAdCountForSlotFullBox() const;
    void SetWatchedAdCountForSlotFullBox(int count);

protected:
    // Every load: the slot-full advert count starts at 0, and entries a file gave as null are
    // dropped.
    void OnInjectDataCollection(BoxDataRepositoryCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }

private:
    // Takes the box off the duration clock if the clock holds it (however many times).
    static void ReleaseFromClock(TimedBoxData& box);
};

}  // namespace Tessaly::Swishvale::Data
