#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetLocation.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "ui/assets/AddressableAssetEventArgs.h"
#include "ui/assets/AddressableAssetItem.h"
#include "ui/assets/AddressableAssetResourceProvider.h"
#include "ui/assets/AddressableHelper.h"
#include "ui/assets/IAddressableAssetItem.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// Every asset the store files under one group key ("Lobby", "Court_3", ...): it finds them,
// downloads what the device misses, loads them, answers look-ups by name and releases them.
// The four kinds are always handled in the order of AddressableHelper.
//
// The adapter keeps the calling order: Init, the totals, Launch once; LoadAllAssetsAsync
// only while initialised and neither loaded nor loading; GetAsset and ReleaseAll only while
// loaded. The group itself checks none of these states.
class AddressableAssetGroup : public Platform::Trackable {
public:
    // `provider` is shared by every group and must outlive this one.
    AddressableAssetGroup(std::string mainKey, AddressableAssetResourceProvider& provider);
    ~AddressableAssetGroup() override;
    AddressableAssetGroup(const AddressableAssetGroup&) = delete;
    AddressableAssetGroup& operator=(const AddressableAssetGroup&) = delete;

    // Raised once, when every kind is on the device.
    Core::KEventHandler<AssetGroupInitializedEventArgs> OnAssetGroupInitializedEvent;
    // Raised when the group's last running download has ended and some of them failed; once
    // per attempt (RetryFailedDownloads starts the next).
    Core::KEventHandler<AssetGroupDownloadFailedEventArgs> OnAssetGroupDownloadFailedEvent;

    const std::string& MainKey() const { return _mainKey; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsLoaded() const { return _isLoaded; }
    // A LoadAllAssetsAsync is under way.
    bool IsLoading() const { return _isLoading; }
    // Nothing is downloading and some kind failed: waiting for RetryFailedDownloads.
    bool HasDownloadFailed() const { return !_failedAssetTypes.empty() && _downloadingAssetTypeCount == 0; }
    // The first failed download's reason, while some kind has failed.
    const std::string& DownloadError() const { return _firstDownloadError; }

    // Looks up the locations of every kind. False, with the reason in `error`, when a
    // look-up fails; the kinds after it are not looked up.
    bool Init(std::string& error);
    // Bytes still to download over the four kinds.
    std::int64_t GetTotalDownloadSize() const;
    // Kinds with something to download (0 to 4).
    int GetTotalDownloadablePackageCount() const;
    // Starts the download of every kind and returns; a kind with nothing to download counts
    // at once, so a group already on the device is initialised before this returns.
    void Launch();
    // Downloads the failed kinds again. Nothing when none failed.
    void RetryFailedDownloads();

    // Loads the kinds one after another (each takes a frame) and builds the items; loaded
    // afterwards, also when a kind's load gave no list. Ends early if the group is gone.
    Platform::Routine LoadAllAssetsAsync();

    // The asset of TAsset's kind with this exact name, or nullptr with a log line. A sprite
    // is looked for among the loose sprites first, then among the atlases' sprites.
    template <typename TAsset>
    std::shared_ptr<const TAsset> GetAsset(const std::string& assetName) const {
        constexpr Platform::AssetKind kind = AssetKindOf<TAsset>;
        auto list = _assetItemListTypeMap.find(kind);
        if (list == _assetItemListTypeMap.end()) {
            LogAssetListMissing(kind);
            return nullptr;
        }
        for (const auto& item : list->second) {
            const std::optional<std::string>& name = item->GetData().Name;
            if (!name || *name != assetName) continue;
            auto* typed = dynamic_cast<const AddressableAssetItem<TAsset>*>(item.get());
            return typed ? typed->GetAsset() : nullptr;
        }
        if constexpr (kind == Platform::AssetKind::Sprite) {
            if (auto sprite = FindAtlasSprite(assetName)) return sprite;
        }
        LogAssetMissing(kind, assetName);
        return nullptr;
    }

    // Gives every loaded asset back, drops the items, then unloads what nothing refers to.
    // Stays initialised, so it can be loaded again.
    void ReleaseAll();

    // The locations Init found for a kind.
    const std::vector<Platform::AssetLocation>& Locations(Platform::AssetKind kind) const;

private:
    using AssetList = std::optional<std::vector<Platform::AssetPtr>>;

    static Platform::Routine LoadAllAssetsRoutine(Platform::Weak<AddressableAssetGroup> self);

    void DownloadResourceAsync(Platform::AssetKind kind);
    void OnAssetDownloadCompleted(Core::KEventSender sender, const AssetDownloadCompletedEventArgs& e);
    void OnAssetDownloadFailed(Core::KEventSender sender, const AssetDownloadFailedEventArgs& e);
    bool AllowGroupInitialized() const;
    void GroupInitialized();
    void SubscribeDownloads();

    void StoreLoadedList(Platform::AssetKind kind, AssetList assets);
    void CreateAssetItems(Platform::AssetKind kind, const std::vector<Platform::AssetPtr>& assets);
    std::unique_ptr<IAddressableAssetItem> CreateAssetItem(Platform::AssetKind kind,
                                                           const Platform::AssetPtr& asset);
    void OnAtlasLoaded(const std::vector<Platform::Sprite>& sprites);
    void Release(Platform::AssetKind kind);
    AssetList& ListOf(Platform::AssetKind kind);

    std::shared_ptr<const Platform::Sprite> FindAtlasSprite(const std::string& assetName) const;
    void LogAssetListMissing(Platform::AssetKind kind) const;
    void LogAssetMissing(Platform::AssetKind kind, const std::string& assetName) const;

    std::string _mainKey;
    bool _isInitialized = false;
    bool _isLoaded = false;
    bool _isLoading = false;
    AddressableAssetResourceProvider& _resourceProvider;
    std::map<Platform::AssetKind, std::vector<Platform::AssetLocation>> _resourceLocationListTypeMap;
    std::map<Platform::AssetKind, std::vector<std::unique_ptr<IAddressableAssetItem>>> _assetItemListTypeMap;
    // The very lists the store returned, handed back to it on release; none while unloaded.
    AssetList _spriteAtlasList;
    AssetList _spriteList;
    AssetList _objectTemplateList;
    AssetList _materialList;
    std::map<std::string, std::shared_ptr<const Platform::Sprite>> _spritesUnderAtlasesNameMap;
    int _initializedAssetTypeCount = 0;
    // Downloads of this group that are running, and the kinds whose download failed.
    int _downloadingAssetTypeCount = 0;
    std::vector<Platform::AssetKind> _failedAssetTypes;
    std::string _firstDownloadError;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
