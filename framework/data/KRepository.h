#pragma once

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/KEventArgs.h"
#include "framework/data/IKRepository.h"
#include "framework/data/KDataProcessor.h"
#include "framework/data/KRepositoryDataCollection.h"
#include "platform/core/Log.h"

namespace Tessaly::Data {

namespace KRepositoryDetail {
// The class's own name without namespaces or template arguments, for log lines.
std::string ClassName(const std::type_info& type);
}  // namespace KRepositoryDetail

// A repository owns one versioned data collection (or one per folder, for the multi kind) and
// knows where it lives: the shipped default (read-only) and the player's file in the data
// folder. Load reads both, keeps one, lets the derived repository migrate, merge and
// complete it, and reports by event; Save writes the kept collection back as one JSON file.
//
// Every Load makes new collection objects: never keep a pointer to a collection across a
// load; ask DataCollection() again.
//
// Beyond the plain rules, a player file that cannot be read is never lost: it is copied aside
// as "<Key>.json.corrupt" before anything can overwrite it, the load still reports failure,
// and the collection is the shipped default (stamped with its folder) so no feature meets an
// empty one. A repository whose load kept nothing refuses to save, so an empty collection
// never replaces a player's file.
template <typename TDataCollection>
class KRepository : public IKRepository {
public:
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

    KRepository(std::unique_ptr<KDataProcessor> localDataProcessor,
                std::unique_ptr<KDataProcessor> persistentDataProcessor, KRepositoryConfig config)
        : _localDataProcessor(std::move(localDataProcessor)),
          _persistentDataProcessor(std::move(persistentDataProcessor)),
          _config(std::move(config)) {}

    Core::KEventHandler<>& OnLoadSuccess() override { return _onLoadSuccess; }
    Core::KEventHandler<>& OnLoadFail() override { return _onLoadFail; }
    const KRepositoryConfig& Config() const override { return _config; }
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }

    // The kept collection after Load; null before the first Load. Feature code changes it in
    // place and calls Save.
    TDataCollection* DataCollection() const { return _dataCollection.get(); }
    // The collections the last Load kept, in path order.
    const std::vector<std::shared_ptr<TDataCollection>>& LoadedDataCollections() const {
        return _loadedDataCollections;
    }

    void Load() override {
        _dataCollection = std::make_shared<TDataCollection>();
        _loadedDataCollections.clear();
        const bool success = OnLoad();
        // Hooks may reload or replace; walk what this load kept.
        const std::vector<std::shared_ptr<TDataCollection>> loaded = _loadedDataCollections;
        for (const std::shared_ptr<TDataCollection>& collection : loaded) {
            OnLoadDataCollection(collection);
            OnInjectDataCollection(*collection);
        }
        if (success) {
            _onLoadSuccess.Raise(this, Core::KEventArgs::Empty());
        } else {
            _onLoadFail.Raise(this, Core::KEventArgs::Empty());
        }
        OnLoadComplete(success);
    }

    void Save() override {
        if (!_config.Savable()) return;
        if (!HasCollectionToSave()) {
            Platform::Log::Warning(
                "[{0}] - Save: nothing was loaded; the player's file is left as it is (Key: {1})",
                ClassName(), _config.Key());
            return;
        }
        if (_protectPlayerFile) {
            Platform::Log::Error(
                "[{0}] - Save: the unreadable player file could not be kept aside; not overwritten (Key: "
                "{1})",
                ClassName(), _config.Key());
            return;
        }
        _isDirty = true;
        OnSave();
    }

protected:
    // Loads the collection(s); the success flag.
    virtual bool OnLoad() = 0;
    virtual void OnLoadComplete(bool) {}
    virtual void OnSave() = 0;
    // Versions differ: the collection to keep. The shipped default by default, so the
    // player's copy starts over; a migrating repository builds one from the player's values
    // and gives it the local Version.
    virtual std::shared_ptr<TDataCollection> OnUpdateDataCollection(std::shared_ptr<TDataCollection> local,
                                                                    std::shared_ptr<TDataCollection>) {
        return local;
    }
    // Copies the values that always come from the shipped default into the kept collection.
    virtual void OnMergeDataCollection(TDataCollection&, TDataCollection&) {}
    virtual void OnLoadDataCollection(std::shared_ptr<TDataCollection>) {}
    // Fills values neither copy holds (title data for config repositories).
    virtual void OnInjectDataCollection(TDataCollection&) {}
    // Whether Save has a loaded collection to write.
    virtual bool HasCollectionToSave() const = 0;

