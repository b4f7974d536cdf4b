/*
 * Turns the backend inventory into the box records of one collection: timed boxes, store boxes,
 * the tutorial box and the free box dates. CreateInventoryBoxItems reads each item's custom data,
 * picks a builder by box type, and the builder joins the item to its configuration. The duration
 * clock may hold a timed box by address, so Load, CreateInventoryBoxItems and ClearTutorialBoxData
 * take a box off the clock before its record goes. The box configuration has to be loaded before
 * the inventory is read; without it no box is built.
 */
#include "boxes/application/data/BoxDataRepository.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/TutorialHelper.h"
#include "app/timing/DurationManager.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/application/data/BoxInventoryItemData.h"
#include "boxes/application/data/BoxNameParse.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::PlayFab::ItemInstance;
using CustomData = std::map<std::string, std::string>;

constexpr const char* ITEM_INFORMATION = "ItemInformation";
constexpr const char* BOX_TYPE = "BoxType";
constexpr const char* WATCHED_AD_COUNT = "WatchedAdCount";
constexpr const char* COURT_ID = "CourtId";
constexpr const char* UNLOCK_INFORMATION = "UnlockInformation";
constexpr const char* BOX_ITEM_TYPE = "Box";
constexpr const char* IN_PROGRESS = "InProgress";

const std::string* Find(const CustomData& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() ? &it->second : nullptr;
}

// Accepts a text only if the whole of it is one int. "3" gives 3; "3a" stops at the a, so at
// differs from end; an empty text or a number too large for int sets the error code. Leading
// spaces and a plus sign are refused as well, while "-2" passes.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

// One box can be on the clock more than once, so a single removal may not be enough. A
// registration left behind would point at a record that is about to be destroyed.
void BoxDataRepository::ReleaseFromClock(TimedBoxData& box) {
    auto* clock = App::AppManagerContainer::Find<App::AppManagerSlot::Duration>();
    if (clock == nullptr) return;
    while (clock->IsRegistered(box)) clock->UnRegisterEntity(box);
}

void BoxDataRepository::Load() {
    // Before the first load there may be no collection, and then nothing needs releasing. Store
    // boxes are not visited because only timed records can go on the clock.
    if (BoxDataRepositoryCollection* old = DataCollection()) {
        for (const std::unique_ptr<TimedBoxData>& box : old->TimedBoxDataList)
            if (box) ReleaseFromClock(*box);
        if (old->TutorialBoxData) ReleaseFromClock(*old->TutorialBoxData);
    }
    // Has to come after the releases, which still need the old records alive.
    KRepositorySingle::Load();
}

void BoxDataRepository::OnInjectDataCollection(BoxDataRepositoryCollection& collection) {
    // The count is one of the collection's JSON fields, so a file may bring one in: a stored 2
    // still starts at 0.
    collection.WatchedAdCountForSlotFullBox = 0;
    // The remaining entries keep their order and close up: box A, null, box B becomes A in slot 0
    // and B in slot 1.
    std::erase(collection.TimedBoxDataList, nullptr);
}

