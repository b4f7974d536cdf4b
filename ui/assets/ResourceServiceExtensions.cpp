/*
 * Adds shorthands over the resource service: typed asset look-ups, scene objects made from
 * templates, and the loading and releasing of the groups a scene needs. The look-ups swap the
 * arguments on the way, since GetAsset takes the group key first. The two pack methods work from
 * the same scene names and court texts, so one pair of arguments can both load a scene's pack and
 * release the others. Neither of them touches the common groups.
 */
#include "ui/assets/ResourceServiceExtensions.h"

#include <utility>

#include "ui/assets/MainKey.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

namespace {

// The scenes that have a resource pack.
constexpr const char* TUTORIAL_SCENE = "02-Tutorial";
constexpr const char* LOBBY_SCENE = "03-Lobby";
constexpr const char* GAME_SCENE = "04-Game";
constexpr const char* TRAINING_SCENE = "05-Training";

// Ordered by court number, because the pack methods take court n from index n - 1: court "3" is
// entry 2. A reordered list would load the wrong court.
constexpr const char* COURT_KEYS[] = {MainKey::Game_Court_1, MainKey::Game_Court_2, MainKey::Game_Court_3,
                                      MainKey::Game_Court_4, MainKey::Game_Court_5, MainKey::Game_Court_6,
                                      MainKey::Game_Court_7};

}  // namespace

std::shared_ptr<const Platform::Sprite> ResourceServiceExtensions::GetSprite(const ResourceService& service,
                                                                             const std::string& assetName,
                                                                             const std::string& mainKey) {
    return service.GetAsset<Platform::Sprite>(mainKey, assetName);
}

std::shared_ptr<const Platform::ObjectTemplateAsset> ResourceServiceExtensions::GetObjectTemplate(
    const ResourceService& service, const std::string& assetName, const std::string& mainKey) {
    return service.GetAsset<Platform::ObjectTemplateAsset>(mainKey, assetName);
}

std::shared_ptr<const Platform::Material> ResourceServiceExtensions::GetMaterial(
    const ResourceService& service, const std::string& assetName, const std::string& mainKey) {
    return service.GetAsset<Platform::Material>(mainKey, assetName);
}

Platform::SceneObject* ResourceServiceExtensions::Instantiate(const ResourceService& service,
                                                              const std::string& assetName,
                                                              const std::string& mainKey,
                                                              Platform::Transform* parent) {
    std::shared_ptr<const Platform::ObjectTemplateAsset> objectTemplate =
        GetObjectTemplate(service, assetName, mainKey);
    // The look-up has already failed here; this line adds that it was an instantiation that needed
    // the template.
    if (!objectTemplate) {
        Platform::Log::Error(
            "ResourceServiceExtensions: InstantiateObjectTemplate: ObjectTemplate is NULL! (AssetName: {0}) "
            "(MainKey: {1})",
            assetName, mainKey);
        return nullptr;
    }
    // The template is instantiated by its name and not through the asset pointer, so a builder has
    // to be registered under that same name.
    if (parent) return Platform::ObjectTemplates::Instantiate(objectTemplate->name, &parent->Owner());
    return Platform::ObjectTemplates::Instantiate(objectTemplate->name);
}

Platform::Routine ResourceServiceExtensions::LoadResourcePack(ResourceService& service,
                                                              std::string activeScene, std::string courtId) {
    // The strings are moved into the routine, which owns them across its waits, and the service is
    // held weakly for the same reason.
    return LoadResourcePackRoutine(Platform::Weak(&service), std::move(activeScene), std::move(courtId));
}

Platform::Routine ResourceServiceExtensions::LoadResourcePackRoutine(Platform::Weak<ResourceService> service,
                                                                     std::string activeScene,
                                                                     std::string courtId) {
    // The handle is tested before each load, because the service may go away during an earlier
    // wait; the remaining loads are then skipped.
    if (activeScene == TUTORIAL_SCENE && service) co_await service->LoadGroup(MainKey::Tutorial);
    if (activeScene == LOBBY_SCENE && service) co_await service->LoadGroup(MainKey::Lobby);
    if (activeScene == GAME_SCENE && service) {
        // Game comes first, then at most one court. The ids are compared as text: "3" matches n =
        // 3 and loads Court_3, while "-1" or "03" matches nothing and leaves just Game.
        co_await service->LoadGroup(MainKey::Game);
        for (int n = 1; n <= 7; ++n)
            if (courtId == std::to_string(n) && service) co_await service->LoadGroup(COURT_KEYS[n - 1]);
    }
    if (activeScene == TRAINING_SCENE && service) co_await service->LoadGroup(MainKey::Training);
}

void ResourceServiceExtensions::ReleaseAllResourcePacksExcept(ResourceService& service,
                                                              const std::string& activeScene,
                                                              const std::string& courtId) {
    Addressables::AddressableAssetAdapter* adapter = service.Adapter();
    if (!adapter) {
        Platform::Log::Info(
            "ResourceServiceExtensions: ReleaseAllResourcePacksExcept: Adapter is NULL! The service has not "
            "begun.");
        return;
    }
    // The test for a loaded group lets this run over the whole list without knowing which groups
    // an earlier scene used.
    auto release = [adapter](const std::string& key, bool keep) {
        if (!keep && adapter->IsGroupLoaded(key)) adapter->ReleaseGroup(key);
    };
    release(MainKey::Tutorial, activeScene == TUTORIAL_SCENE);
    release(MainKey::Lobby, activeScene == LOBBY_SCENE);
    release(MainKey::Game, activeScene == GAME_SCENE);
    // The scene plays no part in this test: with court "2" in the lobby, Court_2 stays if it is
    // loaded, and with "-1" every loaded court group goes.
    for (int n = 1; n <= 7; ++n) release(COURT_KEYS[n - 1], courtId == std::to_string(n));
    release(MainKey::Training, activeScene == TRAINING_SCENE);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
