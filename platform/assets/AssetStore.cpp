/*
 * Finds assets through the catalogue, brings remote ones into the cache and turns them into
 * shared, reference-counted objects. Download and the load calls queue operations stamped with the
 * current frame, and Update carries them forward on a later one. Update advances downloads before
 * it completes loads, so a load queued earlier can use an asset whose last byte arrived in the
 * same update. References count loads, not pointers: Release lowers the count, and only
 * UnloadUnusedAssets takes an asset out of the resident map.
 */
#include "platform/assets/AssetStore.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Falls back to 0 without an engine. Operations then start on frame 0 and Update sees frame 0 too,
// so nothing advances.
std::int64_t CurrentFrame() {
    return Engine::HasCurrent() ? Engine::Current().FrameCount() : 0;
}

// What a remote group's source serves: asset key -> bytes.
using SourceManifest = std::map<std::string, std::int64_t, std::less<>>;

// Reads one group's manifest into a map. A missing file, a wrong shape, another group's name or a
// single bad asset entry rejects the whole manifest, with the reason in error. An empty assets
// array is valid.
std::optional<SourceManifest> ReadManifest(const std::string& path, const std::string& group,
                                           std::string& error) {
    std::optional<std::string> text = AtomicFile::ReadText(path);
    if (!text) {
        error = "no source for group " + group + " (" + path + " is missing)";
        return std::nullopt;
    }
    std::optional<Json> json = ParseJson(*text);
    bool shaped = json && json->is_object() && json->contains("group") && (*json)["group"].is_string() &&
                  json->contains("assets") && (*json)["assets"].is_array();
    if (!shaped || (*json)["group"].get<std::string>() != group) {
        error = "the source manifest of group " + group + " is not valid (" + path + ")";
        return std::nullopt;
    }
    SourceManifest manifest;
    for (const Json& asset : (*json)["assets"]) {
        bool ok = asset.is_object() && asset.contains("kind") && asset["kind"].is_string() &&
                  asset.contains("name") && asset["name"].is_string() && asset.contains("bytes") &&
                  asset["bytes"].is_number_integer();
        std::optional<AssetKind> kind = ok ? ParseAssetKind(asset["kind"].get<std::string>()) : std::nullopt;
        if (!kind) {
            error = "the source manifest of group " + group + " is not valid (" + path + ")";
            return std::nullopt;
        }
        // Built as a location so that the key comes from the same Key() that CheckSource looks up.
        // The size goes into the map, and a repeated key keeps the last one.
        AssetLocation location{group, *kind, asset["name"].get<std::string>(), 0, true};
        manifest[location.Key()] = asset["bytes"].get<std::int64_t>();
    }
    return manifest;
}

}  // namespace

AssetStore& AssetStore::Current() {
    return Engine::Current().System<AssetStore>();
}

// --- catalogue ---

bool AssetStore::UseCatalogue(std::optional<AssetCatalog> catalog, const std::string& error,
                              const char* operation) {
    // Set on failure too, so Catalogue() does not retry a broken catalogue on every call. After
    // any explicit load, the shipped one is read only through LoadCatalogue.
    _catalogueTried = true;
    if (!catalog) {
        _catalogueError = error;
        Log::Error("[AssetStore] - {0}: {1}", operation, error);
        return false;
    }
    _catalogue = std::move(catalog);
    _catalogueError.clear();
    Log::Info("[AssetStore] - {0}: (Groups: {1})", operation, _catalogue->Groups().size());
    return true;
}

bool AssetStore::LoadCatalogue() {
    std::string error;
    std::optional<std::string> text = TextAssets::Load(CATALOGUE_ASSET);
    std::string origin = TextAssets::Root() + "/" + CATALOGUE_ASSET + ".json";
    std::optional<AssetCatalog> catalog;
    if (!text) {
        error = origin + ": the shipped catalogue is missing";
    } else {
        catalog = AssetCatalog::Parse(*text, origin, &error);
    }
    return UseCatalogue(std::move(catalog), error, "LoadCatalogue");
}

bool AssetStore::LoadCatalogueFile(const std::string& path) {
    std::string error;
    std::optional<AssetCatalog> catalog = AssetCatalog::ReadFile(path, &error);
    return UseCatalogue(std::move(catalog), error, "LoadCatalogueFile");
}

bool AssetStore::LoadCatalogueText(std::string_view text, std::string_view origin) {
    std::string error;
    std::optional<AssetCatalog> catalog = AssetCatalog::Parse(text, origin, &error);
    return UseCatalogue(std::move(catalog), error, "LoadCatalogueText");
}

const AssetCatalog* AssetStore::Catalogue() {
    if (!_catalogue && !_catalogueTried) LoadCatalogue();
    return _catalogue ? &*_catalogue : nullptr;
}

// --- locations ---

