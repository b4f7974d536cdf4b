#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"

namespace Tessaly::Platform {

// A texture of many sprites. Like the engines the game was written for, an atlas never hands
// out its own sprites: every sprite it gives is a fresh copy named "<name>(Clone)", and the
// caller strips the suffix to file the copies by name.
class SpriteAtlas {
public:
    static constexpr std::string_view CLONE_SUFFIX = "(Clone)";

    SpriteAtlas() = default;
    SpriteAtlas(std::string name, std::vector<Sprite> sprites);

    const std::string& Name() const { return _name; }
    std::size_t SpriteCount() const { return _sprites.size(); }
    // The names of the sprites it holds (without the suffix), in the atlas's order.
    std::vector<std::string> SpriteNames() const;

    // Copies of every sprite, in the atlas's order, each named "<name>(Clone)".
    std::vector<Sprite> GetSprites() const;
    // A copy of the sprite of this name (given without the suffix), named "<name>(Clone)";
    // nothing when the atlas does not hold it.
    std::optional<Sprite> GetSprite(std::string_view name) const;

private:
    std::string _name;
    std::vector<Sprite> _sprites;
};

}  // namespace Tessaly::Platform
