#pragma once

#include <cstdint>

#include "framework/core/KViewTemplate.h"
#include "framework/core/ObjectPoolData.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Views {

class CurrencyAnimationItemPoolBehaviour;
class CurrencyAnimationItemUI;

// The app-wide pools, reached through Instance; today the one of flying currency items.
// It survives scene loads; a later copy destroys its own object and the first stays the
// instance.
class AppPoolContainer : public Platform::Behaviour {
public:
    // Items made up front, and the pool may grow past them.
    static constexpr std::int32_t CURRENCY_ITEM_POOL_SIZE = 20;
    static constexpr bool CURRENCY_ITEM_POOL_EXPANDS = true;

    // The live container, or nullptr.
    static AppPoolContainer* Instance() { return _instance.Get(); }

    // The pool settings the init scene places: the flying item's template, 20 items, growing.
    static Swishvale::ObjectPool::ObjectPoolData DefaultCurrencyItemPoolData();
    // "AppPoolContainer" with the default pool: Build with DefaultCurrencyItemPoolData.
    static const Mvc::KViewTemplate TEMPLATE;
    // Builds the container on `root` with its pool on the child "CurrencyAnimationItemPool",
    // and registers the item's template; the pool fills when the placed object is created.
    static void Build(Platform::SceneObject& root, Swishvale::ObjectPool::ObjectPoolData poolData);

    // The pool's next free item (the pool's GetObject); nullptr when it hands out none.
    CurrencyAnimationItemUI* GetCurrencyAnimationItem();
    CurrencyAnimationItemPoolBehaviour* CurrencyAnimationItemPool() const;

    // --- scene reference, set by the scene builder ---
    void SetCurrencyAnimationItemPool(CurrencyAnimationItemPoolBehaviour* pool);

protected:
    void OnCreate() override;

private:
    static inline Platform::Weak<AppPoolContainer> _instance;

    Platform::Weak<CurrencyAnimationItemPoolBehaviour> currencyAnimationItemPool;
};

}  // namespace Tessaly::UI::Views