AssetLocationList AssetStore::Locations(std::string_view label, AssetKind kind) {
    return Locations(std::vector<std::string>{std::string(label)}, kind);
}

AssetLocationList AssetStore::Locations(const std::vector<std::string>& labels, AssetKind kind) {
    const AssetCatalog* catalog = Catalogue();
    if (!catalog) return {{}, "no asset catalogue: " + _catalogueError};
    return {catalog->Locations(labels, kind), {}};
}

std::optional<AssetLocation> AssetStore::Find(std::string_view group, AssetKind kind, std::string_view name) {
    const AssetCatalog* catalog = Catalogue();
    const AssetEntry* entry = catalog ? catalog->Find(group, kind, name) : nullptr;
    if (!entry) return std::nullopt;
    return entry->location;
}

// --- downloads ---

bool AssetStore::IsCached(const AssetLocation& location) const {
    return !location.remote || _cache.Has(location);
}

std::int64_t AssetStore::DownloadSize(const std::vector<AssetLocation>& locations) const {
    std::set<std::string> counted;
    std::int64_t bytes = 0;
    for (const AssetLocation& location : locations) {
        // The insert fails for a key already seen, so an uncached 500-byte asset listed twice adds
        // 500, not 1000.
        if (!location.remote || !counted.insert(location.Key()).second) continue;
        if (!_cache.Has(location)) bytes += location.bytes;
    }
    return bytes;
}

std::string AssetStore::RemoteSource() const {
    return _remoteSource.empty() ? TextAssets::Root() + "/" + REMOTE_SOURCE_FOLDER : _remoteSource;
}

// Returns the first problem found, or an empty string when each group's manifest serves its assets
// at the expected size. It expects remote locations only, which Download has already picked out.
std::string AssetStore::CheckSource(const std::vector<AssetLocation>& locations) const {
    std::map<std::string, SourceManifest> manifests;
    for (const AssetLocation& location : locations) {
        auto it = manifests.find(location.group);
        if (it == manifests.end()) {
            std::string error;
            std::string path = RemoteSource() + "/" + location.group + "/" + MANIFEST_FILE;
            std::optional<SourceManifest> manifest = ReadManifest(path, location.group, error);
            if (!manifest) return error;
            it = manifests.emplace(location.group, std::move(*manifest)).first;
        }
        auto served = it->second.find(location.Key());
        std::string what = std::string(AssetKindName(location.kind)) + " " + location.name;
        if (served == it->second.end()) return "the source of group " + location.group + " has no " + what;
        // The sizes must agree because the byte totals and each asset's completion point are
        // worked out from the location, not the manifest.
        if (served->second != location.bytes)
            return "the source of group " + location.group + " has " + std::to_string(served->second) +
                   " bytes for " + what + ", the catalogue " + std::to_string(location.bytes);
    }
    return {};
}

// Queues the remote locations not yet cached, each once. The store keeps its own handle, so the
// download runs on if the caller drops the returned one.
DownloadHandle AssetStore::Download(const std::vector<AssetLocation>& locations) {
    auto download = std::make_shared<DownloadOperation>();
    download->_startFrame = CurrentFrame();
    std::set<std::string> taken;
    for (const AssetLocation& location : locations) {
        if (!location.remote || !taken.insert(location.Key()).second || _cache.Has(location)) continue;
        download->_locations.push_back(location);
        download->_totalBytes += location.bytes;
    }
    // Leaves before front() below, which needs at least one location. This operation never enters
    // _downloads.
    if (download->_locations.empty()) {
        download->Finish(AssetOperationStatus::Succeeded);
        return download;
    }
    download->_nextLocationEnd = download->_locations.front().bytes;
    // A problem found here is only kept. The operation is returned still running, and
    // AdvanceDownloads fails it on a later frame.
    download->_sourceError = CheckSource(download->_locations);
    ++_downloadsStarted;
    _downloads.push_back(download);
    Log::Info("[AssetStore] - Download: started (Assets: {0}) (Bytes: {1})", download->_locations.size(),
              download->_totalBytes);
    return download;
}

void AssetStore::ClearCache(const std::vector<AssetLocation>& locations) {
    for (const AssetLocation& location : locations)
        if (location.remote) _cache.Remove(location);
}

void AssetStore::ClearCache() {
    _cache.Clear();
}

// With a budget below 1 no bytes would move, so such a value is refused and the old one stays.
void AssetStore::SetBytesPerFrame(std::int64_t bytes) {
    if (bytes < 1) {
        Log::Warning("[AssetStore] - SetBytesPerFrame: must be at least 1 (Bytes: {0})", bytes);
        return;
    }
    _bytesPerFrame = bytes;
}

