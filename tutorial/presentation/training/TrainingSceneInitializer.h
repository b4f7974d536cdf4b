#pragma once

#include <memory>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::App {
struct AppSceneChangedEventArgs;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingController;

// Sets the training scene up and takes it down. On creation it launches the scene's managers,
// makes the training screen, marks the app as training and starts the animations' listening;
// on the scene's first frame it shows itself, which shows the screen (the screen starts the
// introduction), uncovers the scene, keeps only this scene's asset packs and starts court
// "1"'s music. Once the next scene is active it ends the managers and lets the screen go.
class TrainingSceneInitializer : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "TrainingSceneInitializer";
    // The court id that keeps no court's assets.
    static constexpr const char* NO_COURT = "-1";

    TrainingSceneInitializer();
    ~TrainingSceneInitializer() override;

    TrainingController* Controller() const { return _trainingController.get(); }
    void OnAppStateChanged(Core::KEventSender sender, const App::AppSceneChangedEventArgs& e);
    void DeInitMVCs();

protected:
    void OnCreate() override;
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void InitMVCs();

    std::unique_ptr<TrainingController> _trainingController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
