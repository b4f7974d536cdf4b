#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetLocation.h"
#include "platform/assets/Material.h"
#include "platform/assets/ObjectTemplateAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"

namespace Tessaly::Platform {

// One loaded asset: its location and its content, which is one of the four kinds. The store
// hands assets out as shared pointers to const, so one loaded asset is shared by every load
// that asked for it, and a pointer kept past a release or an unload stays valid; it just no
// longer counts as a reference (AssetStore::Release).
class Asset {
public:
    // In the order of AssetKind, so the index of the alternative is the kind.
    using Content = std::variant<SpriteAtlas, Sprite, ObjectTemplateAsset, Material>;

    Asset(AssetLocation location, Content content)
        : _location(std::move(location)), _content(std::move(content)) {}

    const AssetLocation& Location() const { return _location; }
    const std::string& Name() const { return _location.name; }
    AssetKind Kind() const { return static_cast<AssetKind>(_content.index()); }
    const Content& GetContent() const { return _content; }

    // The content as T, or nullptr when the asset is of another kind.
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&_content);
    }
    const SpriteAtlas* AsSpriteAtlas() const { return As<SpriteAtlas>(); }
    const Sprite* AsSprite() const { return As<Sprite>(); }
    const ObjectTemplateAsset* AsObjectTemplate() const { return As<ObjectTemplateAsset>(); }
    const Material* AsMaterial() const { return As<Material>(); }

private:
    AssetLocation _location;
    Content _content;
};

using AssetPtr = std::shared_ptr<const Asset>;

}  // namespace Tessaly::Platform
