#pragma once

#include <memory>

#include "framework/core/KBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Tutorial {

class TutorialController;

// Sets the tutorial scene up and takes it down. On creation it launches the scene's managers
// and makes the scene screen; on the scene's first frame it shows itself, which shows the
// screen (the screen starts the steps), uncovers the scene, keeps only this scene's asset
// packs and starts the court ambience. When the transition overlay has covered the screen on
// the way to the lobby, it ends the managers and lets the screen go.
class TutorialSceneInitializer : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "TutorialSceneInitializer";
    static constexpr const char* MUSIC_CLIP = "GameAmbienceCourt1_MusicAudioData";
    // The court id that keeps no court's assets.
    static constexpr const char* NO_COURT = "-1";

    TutorialSceneInitializer();
    ~TutorialSceneInitializer() override;

    // The screen is covered: the scene's end.
    void OnTransitionComplete();

protected:
    void OnCreate() override;
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void InitMVCs();
    void AddAnimationEvents();

    std::unique_ptr<TutorialController> _tutorialController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
