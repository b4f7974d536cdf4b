/*
 * Takes one group's asset kinds from location look-up through download and loading to look-up by
 * name and release. The locations that Init stores drive every later step: sizes, downloads and
 * loads read the same map. Downloads end through the provider's events, which move a running
 * count, a finished count and a list of failed kinds, and the finished count decides when the
 * group is initialised. A load stores its result twice, as the raw lists that go back to the
 * provider on release and as named items for look-ups. Calls must therefore run Init, Launch,
 * load, release, with load and release repeatable afterwards.
 */
#include "ui/assets/AddressableAssetGroup.h"

#include <utility>

#include "framework/core/KExtensions.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Log.h"
#include "ui/assets/AddressableAssetItemSpriteAtlas.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

using Extensions::KExtensions;
using Platform::AssetKind;
using Platform::AssetKindName;
using Platform::Log;

namespace {

// Clears the group's loading flag however its load ends, also when its routine is stopped.
struct LoadingFlag {
    // The flag points into the group itself, so it may be written only while the weak reference
    // still holds.
    Platform::Weak<AddressableAssetGroup> group;
    bool* flag;
    ~LoadingFlag() {
        if (group) *flag = false;
    }
};

}  // namespace

// Gives both maps an entry for every kind up front. Locations can then use at() before Init has
// run, and the size of the location map is the number of kinds that must finish before the group
// counts as initialised.
AddressableAssetGroup::AddressableAssetGroup(std::string mainKey, AddressableAssetResourceProvider& provider)
    : _mainKey(std::move(mainKey)), _resourceProvider(provider) {
    for (AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        _resourceLocationListTypeMap[kind] = {};
        _assetItemListTypeMap[kind];  // an empty list per kind
    }
}

AddressableAssetGroup::~AddressableAssetGroup() = default;

// --- locations and sizes ---

bool AddressableAssetGroup::Init(std::string& error) {
    for (AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        // Despite the name, the result is complete when the call returns.
        Platform::AssetLocationList found = _resourceProvider.LoadResourceLocationsAsync(_mainKey, kind);
        if (!found.Succeeded()) {
            error = found.error;
            return false;
        }
        // Kinds stored before a later one fails keep their locations. Calling Init again looks
        // every kind up afresh and overwrites them.
        _resourceLocationListTypeMap[kind] = std::move(found.locations);
    }
    return true;
}

std::int64_t AddressableAssetGroup::GetTotalDownloadSize() const {
    std::int64_t total = 0;
    for (const auto& [kind, locations] : _resourceLocationListTypeMap)
        total += _resourceProvider.GetDownloadSizeAsync(locations);
    return total;
}

// One kind counts as one package, however many locations it has. Sizes of 0, 300, 0 and 50 bytes
// give 2 packages here and 350 bytes in GetTotalDownloadSize.
int AddressableAssetGroup::GetTotalDownloadablePackageCount() const {
    int count = 0;
    for (const auto& [kind, locations] : _resourceLocationListTypeMap)
        if (_resourceProvider.GetDownloadSizeAsync(locations) > 0) ++count;
    return count;
}

const std::vector<Platform::AssetLocation>& AddressableAssetGroup::Locations(AssetKind kind) const {
    return _resourceLocationListTypeMap.at(kind);
}

// --- downloads ---

void AddressableAssetGroup::SubscribeDownloads() {
    // Already listening: the group keeps its place among the provider's listeners.
    if (!_subscriptions.Empty()) return;
    _subscriptions.Add(_resourceProvider.OnAssetDownloadCompletedEvent, this,
                       &AddressableAssetGroup::OnAssetDownloadCompleted);
    _subscriptions.Add(_resourceProvider.OnAssetDownloadFailedEvent, this,
                       &AddressableAssetGroup::OnAssetDownloadFailed);
}

void AddressableAssetGroup::Launch() {
    // Must come before the first download, because a download can raise events inside the call
    // that starts it.
    SubscribeDownloads();
    for (AssetKind kind : AddressableHelper::GetAddressableItemTypes()) DownloadResourceAsync(kind);
}

void AddressableAssetGroup::RetryFailedDownloads() {
    if (_isInitialized || _failedAssetTypes.empty()) return;
    // The list is emptied before the loop, which walks its own copy. A failure raised while a
    // download is being started appends to _failedAssetTypes and would otherwise change the vector
    // being walked.
    std::vector<AssetKind> kinds = std::exchange(_failedAssetTypes, {});
    _firstDownloadError.clear();
    SubscribeDownloads();
    for (AssetKind kind : kinds) {
        Log::Info("AddressableAssetGroup: RetryFailedDownloads: Key: {0} - {1}", _mainKey,
                  AssetKindName(kind));
        DownloadResourceAsync(kind);
    }
}

