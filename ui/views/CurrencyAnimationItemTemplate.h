#pragma once

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Views {

// The object template of one flying currency item, registered with the platform's object
// templates under NAME:
//
//   CurrencyAnimationItem(Clone)   RectTransform, AnimationPlayer, AnimViewController,
//   |                              CurrencyAnimationItemUI
//   +- Image                       the moving image, hidden until the flip clip starts
//   |  +- Coin, Gem                the two faces; each clip shows its own
//   +- PathParent                  plain transforms, in path order:
//      +- StartPos, CurvePos, EndPos
//
// The clips "CoinsMovementAnimation" and "GemsMovementAnimation" call "OnAnimationStart" at
// 0 and "OnAnimationEnd" at CLIP_LENGTH, a little after the 1 s move has arrived, so the
// item hides only once it has landed. The player's default state is an empty idle clip, so
// showing the item plays nothing until a clip is asked for.
class CurrencyAnimationItemTemplate {
public:
    CurrencyAnimationItemTemplate() = delete;

    static constexpr const char* NAME = "Views/CurrencyAnimationItem";
    static constexpr const char* IDLE_STATE = "CurrencyIdleAnimation";
    static constexpr float CLIP_LENGTH = 1.2f;

    // Registers (or re-registers) the builder under NAME.
    static void Register();
    // Builds the item's subtree on `root`.
    static void Build(Platform::SceneObject& root);
};

}  // namespace Tessaly::UI::Views
