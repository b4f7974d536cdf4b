#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetLocation.h"
#include "platform/assets/DownloadOperation.h"
#include "platform/assets/LoadOperation.h"
#include "platform/core/Lifetime.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// The addressable asset store: groups of assets listed by the catalogue, found by label and
// kind, downloaded (remote groups) from a source folder into the device's cache, loaded into
// memory with reference counts, and unloaded when nothing refers to them any more.
//
// One store per engine (Engine::System<AssetStore>(), or AssetStore::Current()). Its work
// happens in the frame's update stage, after the behaviours' per-frame hooks, in this order:
//   1. downloads: the frame's byte budget (BytesPerFrame) is shared evenly among the
//      running downloads that are not stalled; a download started on this frame waits for
//      the next one; assets are written to the cache as their last byte arrives;
//   2. loads started on an earlier frame complete: their per-asset callbacks run in order,
//      then they are done.
// Bytes move by frames, not by the clock, so a headless run downloads identically every time.
//
// Local groups ship with the game: they are always on the device and have nothing to
// download. Remote groups must be downloaded before their assets load.
class AssetStore : public EngineSystem {
public:
    static constexpr std::int64_t DEFAULT_BYTES_PER_FRAME = 2'000'000;
    // The shipped catalogue, as a text-asset path (data/assets/catalog.json).
    static constexpr const char* CATALOGUE_ASSET = "assets/catalog";
    // Where remote groups are downloaded from, below the text-asset root; each group has a
    // folder of its own holding MANIFEST_FILE, the list of assets it serves with their sizes.
    static constexpr const char* REMOTE_SOURCE_FOLDER = "assets/remote";
    static constexpr const char* MANIFEST_FILE = "manifest.json";

    static AssetStore& Current();

    // --- catalogue ---
    // Each returns false and logs an error for a missing or malformed catalogue; the store
    // then keeps the catalogue it had (none at first) and CatalogueError() says why.
    bool LoadCatalogue();  // the shipped one
    bool LoadCatalogueFile(const std::string& path);
    bool LoadCatalogueText(std::string_view text, std::string_view origin = "catalogue text");
    // The catalogue; the shipped one is loaded on first use. nullptr when none could be.
    const AssetCatalog* Catalogue();
    const std::string& CatalogueError() const { return _catalogueError; }

    // --- locations ---
    // The assets of `kind` that carry `label` (every asset carries its group key), or all of
    // `labels`, in catalogue order.
    AssetLocationList Locations(std::string_view label, AssetKind kind);
    AssetLocationList Locations(const std::vector<std::string>& labels, AssetKind kind);
    std::optional<AssetLocation> Find(std::string_view group, AssetKind kind, std::string_view name);

    // --- downloads ---
    // Bytes still to download for these locations: remote assets not in the cache, each
    // counted once. 0 when everything is on the device.
    std::int64_t DownloadSize(const std::vector<AssetLocation>& locations) const;
    // Starts downloading what DownloadSize counts. With nothing to fetch the operation is
    // done at once (Succeeded, 0 bytes) and no download starts. A group whose source is
    // missing or does not serve an asset fails on the next frame with that reason.
    DownloadHandle Download(const std::vector<AssetLocation>& locations);
    // Local assets always are.
    bool IsCached(const AssetLocation& location) const;
    void ClearCache(const std::vector<AssetLocation>& locations);
    void ClearCache();
    // Downloads still running.
    std::size_t ActiveDownloadCount() const { return _downloads.size(); }
    // Downloads that had something to fetch, since the store was made.
    int DownloadsStarted() const { return _downloadsStarted; }

    // The bytes all downloads together receive per frame (at least 1).
    void SetBytesPerFrame(std::int64_t bytes);
    std::int64_t BytesPerFrame() const { return _bytesPerFrame; }
    // The folder holding one folder per remote group; empty goes back to the shipped one.
    void SetRemoteSource(std::string folder) { _remoteSource = std::move(folder); }
    std::string RemoteSource() const;
    AssetCache& Cache() { return _cache; }
    const AssetCache& Cache() const { return _cache; }

    // For tests: a stalled group's downloads receive no bytes (and stay running) until the
    // fault is cleared; a failing group's running and new downloads fail on the next frame
    // with `error` (or a default text). Already cached assets are not affected.
    enum class DownloadFault { None, Stall, Fail };
    void SetDownloadFault(const std::string& group, DownloadFault fault, std::string error = {});

    // --- loads ---
    using AssetCallback = std::function<void(const AssetPtr&)>;
    // Loads the assets at `locations`, completing on a later frame; `onAsset` runs once per
    // asset, in order, just before the operation is done (skipped once `owner` is gone).
    // It fails, loading nothing, when an asset is not in the catalogue or belongs to a remote
    // group that is not downloaded.
    LoadHandle LoadAssets(std::vector<AssetLocation> locations, AssetCallback onAsset = {},
                          WeakAny owner = {});
    LoadHandle LoadAsset(const AssetLocation& location, AssetCallback onAsset = {}, WeakAny owner = {});
    // Every asset of `kind` with `label`.
    LoadHandle LoadAssets(std::string_view label, AssetKind kind, AssetCallback onAsset = {},
                          WeakAny owner = {});

    // Gives back one reference per asset (each load of an asset takes one). Releasing an asset
    // that holds no reference logs a warning and changes nothing; nulls are skipped.
    void Release(const AssetPtr& asset);
    void Release(const std::vector<AssetPtr>& assets);
    // Drops every loaded asset that has no reference left; returns how many. The next load of
    // one makes a new copy. Pointers still held stay valid.
    std::size_t UnloadUnusedAssets();

    int ReferenceCount(const AssetLocation& location) const;
    bool IsResident(const AssetLocation& location) const;
    std::size_t ResidentCount() const { return _resident.size(); }
    std::size_t PendingLoadCount() const { return _loads.size(); }

    void Update() override;

private:
    struct Resident {
        AssetPtr asset;
        int references = 0;
    };
    struct Fault {
        DownloadFault fault = DownloadFault::None;
        std::string error;
    };

    bool UseCatalogue(std::optional<AssetCatalog> catalog, const std::string& error, const char* operation);
    std::string CheckSource(const std::vector<AssetLocation>& locations) const;
    const Fault* FaultOf(const std::string& group) const;
    void AdvanceDownloads(std::int64_t frame);
    void StoreCompleted(DownloadOperation& download);
    void FailDownload(DownloadOperation& download, std::string error);
    void CompleteLoad(LoadOperation& load);

    std::optional<AssetCatalog> _catalogue;
    bool _catalogueTried = false;
    std::string _catalogueError;

    AssetCache _cache;
    std::string _remoteSource;
    std::int64_t _bytesPerFrame = DEFAULT_BYTES_PER_FRAME;
    std::map<std::string, Fault, std::less<>> _faults;
    std::vector<DownloadHandle> _downloads;  // running, in start order
    int _downloadsStarted = 0;

    std::vector<LoadHandle> _loads;                          // waiting, in start order
    std::map<std::string, Resident, std::less<>> _resident;  // by AssetLocation::Key()
};

}  // namespace Tessaly::Platform