void AddressableAssetGroup::DownloadResourceAsync(AssetKind kind) {
    const std::vector<Platform::AssetLocation>& locations = _resourceLocationListTypeMap[kind];
    std::int64_t size = _resourceProvider.GetDownloadSizeAsync(locations);
    Log::Info("AddressableAssetGroup: DownloadResourceAsync: Key: {0} - {1}: Download Size: {2})", _mainKey,
              AssetKindName(kind), size);
    // Nothing to fetch: the kind counts as finished without ever entering the running count, so no
    // provider event is awaited for it.
    if (size <= 0) {
        Log::Info("AddressableAssetGroup: DownloadResourceAsync: Key: {0} - {1}: Completed", _mainKey,
                  AssetKindName(kind));
        ++_initializedAssetTypeCount;
        if (AllowGroupInitialized()) GroupInitialized();
        return;
    }
    Log::Info("AddressableAssetGroup: DownloadResourceAsync: Key: {0} - {1}: Downloading...", _mainKey,
              AssetKindName(kind));
    // Counted before the call: the provider raises the download's first events inside it.
    ++_downloadingAssetTypeCount;
    _resourceProvider.DownloadResourceAsync(locations, _mainKey);
}

void AddressableAssetGroup::OnAssetDownloadCompleted(Core::KEventSender,
                                                     const AssetDownloadCompletedEventArgs& e) {
    // The provider serves every group.
    if (e.MainKey != _mainKey) return;
    --_downloadingAssetTypeCount;
    ++_initializedAssetTypeCount;
    if (AllowGroupInitialized()) GroupInitialized();
}

void AddressableAssetGroup::OnAssetDownloadFailed(Core::KEventSender, const AssetDownloadFailedEventArgs& e) {
    if (e.MainKey != _mainKey) return;
    --_downloadingAssetTypeCount;
    _failedAssetTypes.push_back(e.Type);
    // Keeps the first reason of an attempt; RetryFailedDownloads clears it for the next one.
    if (_firstDownloadError.empty()) _firstDownloadError = e.Error;
    if (!HasDownloadFailed()) return;
    Log::Warning("AddressableAssetGroup: OnAssetDownloadFailed: Key: {0}: {1} kind(s) failed ({2})", _mainKey,
                 _failedAssetTypes.size(), _firstDownloadError);
    KExtensions::Raise(OnAssetGroupDownloadFailedEvent, this,
                       AssetGroupDownloadFailedEventArgs(_mainKey, _firstDownloadError));
}

// Kinds already present and kinds just downloaded share one count: with four kinds, one present
// and three downloaded reach 4. A failed kind adds nothing, so the group stays uninitialised until
// a retry brings that kind in.
bool AddressableAssetGroup::AllowGroupInitialized() const {
    return _initializedAssetTypeCount >= static_cast<int>(_resourceLocationListTypeMap.size());
}

void AddressableAssetGroup::GroupInitialized() {
    _subscriptions.Clear();
    // Set before the event is raised, so a listener that asks IsInitialized in its handler gets
    // true.
    _isInitialized = true;
    Log::Info("AddressableAssetGroup: GroupInitialized: Key: {0}", _mainKey);
    KExtensions::Raise(OnAssetGroupInitializedEvent, this, AssetGroupInitializedEventArgs(_mainKey));
}

// --- loading ---

Platform::Routine AddressableAssetGroup::LoadAllAssetsAsync() {
    return LoadAllAssetsRoutine(Platform::Weak(this));
}

// Static with a weak reference, since the group can be destroyed while the routine is suspended.
// After each wait, self must be tested again before it is used.
Platform::Routine AddressableAssetGroup::LoadAllAssetsRoutine(Platform::Weak<AddressableAssetGroup> self) {
    if (!self) co_return;
    self->_isLoading = true;
    LoadingFlag loading{self, &self->_isLoading};
    for (AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        Platform::LoadHandle load =
            self->_resourceProvider.LoadAssetsAsync(self->_resourceLocationListTypeMap[kind], {});
        // Capturing by reference works because load lives in the routine's frame, which outlasts
        // the wait.
        auto done = [&load] { return load->IsDone(); };
        co_await Platform::WaitUntil(done);
        if (!self) {
            // Nobody is left to give the references back.
            Platform::AssetStore::Current().Release(load->Assets());
            co_return;
        }
        // Stays without a value when the load failed. StoreLoadedList logs that, and the loop goes
        // on with the next kind.
        AssetList assets;
        if (load->Succeeded()) assets = load->Assets();
        self->StoreLoadedList(kind, std::move(assets));
    }
    self->_isLoaded = true;
}

AddressableAssetGroup::AssetList& AddressableAssetGroup::ListOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::SpriteAtlas:
            return _spriteAtlasList;
        case AssetKind::Sprite:
            return _spriteList;
        case AssetKind::ObjectTemplate:
            return _objectTemplateList;
        case AssetKind::Material:
            break;
    }
    return _materialList;
}

