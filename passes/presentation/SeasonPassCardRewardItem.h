#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

struct SeasonPassCardRewardItemData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId{};
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    int CardCount = 0;
};

// One card of "SeasonPassCardRewardPopup": the small card picture in a frame of its rarity's
// colour and its copies ("x3", none for one). Shown, it pops in: from twice its size and
// invisible to its size (0.3 s, out-back) and opaque (0.2 s), taking taps only once opaque.
class SeasonPassCardRewardItem : public Core::Behaviours::KBehaviour<SeasonPassCardRewardItemData> {
public:
    // The item's object template, copied into the popup's reward container once per card.
    static constexpr const char* TEMPLATE_NAME = "SeasonPassCardRewardItem";
    static void RegisterTemplate();
    static constexpr float SPAWN_SCALE = 2.0f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float SCALE_SECONDS = 0.3f;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgFrame = nullptr;
        Platform::Text* TxtCount = nullptr;
        UI::Controls::KButton* BtnCard = nullptr;
        Platform::CanvasGroup* Fader = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void Init();
    void PlaySpawnAnimation();
    void KillTweens();

    SceneReferences _references;
    Platform::TweenPtr _fadeTween;
    Platform::TweenPtr _scaleTween;
};

}  // namespace Tessaly::Swishvale::Passes
