#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/training/TrainingModel.h"
#include "tutorial/presentation/training/TrainingView.h"

namespace Tessaly::Swishvale::Tutorial {

class TrainingGameplayController;
struct TrainingFinishedEventArgs;

// The training screen's controller. It owns the play field's controller, starts the visit's
// introduction when shown and hides the in-play menu when training finishes. Training's logic
// reaches the live one through Instance for the geometry the screen holds.
class TrainingController : public Tessaly::Mvc::KController<TrainingModel, TrainingView> {
public:
    // The live controller (from its init to its de-init), or nullptr.
    static TrainingController* Instance() { return _instance.Get(); }

    TrainingController();
    ~TrainingController() override;

    // Nullptr before the init, after the de-init, or when the view has no play field.
    TrainingGameplayController* GameplayController() const { return _gameplayController.get(); }

    void InitializeGameplayMVC();
    void InitializeInnerMVCs() { InitializeGameplayMVC(); }
    void DeInitializeGameplayMVC();
    void DeInitializeInnerMVCs() { DeInitializeGameplayMVC(); }
    void InitControllers();
    using KController::Init;
    void Init() { InitControllers(); }

    void OnTrainingFinished(Core::KEventSender sender, const TrainingFinishedEventArgs& e);

protected:
    void OnInit() override;
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }
    void OnHide() override {}
    void OnDeInit() override;

private:
    static inline Platform::Weak<TrainingController> _instance;
    std::unique_ptr<TrainingGameplayController> _gameplayController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
