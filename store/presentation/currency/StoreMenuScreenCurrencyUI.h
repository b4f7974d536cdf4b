#pragma once

#include <string>
#include <vector>

#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/routines/Routine.h"
#include "store/presentation/currency/StoreMenuProductPackData.h"
#include "store/presentation/currency/StoreMenuScreenData.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Store {

class StoreMenuProductPackGemUI;
class StoreMenuProductPackGoldUI;

// The gem screen and the gold screen of the store: one pack card per product of the list
// they are shown with, made from the card template under the product container, rebuilt on
// every show and refresh, and a light sweep over each card, in random order, after a random
// wait of 2 to 7 s before each. `TKind` is GemScreenKind or GoldScreenKind.
template <typename TKind>
class StoreMenuScreenCurrencyUI : public Core::Behaviours::KBehaviour<typename TKind::Data> {
public:
    using Card = typename TKind::Card;

    // Seconds before each card's light sweep.
    static constexpr float ATTENTION_WAIT_MIN = 2.0f;
    static constexpr float ATTENTION_WAIT_MAX = 7.0f;

    struct SceneReferences {
        // The card's object template.
        std::string ProductPrefab;
        Platform::SceneObject* ProductContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The cards, in the order they were made (the attention routine shuffles this list).
    std::vector<Card*> Cards() const;

    void Init();
    void DeInit();
    void ClearProducts();
    void CreateProducts();
    void InitAnimation();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override;
    void OnHide() override { DeInit(); }
    // The gem screen's title and no-ads badge; the gold screen has neither.
    virtual void InitTextAndImage() {}

private:
    void StopAttention();
    Platform::Routine PlayLightSweepAnimations();

    std::string _productPrefab;
    Platform::Weak<Platform::SceneObject> _productContainer;
    std::vector<Platform::Weak<Card>> _cards;
    Platform::RoutineHandle _coroutine;
};

struct GemScreenKind {
    using Data = StoreMenuScreenGemUIData;
    using Card = StoreMenuProductPackGemUI;
    using CardData = StoreMenuProductPackGemUIData;
};

struct GoldScreenKind {
    using Data = StoreMenuScreenGoldUIData;
    using Card = StoreMenuProductPackGoldUI;
    using CardData = StoreMenuProductPackGoldUIData;
};

extern template class StoreMenuScreenCurrencyUI<GemScreenKind>;
extern template class StoreMenuScreenCurrencyUI<GoldScreenKind>;

}  // namespace Tessaly::Swishvale::Store
