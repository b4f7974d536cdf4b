#pragma once

#include <memory>
#include <string>

#include "platform/assets/Material.h"
#include "platform/assets/ObjectTemplateAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

// The resource service's fetching helpers and its resource packs. Mind the argument order
// of the fetching helpers: the asset name comes first, then the group key.
class ResourceServiceExtensions {
public:
    ResourceServiceExtensions() = delete;

    static std::shared_ptr<const Platform::Sprite> GetSprite(const ResourceService& service,
                                                             const std::string& assetName,
                                                             const std::string& mainKey);
    static std::shared_ptr<const Platform::ObjectTemplateAsset> GetObjectTemplate(
        const ResourceService& service, const std::string& assetName, const std::string& mainKey);
    static std::shared_ptr<const Platform::Material> GetMaterial(const ResourceService& service,
                                                                 const std::string& assetName,
                                                                 const std::string& mainKey);

    // Instantiates the group's object template at the world origin, with no rotation, and
    // returns the instance's TAsset. nullptr, with a line, when the template is missing or
    // has no builder, or the instance has no TAsset (the instance is then destroyed again,
    // since nothing could reach it).
    template <typename TAsset>
    static TAsset* InstantiateObjectTemplate(const ResourceService& service, const std::string& assetName,
                                             const std::string& mainKey) {
        return ComponentOf<TAsset>(Instantiate(service, assetName, mainKey, nullptr), assetName, mainKey);
    }
    // The same, as the last child of `parent`, with the template's own local placement.
    template <typename TAsset>
    static TAsset* InstantiateObjectTemplate(const ResourceService& service, const std::string& assetName,
                                             const std::string& mainKey, Platform::Transform& parent) {
        return ComponentOf<TAsset>(Instantiate(service, assetName, mainKey, &parent), assetName, mainKey);
    }

    // Loads the groups the scene needs, one after another: "02-Tutorial" Tutorial,
    // "03-Lobby" Lobby, "04-Game" Game and then the court group of `courtId` ("1" .. "7"),
    // "05-Training" Training, any other scene nothing. Groups already loaded are skipped.
    static Platform::Routine LoadResourcePack(ResourceService& service, std::string activeScene,
                                              std::string courtId);
    // Releases, each on its own test and when loaded: Tutorial unless the scene is
    // "02-Tutorial", Lobby unless "03-Lobby", Game unless "04-Game", every court group but
    // the one of `courtId` (whatever the scene), Training unless "05-Training". The two
    // common groups are never released here.
    static void ReleaseAllResourcePacksExcept(ResourceService& service, const std::string& activeScene,
                                              const std::string& courtId);

private:
    static Platform::Routine LoadResourcePackRoutine(Platform::Weak<ResourceService> service,
                                                     std::string activeScene, std::string courtId);
    static Platform::SceneObject* Instantiate(const ResourceService& service, const std::string& assetName,
                                              const std::string& mainKey, Platform::Transform* parent);

    template <typename TAsset>
    static TAsset* ComponentOf(Platform::SceneObject* instance, const std::string& assetName,
                               const std::string& mainKey) {
        if (!instance) return nullptr;
        if (TAsset* component = instance->Get<TAsset>()) return component;
        Platform::Log::Error(
            "ResourceServiceExtensions: InstantiateObjectTemplate: The instance has no component of that "
            "type! "
            "(AssetName: {0}) (MainKey: {1})",
            assetName, mainKey);
        Platform::SceneObject::Destroy(instance);
        return nullptr;
    }
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
