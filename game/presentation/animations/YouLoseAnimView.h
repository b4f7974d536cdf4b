#pragma once

#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {

// The lose banner. Its clip blinks the bird at a moment of its own, through the clip event
// "PlayYouLoseSfx".
class YouLoseAnimView : public UI::Views::AnimViewController {
public:
    static constexpr const char* PLAY_YOU_LOSE_SFX_EVENT = "PlayYouLoseSfx";
    static constexpr const char* BIRD_BLINK_CLIP = "GameBirdBlink_SfxAudioData";

    void PlayYouLoseSfx();

    // The banner's player: the end events as for any animation view, and the sound event.
    void SetSceneReferences(Platform::AnimationPlayer* animator);

protected:
    // The base binds its end events afresh on creation, which a placed template runs after
    // its builder: the sound event is bound again with them.
    void OnCreate() override;

private:
    void BindSfxHook();
};

}  // namespace Tessaly::Swishvale::Game