// AdvanceDownloads looks faults up anew each frame, so one can be set, replaced or cleared while a
// download is running.
void AssetStore::SetDownloadFault(const std::string& group, DownloadFault fault, std::string error) {
    if (fault == DownloadFault::None) {
        _faults.erase(group);
        return;
    }
    if (error.empty()) error = "the download of group " + group + " failed";
    _faults[group] = Fault{fault, std::move(error)};
}

const AssetStore::Fault* AssetStore::FaultOf(const std::string& group) const {
    auto it = _faults.find(group);
    return it == _faults.end() ? nullptr : &it->second;
}

void AssetStore::FailDownload(DownloadOperation& download, std::string error) {
    Log::Warning("[AssetStore] - Download: failed after {0} of {1} bytes ({2})", download._downloadedBytes,
                 download._totalBytes, error);
    download.Finish(AssetOperationStatus::Failed, std::move(error));
}

// Stores the assets whose bytes have all arrived, possibly several in one frame. _nextLocationEnd
// is a running sum: for assets of 100 and 50 bytes it is 100, then 150, so at 120 bytes the first
// is stored and the second waits. A zero-byte asset completes as soon as it is reached.
void AssetStore::StoreCompleted(DownloadOperation& download) {
    while (download._nextLocation < download._locations.size() &&
           download._downloadedBytes >= download._nextLocationEnd) {
        const AssetLocation& location = download._locations[download._nextLocation];
        if (!_cache.Store(location)) {
            FailDownload(download, "could not write " + _cache.PathOf(location));
            // Skips the check at the end, which could otherwise finish a failed download again as
            // succeeded.
            return;
        }
        if (++download._nextLocation < download._locations.size())
            download._nextLocationEnd += download._locations[download._nextLocation].bytes;
    }
    if (download._downloadedBytes >= download._totalBytes) download.Finish(AssetOperationStatus::Succeeded);
}

// First sorts out the downloads that fail or stall, then shares the budget among the rest. Nothing
// leaves _downloads before the last line, which keeps the raw pointers in receiving and open
// valid.
void AssetStore::AdvanceDownloads(std::int64_t frame) {
    std::vector<DownloadOperation*> receiving;
    for (const DownloadHandle& download : _downloads) {
        if (download->IsDone() || download->_startFrame >= frame) continue;
        if (!download->_sourceError.empty()) {
            FailDownload(*download, download->_sourceError);
            continue;
        }
        bool stalled = false;
        const Fault* failing = nullptr;
        // Starts at the first asset not yet stored, so a fault on a group that is already finished
        // has no effect. One stalled group holds back the whole download. Failing wins over
        // stalling, and the first failing location supplies the error.
        for (std::size_t i = download->_nextLocation; i < download->_locations.size(); ++i) {
            const Fault* fault = FaultOf(download->_locations[i].group);
            if (fault && fault->fault == DownloadFault::Fail && !failing) failing = fault;
            if (fault && fault->fault == DownloadFault::Stall) stalled = true;
        }
        if (failing) {
            FailDownload(*download, failing->error);
        } else if (!stalled) {
            receiving.push_back(download.get());
        }
    }

    // Shares the budget evenly; what a download does not need goes round again to the others,
    // and the odd bytes go to the downloads that started first.
    std::int64_t budget = _bytesPerFrame;
    std::vector<DownloadOperation*> open = receiving;
    // Each round spends the whole budget or closes at least one download, so the loop ends. With
    // 10 bytes for downloads needing 2, 20 and 20, the first round has share 3 and odd 1 and gives
    // 2, 3 and 3. The second splits the last 2 bytes, which makes 2, 4 and 4.
    while (budget > 0 && !open.empty()) {
        std::int64_t count = static_cast<std::int64_t>(open.size());
        std::int64_t share = budget / count;
        std::int64_t odd = budget % count;
        for (std::int64_t i = 0; i < count; ++i) {
            DownloadOperation* download = open[static_cast<std::size_t>(i)];
            std::int64_t give = std::min(download->RemainingBytes(), share + (i < odd ? 1 : 0));
            download->_downloadedBytes += give;
            budget -= give;
        }
        std::erase_if(open, [](DownloadOperation* d) { return d->RemainingBytes() <= 0; });
    }
    // Goes through receiving because open has already lost the downloads that got their last byte,
    // and those still have assets to store.
    for (DownloadOperation* download : receiving) StoreCompleted(*download);
    std::erase_if(_downloads, [](const DownloadHandle& d) { return d->IsDone(); });
}

// --- loads ---

LoadHandle AssetStore::LoadAssets(std::vector<AssetLocation> locations, AssetCallback onAsset,
                                  WeakAny owner) {
    auto load = std::make_shared<LoadOperation>();
    load->_startFrame = CurrentFrame();
    load->_locations = std::move(locations);
    load->_onAsset = std::move(onAsset);
    load->_owner = std::move(owner);
    _loads.push_back(load);
    return load;
}

