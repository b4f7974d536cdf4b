/*
 * Keeps a named list of sprites and answers queries by scanning it in order; sprites leave only
 * through Clone, while plain name queries stay unsuffixed.
 */
#include "platform/assets/SpriteAtlas.h"

namespace Tessaly::Platform {
namespace {

Sprite Clone(const Sprite& sprite) {
    Sprite copy = sprite;
    copy.name += SpriteAtlas::CLONE_SUFFIX;
    return copy;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::vector<Sprite> sprites)
    : _name(std::move(name)), _sprites(std::move(sprites)) {}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const Sprite& sprite : _sprites) names.push_back(sprite.name);
    return names;
}

std::vector<Sprite> SpriteAtlas::GetSprites() const {
    std::vector<Sprite> copies;
    copies.reserve(_sprites.size());
    for (const Sprite& sprite : _sprites) copies.push_back(Clone(sprite));
    return copies;
}

// Stored names are compared exactly, so with duplicates the first in the list wins, and asking for
// "coin(Clone)" does not find a sprite stored as "coin".
std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Sprite& sprite : _sprites)
        if (sprite.name == name) return Clone(sprite);
    return std::nullopt;
}

}  // namespace Tessaly::Platform