void BoxDataRepository::CreateInventoryBoxItems(const std::vector<ItemInstance>& inventory) {
    BoxDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) {
        Core::Missing(ClassName().c_str(), "CreateInventoryBoxItems", "BoxDataRepository collection");
        return;
    }
    // Must finish before clear() destroys the records. The tutorial box is left alone here, as it
    // does not come from the inventory.
    for (const std::unique_ptr<TimedBoxData>& box : collection->TimedBoxDataList)
        if (box) ReleaseFromClock(*box);
    collection->TimedBoxDataList.clear();
    collection->DefaultBoxDataList.clear();

    for (const ItemInstance& item : inventory) {
        if (!item.CustomData) continue;
        const std::string* information = Find(*item.CustomData, ITEM_INFORMATION);
        if (information == nullptr) continue;
        PlayFabInventoryItemInformation read;
        // FromText returns an error on failure and nothing on success. A bad item costs only
        // itself; the loop goes on with the next.
        if (auto error = Platform::JsonCodec::FromText(*information, read)) {
            Platform::Log::Warning(
                "[{0}] - CreateInventoryBoxItems: ItemInstanceId: {1} - ItemInformation can't be read ({2}); "
                "skipped",
                ClassName(), item.ItemInstanceId, error->Text());
            continue;
        }
        if (read.ItemType != BOX_ITEM_TYPE) continue;
        const std::string* typeText = Find(*item.CustomData, BOX_TYPE);
        // A missing text and an unknown name both end as no type, and the item is passed over
        // without a warning. A known type other than Default or Timed matches neither branch below
        // and adds nothing.
        std::optional<BoxType> type = typeText != nullptr ? ParseExactName<BoxType>(*typeText) : std::nullopt;
        if (!type) continue;
        if (*type == BoxType::Default) {
            if (std::optional<DefaultBoxData> box = CreateDefaultBoxData(item))
                collection->DefaultBoxDataList.push_back(std::move(*box));
        } else if (*type == BoxType::Timed) {
            // A null from the builder is not stored, which keeps the list free of null entries.
            if (std::unique_ptr<TimedBoxData> box = CreateTimedBoxData(item))
                collection->TimedBoxDataList.push_back(std::move(box));
        }
    }

    // Unknown progress (the tutorial's file not loaded) leaves the tutorial box as it is: a
    // tutorial box made then would reach a player who finished the tutorial long ago.
    if (!Application::Helpers::TutorialHelper::IsProgressLoaded("BoxDataRepository",
                                                                "CreateInventoryBoxItems"))
        return;
    // Once the part is complete no tutorial box is made. One that still exists is not removed
    // here; that is left to ClearTutorialBoxData.
    if (Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box,
                                                              "BoxDataRepository"))
        return;
    // An existing tutorial box keeps everything; its configuration is looked up when asked.
    if (!collection->TutorialBoxData) collection->TutorialBoxData = CreateTutorialBoxData();
}

std::unique_ptr<TimedBoxData> BoxDataRepository::CreateTimedBoxData(const ItemInstance& item) const {
    // Stands in for absent custom data, so such an item reads as a box with no adverts watched and
    // no unlock started. It is static so that the reference below stays valid without a copy.
    static const CustomData NONE;
    const CustomData& custom = item.CustomData ? *item.CustomData : NONE;
    auto skip = [&](const std::string& why) {
        Platform::Log::Warning("[{0}] - CreateTimedBoxData: ItemInstanceId: {1} - {2}; skipped", ClassName(),
                               item.ItemInstanceId, why);
        return nullptr;
    };

    int watchedAdCount = 0;
    // An absent count means 0, but one that is present and unreadable rejects the whole box.
    if (const std::string* text = Find(custom, WATCHED_AD_COUNT)) {
        std::optional<int> count = ParseInt(*text);
        if (!count) return skip("WatchedAdCount \"" + *text + "\" is no whole number");
        watchedAdCount = *count;
    }
    const BoxConfigDataRepository* configs =
        App::NeedLoaded<App::ConfigRepositorySlot::BoxConfig>(ClassName(), "CreateTimedBoxData");
    if (configs == nullptr) return nullptr;
    const TimedBoxConfigData* config = configs->GetTimedBoxConfigData(item.ItemId);
    if (config == nullptr) return skip("no timed box configuration for ItemId " + item.ItemId);

    auto box = std::make_unique<TimedBoxData>();
    if (const std::string* text = Find(custom, UNLOCK_INFORMATION)) {
        PlayFabInventoryItemUnlockInformation unlock;
        if (auto error = Platform::JsonCodec::FromText(*text, unlock))
            return skip("UnlockInformation can't be read (" + error->Text() + ")");
        const Platform::DateTime end = Platform::DateTime::FromUnixMs(unlock.EndDate);
        const Platform::DateTime now = Platform::DateTime::UtcNow();
        // Example: with the end 90 seconds ahead the box is InProgress with Duration 90. With the
        // end reached, Duration is 0 and the state text decides: "InProgress" stays InProgress,
        // any other text gives Completed.
        if (now >= end) {
            box->DurationState = unlock.State == IN_PROGRESS ? DurationEntityState::InProgress
                                                             : DurationEntityState::Completed;
            box->Duration = 0.0;
        } else {
            // The server's end counts, whatever its state text says.
            box->DurationState = DurationEntityState::InProgress;
            box->Duration = end.SecondsSince(now);
        }
    } else {
        // No unlock information means the unlock has not begun, so the box carries the full
        // configured duration.
        box->DurationState = DurationEntityState::Idle;
        box->Duration = config->UnlockDuration;
    }
    // The instance id tells apart two boxes of the same kind, which share an ItemId. The ItemId is
    // the key to the configuration.
    box->Id = item.ItemInstanceId;
    box->ItemInstanceId = item.ItemInstanceId;
    box->ItemId = item.ItemId;
    // Taken from the configuration; the custom data's type text only chose the builder.
    box->BoxType = config->BoxType;
    if (const std::string* court = Find(custom, COURT_ID)) box->CourtId = *court;
    box->WatchedAdCount = watchedAdCount;
    box->DurationType = DurationEntityType::Box;
    return box;
}

