#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Tessaly::Platform {

// The four kinds of asset a group holds, in the one order every per-kind loop walks.
enum class AssetKind { SpriteAtlas = 0, Sprite = 1, ObjectTemplate = 2, Material = 3 };

inline constexpr std::array<AssetKind, 4> ASSET_KINDS{AssetKind::SpriteAtlas, AssetKind::Sprite,
                                                      AssetKind::ObjectTemplate, AssetKind::Material};

// "SpriteAtlas", "Sprite", "ObjectTemplate", "Material": the name in log lines, cache paths and
// the remote source manifests.
constexpr std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::SpriteAtlas:
            return "SpriteAtlas";
        case AssetKind::Sprite:
            return "Sprite";
        case AssetKind::ObjectTemplate:
            return "ObjectTemplate";
        case AssetKind::Material:
            return "Material";
    }
    return "";
}

// The member of a catalogue group that lists the kind: "spriteAtlases", "sprites", ...
constexpr std::string_view AssetKindCatalogueMember(AssetKind kind) {
    switch (kind) {
        case AssetKind::SpriteAtlas:
            return "spriteAtlases";
        case AssetKind::Sprite:
            return "sprites";
        case AssetKind::ObjectTemplate:
            return "objectTemplates";
        case AssetKind::Material:
            return "materials";
    }
    return "";
}

inline std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (AssetKind kind : ASSET_KINDS)
        if (AssetKindName(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace Tessaly::Platform
