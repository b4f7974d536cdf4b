#pragma once

#include <memory>
#include <vector>

#include "app/ConfigRepositorySlot.h"
#include "app/RepositoryContainerCore.h"
#include "app/SlotPointers.h"
#include "framework/core/KEventHandler.h"
#include "framework/data/KRepositoryInfo.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::App {

// The 31 config repositories: the game's tuning tables, each a shipped default under
// "Data/Config/" that title data overrides in its inject hook. None is ever saved, so nothing
// is written under "Data/Config/". They load in the order below, which is also a dependency
// order (the daily-pass config reads the box config, the card config the character config).
//
// The container owns its repositories until the next Init; DeInit only clears fourteen of the
// properties. Main thread only.
class ConfigRepositoryContainer : public Platform::Trackable {
public:
    // The slots of the 31 config repositories, in ConfigRepositorySlot's order.
    using Slots = SlotPointers<ConfigRepositorySlot, 31>;

    static ConfigRepositoryContainer& Instance();

    // Raised once when every config repository of the current set has loaded.
    Core::KEventHandler<> OnReady;
    // Raised once for each config repository whose load failed.
    Core::KEventHandler<> OnFail;

    // Creates a new set (all Waiting, Ready false); the earlier set is dropped.
    void Init();
    // Loads every config repository in order, each key logged before and after.
    void Launch();
    // Clears fourteen properties; the other seventeen, the list and Ready keep theirs until
    // the next Init.
    void DeInit();
    void LoadRepository(Tessaly::Data::KRepositoryInfo& repositoryInfo);
    Tessaly::Data::KRepositoryInfo* GetRepositoryInfo(const Tessaly::Data::IKRepository* repository);
    bool CheckIsReady() const { return _core.CheckIsReady(); }
    void OnLoadRepositorySuccess(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLoadRepositoryFail(Core::KEventSender sender, const Core::KEventArgs& e);

    bool Ready() const { return _core.Ready(); }
    // One record per config repository, in load order.
    const std::vector<Tessaly::Data::KRepositoryInfo>& RepositoryInfoList() const {
        return _core.RepositoryInfoList();
    }

    // The repository in slot S of the current set, as its own type (see ConfigRepositorySlot.h);
    // nullptr before the first Init and, for the fourteen DeInit clears, after DeInit.
    template <ConfigRepositorySlot S>
    SlotType<S>* Get() const {
        return _slots.Get<S>();
    }
    // Any slot's repository, untyped; nullptr where Get answers nullptr.
    void* At(ConfigRepositorySlot slot) const { return _slots.At(slot); }

private:
    ConfigRepositoryContainer();
    void CreateRepositories();
    // Creates the repository of slot S with its key and puts it in its slot.
    template <ConfigRepositorySlot S>
    void Create(const char* key,
                std::shared_ptr<const Tessaly::Data::KJsonSerializerSettings> settings = nullptr);

    RepositoryContainerCore _core;
    Slots _slots;
};

}  // namespace Tessaly::Swishvale::App
