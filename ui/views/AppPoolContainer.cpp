/*
 * Builds the container of the shared pools and hands out flying currency items from it. Build
 * registers the item's template, places the container and its pool, and links the two.
 * GetCurrencyAnimationItem then asks the pool for an object and returns that object's item
 * component. The container refers to its pool weakly, so a destroyed pool reads the same as one
 * that was never set.
 */
#include "ui/views/AppPoolContainer.h"

#include <utility>

#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/views/CurrencyAnimationItemPoolBehaviour.h"
#include "ui/views/CurrencyAnimationItemTemplate.h"
#include "ui/views/CurrencyAnimationItemUI.h"

namespace Tessaly::UI::Views {

Swishvale::ObjectPool::ObjectPoolData AppPoolContainer::DefaultCurrencyItemPoolData() {
    return {CurrencyAnimationItemTemplate::NAME, CURRENCY_ITEM_POOL_SIZE, CURRENCY_ITEM_POOL_EXPANDS};
}

const Mvc::KViewTemplate AppPoolContainer::TEMPLATE{
    "AppPoolContainer", [](Platform::SceneObject& root) { Build(root, DefaultCurrencyItemPoolData()); }};

void AppPoolContainer::Build(Platform::SceneObject& root, Swishvale::ObjectPool::ObjectPoolData poolData) {
    // The default pool settings refer to the template by its NAME, so that name has to be
    // registered before the pool makes its first items.
    CurrencyAnimationItemTemplate::Register();
    // The container first: on a loaded scene it keeps its object across loads as soon as it
    // is placed, before the pool below it makes its items, so they are made in the scene
    // that survives.
    auto* container = root.AddBehaviour<AppPoolContainer>();
    auto* pool = root.CreateChild("CurrencyAnimationItemPool")
                     ->AddBehaviour<CurrencyAnimationItemPoolBehaviour>(std::move(poolData));
    // Until this link is set, GetCurrencyAnimationItem logs an error and returns nullptr.
    container->SetCurrencyAnimationItemPool(pool);
}

CurrencyAnimationItemPoolBehaviour* AppPoolContainer::CurrencyAnimationItemPool() const {
    return currencyAnimationItemPool.Get();
}

void AppPoolContainer::SetCurrencyAnimationItemPool(CurrencyAnimationItemPoolBehaviour* pool) {
    currencyAnimationItemPool = pool;
}

void AppPoolContainer::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads);
}

CurrencyAnimationItemUI* AppPoolContainer::GetCurrencyAnimationItem() {
    CurrencyAnimationItemPoolBehaviour* pool = currencyAnimationItemPool.Get();
    if (pool == nullptr) {
        Platform::Log::Error("[AppPoolContainer] - GetCurrencyAnimationItem: no currency item pool");
        return nullptr;
    }
    Platform::SceneObject* object = pool->GetObject();
    // An object that lacks the item component also gives nullptr, so one null check by the caller
    // covers a missing pool, an empty hand-out and a wrong template.
    return object != nullptr ? object->Get<CurrencyAnimationItemUI>() : nullptr;
}

}  // namespace Tessaly::UI::Views
