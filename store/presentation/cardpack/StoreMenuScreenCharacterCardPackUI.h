#pragma once

#include <string>
#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "store/presentation/cardpack/StoreMenuCharacterCardPackData.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Application::Managers {
struct OpenCardPackSucceededEventArgs;
}

namespace Tessaly::Swishvale::Store {

class StoreMenuProductCharacterCardPackUI;

// The store's character card-pack screen: one card per pack of its list whose configuration
// is enabled, each shaking once, in random order, after a wait of 2 to 4 s. While shown, a
// pack that opens brings its "CharacterCardPackPopup". Its cards stay as they are on a refresh.
class StoreMenuScreenCharacterCardPackUI final
    : public Core::Behaviours::KBehaviour<StoreMenuScreenCharacterCardPackUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuScreenCharacterCardPackUI"
    static constexpr float ATTENTION_WAIT_MIN = 2.0f;
    static constexpr float ATTENTION_WAIT_MAX = 4.0f;

    struct SceneReferences {
        std::string ProductCharacterCardPackPrefab;
        Platform::SceneObject* ProductContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // A configuration that exists and is switched on.
    static bool AllowCreateCardPack(const Data::CharacterCardPackConfigData* config);

    std::vector<StoreMenuProductCharacterCardPackUI*> Cards() const;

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
    void OnOpenCardPackSucceeded(Core::KEventSender sender,
                                 const Application::Managers::OpenCardPackSucceededEventArgs& e);
    Platform::Routine PlayShakeAnimations();

    std::string _productCharacterCardPackPrefab;
    Platform::Weak<Platform::SceneObject> _productContainer;
    std::vector<Platform::Weak<StoreMenuProductCharacterCardPackUI>> _productCharacterCardPackUIList;
    Platform::RoutineHandle _coroutine;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