void AddressableAssetGroup::StoreLoadedList(AssetKind kind, AssetList assets) {
    // The items are built from the list first, because the last line moves it away into its
    // member.
    if (assets) {
        CreateAssetItems(kind, *assets);
        Log::Info("AddressableAssetGroup: LoadAssetsAsync: Key: {0} - {1}: Completed!", _mainKey,
                  AssetKindName(kind));
    } else {
        Log::Info("AddressableAssetGroup: LoadAssetsAsync: Key: {0} - {1}: assetList null", _mainKey,
                  AssetKindName(kind));
    }
    ListOf(kind) = std::move(assets);
}

void AddressableAssetGroup::CreateAssetItems(AssetKind kind, const std::vector<Platform::AssetPtr>& assets) {
    std::vector<std::unique_ptr<IAddressableAssetItem>> items;
    items.reserve(assets.size());
    for (const Platform::AssetPtr& asset : assets) items.push_back(CreateAssetItem(kind, asset));
    _assetItemListTypeMap[kind] = std::move(items);
}

std::unique_ptr<IAddressableAssetItem> AddressableAssetGroup::CreateAssetItem(
    AssetKind kind, const Platform::AssetPtr& asset) {
    // A null asset still gets an item, but one without a name, which GetAsset skips.
    std::optional<std::string> name;
    if (asset) name = asset->Name();
    AddressableAssetItemData data(_mainKey, kind, std::move(name));
    switch (kind) {
        case AssetKind::SpriteAtlas:
            // The item is made and done with its callback here, while the group is alive.
            return std::make_unique<AddressableAssetItemSpriteAtlas>(
                asset, std::move(data),
                [this](const std::vector<Platform::Sprite>& sprites) { OnAtlasLoaded(sprites); });
        case AssetKind::Sprite:
            return std::make_unique<AddressableAssetItemSprite>(asset, std::move(data));
        case AssetKind::ObjectTemplate:
            return std::make_unique<AddressableAssetItemObjectTemplate>(asset, std::move(data));
        case AssetKind::Material:
            break;
    }
    return std::make_unique<AddressableAssetItemMaterial>(asset, std::move(data));
}

void AddressableAssetGroup::OnAtlasLoaded(const std::vector<Platform::Sprite>& sprites) {
    for (const Platform::Sprite& sprite : sprites) {
        // The first atlas to bring a name keeps it. If two atlases both hold "ball", look-ups
        // return the sprite of the one created earlier.
        if (_spritesUnderAtlasesNameMap.count(sprite.name) != 0) {
            Log::Info("AddressableAssetGroup: OnAtlasLoaded: Key: {0} Sprite: {1} - Sprite already added!",
                      _mainKey, sprite.name);
            continue;
        }
        // Stores a shared copy, so a caller holding the pointer keeps its Sprite object after the
        // map is cleared.
        _spritesUnderAtlasesNameMap.emplace(sprite.name, std::make_shared<const Platform::Sprite>(sprite));
    }
}

// --- look-ups ---

std::shared_ptr<const Platform::Sprite> AddressableAssetGroup::FindAtlasSprite(
    const std::string& assetName) const {
    auto it = _spritesUnderAtlasesNameMap.find(assetName);
    return it == _spritesUnderAtlasesNameMap.end() ? nullptr : it->second;
}

// Reached only for a kind with no entry in the item map. Release empties an entry but does not
// erase it, so a look-up after a release ends in LogAssetMissing instead.
void AddressableAssetGroup::LogAssetListMissing(AssetKind kind) const {
    Log::Info("AddressableAssetGroup: GetAsset: Key: {0} - {1}: AssetList is NULL!", _mainKey,
              AssetKindName(kind));
}

void AddressableAssetGroup::LogAssetMissing(AssetKind kind, const std::string& assetName) const {
    Log::Info("AddressableAssetGroup: GetAsset: Key: {0} - {1}: {2} Asset is NULL!", _mainKey,
              AssetKindName(kind), assetName);
}

// --- release ---

void AddressableAssetGroup::Release(AssetKind kind) {
    AssetList& list = ListOf(kind);
    // The list must go back before it is reset. A kind whose load failed has no list, so nothing
    // is returned for it.
    if (list) _resourceProvider.Release(*list);
    list.reset();
    _assetItemListTypeMap[kind].clear();
    Log::Info("AddressableAssetGroup: Release: Key: {0} - {1}", _mainKey, AssetKindName(kind));
    // These sprites came from the atlases, so they leave with them. If they stayed, the
    // first-name-wins rule in OnAtlasLoaded would keep the old copies after a reload.
    if (kind == AssetKind::SpriteAtlas) _spritesUnderAtlasesNameMap.clear();
}

void AddressableAssetGroup::ReleaseAll() {
    for (AssetKind kind : AddressableHelper::GetAddressableItemTypes()) Release(kind);
    // Only the loaded state is dropped. The locations and the initialised flag stay, so
    // LoadAllAssetsAsync can run again without Init or Launch.
    _isLoaded = false;
    // Returns the previous scene's memory before the next scene's groups load.
    Platform::AssetStore::Current().UnloadUnusedAssets();
}

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
