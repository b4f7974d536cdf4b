#pragma once

#include <string>

#include "passes/application/data/TaskConfigData.h"
#include "platform/core/Color.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

// The scene objects a mission row and the big mission share (one layout for both), and the
// state display both run.
struct MissionViewParts {
    static constexpr const char* BTN_CLAIM = "Btn_Claim";
    // The info area's right anchor beside the claim button, and once claimed.
    static constexpr Platform::Vec2 INFO_ANCHOR_CLAIMABLE{0.83f, 1.0f};
    static constexpr Platform::Vec2 INFO_ANCHOR_CLAIMED{1.0f, 1.0f};
    static constexpr float INFO_SECONDS = 1.0f;
    static constexpr float BUTTON_SECONDS = 0.8f;
    static constexpr Platform::Color FRAME = Platform::Color::FromBytes(0x00, 0x00, 0x00);
    static constexpr Platform::Color FRAME_BACKGROUND = Platform::Color::FromBytes(0x9D, 0x9E, 0x9C);
    static constexpr Platform::Color FRAME_CLAIMABLE = Platform::Color::FromBytes(0x00, 0xFD, 0x00);
    static constexpr Platform::Color FRAME_BACKGROUND_CLAIMABLE =
        Platform::Color::FromBytes(0x3C, 0xBE, 0x3C);

    struct SceneReferences {
        Platform::Text* TxtTask = nullptr;
        Platform::Text* TxtProgress = nullptr;
        Platform::Text* TxtCoinAmount = nullptr;
        Platform::Text* TxtGemAmount = nullptr;
        Platform::RectTransform* InfoContainer = nullptr;
        Platform::SceneObject* ButtonContainer = nullptr;
        Platform::SceneObject* ClaimedContainer = nullptr;
        Platform::SceneObject* GemContainer = nullptr;
        Platform::SceneObject* CoinContainer = nullptr;
        Platform::SceneObject* BoxContainer = nullptr;
        Platform::Image* ImgFrame = nullptr;
        Platform::Image* ImgFrameBackground = nullptr;
        Platform::Image* ImgBox = nullptr;
        UI::Controls::KButton* BtnClaim = nullptr;
        Platform::Slider* Slider = nullptr;
    };

    // Hides the box, coin and gem containers.
    static void HideRewards(const SceneReferences& r);
    // The small box picture of `boxId` (without "_default") in the box container.
    static void ShowBox(const SceneReferences& r, const std::string& boxId);
    static void ShowGems(const SceneReferences& r, int amount);
    static void ShowCoins(const SceneReferences& r, int amount);
    // The slider from 0 to `required` at `current`, and "current/required".
    static void ShowProgress(const SceneReferences& r, int current, int required);
    // The frame colours and containers of `state`; Claimable pops the button in while the
    // info area narrows, Claimed widens it and shows the claimed mark. `tweens` holds the
    // state's tweens, killed when the state is shown again.
    static void ShowState(const SceneReferences& r, Data::TaskState state, Platform::TweenPtr (&tweens)[2]);
    static void KillTweens(Platform::TweenPtr (&tweens)[2]);
};

}  // namespace Tessaly::Swishvale::Passes
