#pragma once

namespace Tessaly::Platform {

// The game ships no art: a sprite is drawn as a coloured placeholder of this shape (balls
// are circles, everything else a rectangle).
enum class SpriteShape { Rect, Circle };

}  // namespace Tessaly::Platform
