/*
 * Builds a scene's in-play advert units from a list of surfaces and gives them their fallback
 * pictures when the scene starts. Place creates the objects and hands the units and sprite names
 * to SetUnits as two parallel lists, which OnStart later pairs by index. The units are held
 * weakly, so both readers look each one up again and pass over those that are gone.
 */
#include "services/infrastructure/ads/EmbeddedAdsUI.h"

#include <utility>

#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Adverty.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

EmbeddedAdsUI* EmbeddedAdsUI::Place(Platform::SceneObject& parent, const std::vector<Surface>& surfaces,
                                    const std::string& sortingLayer, int sortingOrder) {
    Platform::SceneObject* holder = parent.CreateChild("EmbeddedAdsUI");
    std::vector<Platform::AdvertyInPlayUnit*> units;
    std::vector<std::string> sprites;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Surface& surface = surfaces[i];
        // Names count from 1: surfaces[0] becomes "InPlayUnit1".
        Platform::SceneObject* unitObject = holder->CreateChild("InPlayUnit" + std::to_string(i + 1));
        unitObject->GetTransform().SetLocalPosition({surface.Position.x, surface.Position.y, 0.0f});
        auto* renderer = unitObject->AddBehaviour<Platform::SpriteRenderer>();
        renderer->SetSize(surface.Size);
        // An empty layer name leaves the renderer on the layer it already has; the sorting order
        // is set either way.
        if (!sortingLayer.empty()) renderer->SetSortingLayer(sortingLayer);
        renderer->SetSortingOrder(sortingOrder);
        units.push_back(unitObject->AddBehaviour<Platform::AdvertyInPlayUnit>());
        // Pushed for every surface, even when the name is empty, so that index i means the same
        // surface in both lists.
        sprites.push_back(surface.DefaultSprite);
    }
    auto* ui = holder->AddBehaviour<EmbeddedAdsUI>();
    ui->SetUnits(std::move(units), std::move(sprites));
    return ui;
}

void EmbeddedAdsUI::SetUnits(std::vector<Platform::AdvertyInPlayUnit*> inPlayUnits,
                             std::vector<std::string> defaultAdSprites) {
    _inPlayUnits.assign(inPlayUnits.begin(), inPlayUnits.end());
    _defaultAdSprites = std::move(defaultAdSprites);
}

// Dead units are left out, so an index into this result need not match an index into the sprite
// list.
std::vector<Platform::AdvertyInPlayUnit*> EmbeddedAdsUI::InPlayUnits() const {
    std::vector<Platform::AdvertyInPlayUnit*> units;
    for (const auto& unit : _inPlayUnits)
        if (Platform::AdvertyInPlayUnit* live = unit.Get()) units.push_back(live);
    return units;
}

void EmbeddedAdsUI::OnStart() {
    for (std::size_t i = 0; i < _inPlayUnits.size() && i < _defaultAdSprites.size(); ++i) {
        Platform::AdvertyInPlayUnit* unit = _inPlayUnits[i].Get();
        Platform::SpriteRenderer* renderer = unit != nullptr ? unit->Renderer() : nullptr;
        if (renderer != nullptr) renderer->SetSprite(_defaultAdSprites[i]);
    }
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
