#pragma once

#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class AdvertyInPlayUnit;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

// The in-scene advert surfaces of a scene: when the scene starts, each in-play unit's
// renderer gets the default sprite at the same position of the list, so a surface the SDK
// never fills still shows the game's own picture. Units beyond the sprite list keep what
// they have.
class EmbeddedAdsUI : public Platform::Behaviour {
public:
    // One surface of Place: its default sprite, where it stands (local to the holder) and
    // its size in world units.
    struct Surface {
        std::string DefaultSprite;
        Platform::Vec2 Position;
        Platform::Vec2 Size{1.0f, 1.0f};
    };

    // Puts an "EmbeddedAdsUI" object under `parent` with one in-play unit (a child object
    // with a sprite renderer, on `sortingLayer` at `sortingOrder`) per surface, in order.
    static EmbeddedAdsUI* Place(Platform::SceneObject& parent, const std::vector<Surface>& surfaces,
                                const std::string& sortingLayer = {}, int sortingOrder = 0);

    // Scene data, set before the scene starts.
    void SetUnits(std::vector<Platform::AdvertyInPlayUnit*> inPlayUnits,
                  std::vector<std::string> defaultAdSprites);
    // The units still alive, in order.
    std::vector<Platform::AdvertyInPlayUnit*> InPlayUnits() const;

protected:
    void OnStart() override;

private:
    // A unit destroyed before the start is skipped.
    std::vector<Platform::Weak<Platform::AdvertyInPlayUnit>> _inPlayUnits;
    std::vector<std::string> _defaultAdSprites;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