LoadHandle AssetStore::LoadAsset(const AssetLocation& location, AssetCallback onAsset, WeakAny owner) {
    return LoadAssets(std::vector<AssetLocation>{location}, std::move(onAsset), std::move(owner));
}

LoadHandle AssetStore::LoadAssets(std::string_view label, AssetKind kind, AssetCallback onAsset,
                                  WeakAny owner) {
    AssetLocationList found = Locations(label, kind);
    LoadHandle load = LoadAssets(std::move(found.locations), std::move(onAsset), std::move(owner));
    // Without this, a missing catalogue would look like an empty list, and an empty list succeeds
    // with no assets. Setting it after queuing is in time because only Update completes loads.
    load->_startError = found.error;
    return load;
}

// Looks the locations up again in the catalogue as it is now, so one replaced since the load was
// queued decides what is found.
void AssetStore::CompleteLoad(LoadOperation& load) {
    auto fail = [&load](std::string error) {
        Log::Warning("[AssetStore] - Load: failed ({0})", error);
        load.Finish(AssetOperationStatus::Failed, std::move(error));
    };
    if (!load._startError.empty()) return fail(load._startError);
    const AssetCatalog* catalog = Catalogue();
    if (!catalog) return fail("no asset catalogue: " + _catalogueError);

    // Check everything before taking any reference, so a failed load holds nothing.
    std::vector<const AssetEntry*> entries;
    entries.reserve(load._locations.size());
    for (const AssetLocation& location : load._locations) {
        const AssetEntry* entry = catalog->Find(location);
        if (!entry) return fail(location.Key() + " is not in the asset catalogue");
        if (entry->location.remote && !_cache.Has(entry->location))
            return fail("group " + location.group + " is not downloaded: " + location.Key());
        entries.push_back(entry);
    }
    for (const AssetEntry* entry : entries) {
        // The first load of a key makes the object and later ones share it. A location listed
        // twice takes two references and appears twice in Assets(), so releasing that list
        // balances out.
        Resident& resident = _resident[entry->location.Key()];
        if (!resident.asset) resident.asset = std::make_shared<const Asset>(entry->location, entry->content);
        ++resident.references;
        load._assets.push_back(resident.asset);
    }
    if (load._onAsset) {
        for (const AssetPtr& asset : load._assets) {
            // Checked before each call because an earlier callback may have ended the owner. The
            // load still succeeds and keeps its references, so they still have to be released.
            if (load._owner.IsSet() && !load._owner.IsAlive()) break;
            load._onAsset(asset);
        }
    }
    load.Finish(AssetOperationStatus::Succeeded);
}

// Only lowers the count. At 0 the asset stays resident, and a new load can pick it up again until
// UnloadUnusedAssets runs.
void AssetStore::Release(const AssetPtr& asset) {
    if (!asset) return;
    auto it = _resident.find(asset->Location().Key());
    // Comparing the pointer as well as the key stops an old copy, unloaded and since loaded anew,
    // from giving back the new copy's reference.
    if (it == _resident.end() || it->second.asset != asset || it->second.references <= 0) {
        Log::Warning("[AssetStore] - Release: the asset holds no reference (Asset: {0})",
                     asset->Location().Key());
        return;
    }
    --it->second.references;
}

void AssetStore::Release(const std::vector<AssetPtr>& assets) {
    for (const AssetPtr& asset : assets) Release(asset);
}

std::size_t AssetStore::UnloadUnusedAssets() {
    std::size_t count =
        std::erase_if(_resident, [](const auto& item) { return item.second.references <= 0; });
    Log::Info("[AssetStore] - UnloadUnusedAssets: (Unloaded: {0}) (Resident: {1})", count, _resident.size());
    return count;
}

int AssetStore::ReferenceCount(const AssetLocation& location) const {
    auto it = _resident.find(location.Key());
    return it == _resident.end() ? 0 : it->second.references;
}

bool AssetStore::IsResident(const AssetLocation& location) const {
    return _resident.find(location.Key()) != _resident.end();
}

// --- frame ---

void AssetStore::Update() {
    std::int64_t frame = CurrentFrame();
    AdvanceDownloads(frame);

    // Callbacks may start new loads; those wait for a later frame, behind the ones kept here.
    std::vector<LoadHandle> waiting;
    // A callback that calls LoadAssets appends to _loads, which could invalidate the iterators of
    // a loop running over it directly.
    waiting.swap(_loads);
    std::vector<LoadHandle> kept;
    for (const LoadHandle& load : waiting) {
        if (load->_startFrame >= frame) {
            kept.push_back(load);
        } else {
            CompleteLoad(*load);
        }
    }
    kept.insert(kept.end(), _loads.begin(), _loads.end());
    _loads = std::move(kept);
}

}  // namespace Tessaly::Platform
