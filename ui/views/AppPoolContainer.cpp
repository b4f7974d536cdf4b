#include "ui/views/AppPoolContainer.h"

#include <utility>

#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/views/CurrencyAnimationItemPoolBehaviour.h"
#include "ui/views/CurrencyAnimationItemTemplate.h"
#include "ui/views/CurrencyAnimationItemUI.h"

namespace Tessaly::UI::Views {

Swishvale::ObjectPool::ObjectPoolData AppPoolContainer::DefaultCurrencyItemPoolData() {
    return {CurrencyAnimationItemTemplate::NAME, CURRENCY_ITEM_POOL_SIZE, CURRENCY_ITEM_POOL_EXPANDS};
}

AppPoolContainer* AppPoolContainer::Create(Platform::Scene& scene,
                                           Swishvale::ObjectPool::ObjectPoolData poolData) {
    CurrencyAnimationItemTemplate::Register();
    Platform::SceneObject* root = scene.CreateObject("AppPoolContainer");
    // The container first: on a loaded scene it keeps its object across loads at once, so
    // the pool makes its items in the scene that survives.
    auto* container = root->AddBehaviour<AppPoolContainer>();
    auto* pool = root->CreateChild("CurrencyAnimationItemPool")
                     ->AddBehaviour<CurrencyAnimationItemPoolBehaviour>(std::move(poolData));
    container->SetCurrencyAnimationItemPool(pool);
    return container;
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
    return object != nullptr ? object->Get<CurrencyAnimationItemUI>() : nullptr;
}

}  // namespace Tessaly::UI::Views
