#pragma once

#include <string>
#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "store/presentation/box/StoreMenuBoxData.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Store {

class StoreMenuProductPackBoxUI;
class StoreMenuProductPackFreeBoxUI;

// The store's box screen: the free-box card first while the free box is set up, then one card
// per box product of its list. While shown it passes the box manager's free-box answers on to
// the free-box card, and each box card, in random order, jumps once after a wait of 3 to 5 s.
// Its cards stay as they are on a refresh.
class StoreMenuScreenBoxUI final : public Core::Behaviours::KBehaviour<StoreMenuScreenBoxUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuScreenBoxUI"
    static constexpr const char* FREE_BOX_CARD = "StoreFreeBox";
    static constexpr float ATTENTION_WAIT_MIN = 3.0f;
    static constexpr float ATTENTION_WAIT_MAX = 5.0f;

    struct SceneReferences {
        // The cards' object templates.
        std::string BoxProductPrefab;
        std::string FreeBoxProductPrefab;
        Platform::SceneObject* ProductContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    StoreMenuProductPackFreeBoxUI* FreeBoxUI() const { return _freeBoxUI.Get(); }
    // The box cards, in the attention routine's order once it started.
    std::vector<StoreMenuProductPackBoxUI*> Cards() const;

    void Init();
    void DeInit();
    void ClearProducts();
    void CreateProducts();
    void InitAnimation();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void StopAttention();
    void OnFreeBoxAnswer(Core::KEventSender sender, const Core::KEventArgs& e);
    Platform::Routine PlayShakeAnimations();

    std::string _boxProductPrefab;
    std::string _freeBoxProductPrefab;
    Platform::Weak<Platform::SceneObject> _productContainer;
    Platform::Weak<StoreMenuProductPackFreeBoxUI> _freeBoxUI;
    std::vector<Platform::Weak<StoreMenuProductPackBoxUI>> _storeMenuProductPackBoxUIList;
    Platform::RoutineHandle _coroutine;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
