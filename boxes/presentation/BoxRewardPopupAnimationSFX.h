#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Lobby {

// The sounds of the box animation, played when its clips' events call these hooks (the
// popup's template binds them to the box's animation player by the same names).
class BoxRewardPopupAnimationSFX : public Platform::Behaviour {
public:
    static constexpr const char* BOX_CASE_OPENING_CLIP = "LobbyBoxRewardAnimBoxCaseOpening_SfxAudioData";
    static constexpr const char* BOX_DROP_CLIP = "LobbyBoxRewardAnimBoxDrop_SfxAudioData";
    static constexpr const char* CARD_ARRIVE_CLIP = "LobbyBoxRewardAnimCardArrive_SfxAudioData";
    static constexpr const char* WHOLE_CARDS_CLIP = "LobbyBoxRewardAnimWholeCards_SfxAudioData";

    void PlayBoxCaseOpeningSFX();
    void PlayBoxDropingSFX();
    void PlayCardArrivingSFX();
    void PlayWholeCardShowSFX();

    // Registers the box's three hooks on `animator` under their own names.
    void BindHooks(Platform::AnimationPlayer& animator);

    // Plays `clip` at once through the audio service (one line when there is none).
    static void PlayClip(const char* owner, const char* step, const char* clip);
};

}  // namespace Tessaly::Swishvale::Lobby
