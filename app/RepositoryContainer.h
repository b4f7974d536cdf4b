#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/RepositoryContainerCore.h"
#include "app/RepositorySlot.h"
#include "app/SlotPointers.h"
#include "framework/core/KEventHandler.h"
#include "framework/data/KRepositoryInfo.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::App {

// The one place through which every part of the game reaches the player's saved state: the
// 29 player repositories, created by Init, loaded in order by Launch and saved together.
// Each repository's file is "Data/Common/" + its key + ".json" in the persistent data
// folder, its shipped default the asset "Data/Common/" + key.
//
// The container owns its repositories; the properties and the records of RepositoryInfoList
// are valid until the next Init. A Load makes new collection objects: ask a repository for
// its DataCollection() again after every load. Main thread only.
class RepositoryContainer : public Platform::Trackable {
public:
    // The slots of the 29 repositories, in RepositorySlot's order.
    using Slots = SlotPointers<RepositorySlot, 29>;

    static RepositoryContainer& Instance();

    // Raised once when every repository of the current set has loaded.
    Core::KEventHandler<> OnReady;
    // Raised once for each repository whose load failed.
    Core::KEventHandler<> OnFail;

    // Creates a new set of repositories (all Waiting, Ready false); the earlier set is dropped.
    void Init();
    // Loads every repository in order.
    void Launch();
    // Saves every repository (skipped while a restart is under way).
    void DeInit();
    // Saves every repository in list order; does nothing while a restart is under way.
    void SaveRepositories();
    void LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo);
    // The record of that very repository object; nullptr when it is not in the current list.
    Tessaly::Data::KRepositoryInfo* GetRepositoryInfo(const Tessaly::Data::IKRepository* repository);
    bool CheckIsReady() const { return _core.CheckIsReady(); }
    void OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e);

    // True once every repository of the current set has loaded.
    bool Ready() const { return _core.Ready(); }
    // One record per repository, in creation (load, save and mirror) order.
    const std::vector<Tessaly::Data::KRepositoryInfo>& RepositoryInfoList() const {
        return _core.RepositoryInfoList();
    }

    // The repository in slot S of the current set, as its own type (see RepositorySlot.h);
    // nullptr before the first Init.
    template <RepositorySlot S>
    SlotType<S>* Get() const {
        return _slots.Get<S>();
    }
    // Any slot's repository, untyped; nullptr before the first Init.
    void* At(RepositorySlot slot) const { return _slots.At(slot); }

    // Wipes the local player state: every file directly in the persistent data folder, then
    // every sub-folder with its contents, then every entry of the settings store. Reports
    // nothing; no launch, exit or restart flow calls it.
    static void Clear();

private:
    RepositoryContainer();
    void CreateRepositories();
    // Creates the repository of slot S with its key and puts it in its slot.
    template <RepositorySlot S>
    void Create(const char* key, bool savable,
                std::shared_ptr<const Tessaly::Data::KJsonSerializerSettings> settings = nullptr);

    RepositoryContainerCore _core;
    Slots _slots;
};

}  // namespace Tessaly::Swishvale::App
