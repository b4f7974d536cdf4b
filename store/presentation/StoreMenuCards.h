#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/KExtensions.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"

// What the store's box and card-pack screens do alike with their cards: each card is made
// from its template under the screen's product container, named after its product id, given
// its own data record and shown; a clear hides the cards (they let go of their listeners)
// and destroys the container's children.
namespace Tessaly::Swishvale::Store::StoreMenuCards {

// A new card from `prefab` under `container` named `name`, shown with `data`; nullptr (logged
// with `owner`) when the template makes no such card.
template <typename TCard, typename TData>
TCard* Create(const std::string& owner, const std::string& prefab, Platform::SceneObject& container,
              const std::string& name, std::shared_ptr<TData> data) {
    TCard::TEMPLATE.Register();
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(prefab, &container);
    TCard* card = object != nullptr ? object->Get<TCard>() : nullptr;
    if (card == nullptr) {
        Platform::Log::Warning("[{0}] - CreateProducts: no card for \"{1}\", left out", owner, name);
        return nullptr;
    }
    object->SetName(name);
    card->SetData(std::move(data));
    card->Show();
    return card;
}

template <typename TCard>
void HideAll(const std::vector<Platform::Weak<TCard>>& cards) {
    for (const Platform::Weak<TCard>& weak : cards)
        if (TCard* card = weak.Get(); card != nullptr && card->Visible()) card->Hide();
}

// Switched off first: destruction waits for the end of the frame and the layout skips
// inactive children, so new cards take their places at once.
inline void DestroyChildren(Platform::SceneObject* container) {
    if (container == nullptr) return;
    for (const auto& child : container->Children()) child->SetActive(false);
    Tessaly::Extensions::KExtensions::Clear(container->GetTransform());
}

}  // namespace Tessaly::Swishvale::Store::StoreMenuCards
