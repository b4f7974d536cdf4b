/*
 * Brings a stored menu-state collection to the shipped default's version. OnUpdateDataCollection
 * chooses by the stored version: an old file is read a second time as text and rebuilt by
 * UpdateFromv4Tov5, while a newer collection is kept as it was read. The rebuild walks the shipped
 * entries and uses Copy for those the player's file lacks. A file that cannot be read or parsed
 * ends the update with an exception.
 */
#include "lobby/application/data/MenuStateDataRepository.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Copying through the base type would slice off the flag of an unlock or new entry, so the
// object's real class is tested first.
std::unique_ptr<MenuStateInfoData> Copy(const MenuStateInfoData& entry) {
    if (const auto* unlock = dynamic_cast<const MenuStateUnlockInfoData*>(&entry))
        return std::make_unique<MenuStateUnlockInfoData>(*unlock);
    if (const auto* fresh = dynamic_cast<const MenuStateNewInfoData*>(&entry))
        return std::make_unique<MenuStateNewInfoData>(*fresh);
    return std::make_unique<MenuStateInfoData>(entry);
}

}  // namespace

std::shared_ptr<MenuStateDataRepositoryCollection> MenuStateDataRepository::UpdateFromv4Tov5(
    const MenuStateDataRepositoryCollection& local, std::string_view oldText) {
    MenuStateDataRepositoryCollection_v4 old;
    if (std::optional<Platform::JsonReadError> error = Platform::JsonCodec::FromText(oldText, old))
        throw std::runtime_error("not a fourth-version MenuState file: " + error->Text());
    auto result = std::make_shared<MenuStateDataRepositoryCollection>();
    for (const std::unique_ptr<MenuStateInfoData>& shipped : local.MenuStateInfoDataList) {
        if (!shipped) continue;
        const auto stored =
            std::find_if(old.MenuStateInfoDataList.begin(), old.MenuStateInfoDataList.end(),
                         [&](const MenuStateInfoData_v4& entry) { return entry.Id == shipped->Id; });
        // An entry the old file never had starts with its shipped kind and flag.
        if (stored == old.MenuStateInfoDataList.end()) {
            result->MenuStateInfoDataList.push_back(Copy(*shipped));
            continue;
        }
        // The result is an unlock entry even where the shipped entry with this id is of another
        // kind, because the old flag is all there is to carry over.
        auto unlock = std::make_unique<MenuStateUnlockInfoData>();
        unlock->Id = stored->Id;
        unlock->StateType = MenuStateType::Unlock;
        unlock->DidUnlockAnimationPlay = stored->DidUnlockAnimationPlay;
        result->MenuStateInfoDataList.push_back(std::move(unlock));
    }
    result->Version = VERSION_5;
    return result;
}

std::shared_ptr<MenuStateDataRepositoryCollection> MenuStateDataRepository::OnUpdateDataCollection(
    std::shared_ptr<MenuStateDataRepositoryCollection> local,
    std::shared_ptr<MenuStateDataRepositoryCollection> persistent) {
    const std::string version = persistent->Version.value_or("");
    // Shares the stored collection instead of copying it, so on the path without migration the
    // version set below is written into that same object.
    std::shared_ptr<MenuStateDataRepositoryCollection> kept = persistent;
    if (version.empty() || version == "4.0") {
        // The old entries carry no kind, so the sub-type reader skipped them: read the file
        // again in its own shape.
        const std::string file = Platform::DataFolder::Path() + "/" + OnGetPath() + Config().Key() + ".json";
        const std::optional<std::string> text = Platform::AtomicFile::ReadText(file);
        if (!text) throw std::runtime_error("UpdateFromv4Tov5: cannot read " + file);
        kept = UpdateFromv4Tov5(*local, *text);
        Platform::Log::Info("[{0}] - OnUpdateDataCollection: version \"{1}\" migrated", ClassName(), version);
    }
    // Also replaces the version the migration set, so both paths end with the shipped one.
    kept->Version = local->Version;
    return kept;
}

}  // namespace Tessaly::Swishvale::Data