// Needs nothing from the custom data: the ItemId and its configuration make the whole record. The
// instance id is used only for the warning, so two store boxes with the same ItemId give equal
// records.
std::optional<DefaultBoxData> BoxDataRepository::CreateDefaultBoxData(const ItemInstance& item) const {
    const BoxConfigDataRepository* configs =
        App::NeedLoaded<App::ConfigRepositorySlot::BoxConfig>(ClassName(), "CreateDefaultBoxData");
    if (configs == nullptr) return std::nullopt;
    const DefaultBoxConfigData* config = configs->GetDefaultBoxConfigData(item.ItemId);
    if (config == nullptr) {
        Platform::Log::Warning(
            "[{0}] - CreateDefaultBoxData: ItemInstanceId: {1} - no store box configuration for ItemId {2}; "
            "skipped",
            ClassName(), item.ItemInstanceId, item.ItemId);
        return std::nullopt;
    }
    DefaultBoxData box;
    box.ItemId = item.ItemId;
    box.BoxType = config->BoxType;
    return box;
}

void BoxDataRepository::ClearTutorialBoxData() {
    BoxDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr || !collection->TutorialBoxData) return;
    // The reset on the next line destroys the record, so the clock has to let go of it first.
    ReleaseFromClock(*collection->TutorialBoxData);
    collection->TutorialBoxData.reset();
}

// Always starts Idle with the full configured duration and the fixed id TUTORIAL_BOX_ID in both id
// fields, since no inventory item stands behind it. After a null result the collection still has
// no tutorial box, so a later CreateInventoryBoxItems tries again.
std::unique_ptr<TimedBoxData> BoxDataRepository::CreateTutorialBoxData() const {
    const BoxConfigDataRepository* configs =
        App::NeedLoaded<App::ConfigRepositorySlot::BoxConfig>(ClassName(), "CreateTutorialBoxData");
    if (configs == nullptr) return nullptr;
    const TimedBoxConfigData& config = *configs->GetTutorialBoxConfigData();
    auto box = std::make_unique<TimedBoxData>();
    box->Id = TUTORIAL_BOX_ID;
    box->ItemInstanceId = TUTORIAL_BOX_ID;
    box->ItemId = config.Id;
    box->BoxType = config.BoxType;
    box->DurationType = DurationEntityType::Box;
    box->DurationState = DurationEntityState::Idle;
    box->Duration = config.UnlockDuration;
    return box;
}

void BoxDataRepository::UpdateFreeBoxData() {
    BoxDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) {
        Core::Missing(ClassName().c_str(), "UpdateFreeBoxData", "BoxDataRepository collection");
        return;
    }
    // Starts from a fresh record and replaces the stored one whole, so dates from an earlier
    // update cannot linger when the read-only data is absent.
    FreeBoxData freeBox;
    if (const auto& readOnly = Backend::PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData) {
        freeBox.StartDate = readOnly->StartDate;
        freeBox.EndDate = readOnly->EndDate;
    }
    collection->FreeBoxData = freeBox;
}

int BoxDataRepository::GetWatchedAdCountForSlotFullBox() const {
    const BoxDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? collection->WatchedAdCountForSlotFullBox : 0;
}

// Without a collection the value is dropped silently, and the getter then answers 0.
void BoxDataRepository::SetWatchedAdCountForSlotFullBox(int count) {
    if (BoxDataRepositoryCollection* collection = DataCollection())
        collection->WatchedAdCountForSlotFullBox = count;
}

}  // namespace Tessaly::Swishvale::Data