    void SetDataCollection(std::shared_ptr<TDataCollection> collection) {
        _dataCollection = std::move(collection);
    }

    // One folder's load; true when a collection was kept.
    bool LoadDataCollection(const std::string& path) {
        const std::string dataKey = path + _config.Key();
        Platform::Log::Info("[{0}] - LoadDataCollection: (Key: {1})", ClassName(), dataKey);
        try {
            KDataProcessorLoadResult<TDataCollection> local =
                _localDataProcessor->template Load<TDataCollection>(dataKey);
            if (local.Failure) return Fail(dataKey, local.Failure->Message, local.Failure->Detail);
            if (!local.Object) return Fail(dataKey, "Shipped default missing", "");
            std::shared_ptr<TDataCollection> localCollection = std::move(local.Object);

            KDataProcessorLoadResult<TDataCollection> persistent =
                _persistentDataProcessor->template Load<TDataCollection>(dataKey);
            if (persistent.Failure) {
                KeepUnreadablePlayerFile(dataKey, persistent.ResolvedKey, *persistent.Failure);
                Stamp(*localCollection, path);
                _loadedDataCollections.push_back(std::move(localCollection));
                return false;
            }

            std::shared_ptr<TDataCollection> kept;
            if (!persistent.Object) {
                kept = localCollection;
            } else if (persistent.Object->Version == localCollection->Version) {
                kept = std::move(persistent.Object);
            } else {
                kept = OnUpdateDataCollection(localCollection, std::move(persistent.Object));
                if (!kept) return Fail(dataKey, "Migration gave no collection", "");
            }
            OnMergeDataCollection(*localCollection, *kept);
            Stamp(*kept, path);
            _loadedDataCollections.push_back(std::move(kept));
            return true;
        } catch (const std::exception& failure) {
            return Fail(dataKey, failure.what(), "");
        }
    }

    void SaveDataCollection(const TDataCollection& collection) {
        _persistentDataProcessor->Save(collection.Path.value_or("") + _config.Key(), collection);
    }

    std::string ClassName() const {
        if (_className.empty()) _className = KRepositoryDetail::ClassName(typeid(*this));
        return _className;
    }

private:
    void Stamp(TDataCollection& collection, const std::string& path) const {
        collection.FileName = _config.Key();
        collection.Path = path;
    }

    bool Fail(const std::string& dataKey, const std::string& message, const std::string& detail) const {
        Platform::Log::Error("[{0}] - LoadProcess: Error! (Key: {1}) - Message: {2}{3}", ClassName(), dataKey,
                             message, detail.empty() ? std::string() : " (" + detail + ")");
        return false;
    }

    void KeepUnreadablePlayerFile(const std::string& dataKey, const std::string& file,
                                  const DataConvertDeSerializeFailException& failure) {
        Fail(dataKey, failure.Message, failure.Detail);
        if (_persistentDataProcessor->SetAside(dataKey, CORRUPT_SUFFIX)) {
            Platform::Log::Error(
                "[{0}] - LoadProcess: unreadable player file kept as {1}{2}; the shipped default is used",
                ClassName(), file, CORRUPT_SUFFIX);
        } else {
            _protectPlayerFile = true;
            Platform::Log::Error(
                "[{0}] - LoadProcess: unreadable player file {1} could not be copied aside; it will not be "
                "overwritten",
                ClassName(), file);
        }
    }

    std::unique_ptr<KDataProcessor> _localDataProcessor;
    std::unique_ptr<KDataProcessor> _persistentDataProcessor;
    KRepositoryConfig _config;
    Core::KEventHandler<> _onLoadSuccess;
    Core::KEventHandler<> _onLoadFail;
    bool _isDirty = false;
    bool _protectPlayerFile = false;
    std::shared_ptr<TDataCollection> _dataCollection;
    std::vector<std::shared_ptr<TDataCollection>> _loadedDataCollections;
    mutable std::string _className;
};

}  // namespace Tessaly::Data
