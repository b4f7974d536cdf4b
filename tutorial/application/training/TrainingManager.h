#pragma once

#include <memory>

#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallModule;
class TrainingGameplayModule;

// `Training` of the training scene's container: it owns the ball cycle's two modules and walks
// them, Gameplay then Ball. The modules are registered as the manager begins: the ball module
// makes its timer as it begins, and the gameplay module listens to that timer.
class TrainingManager : public Core::Managers::KManager {
public:
    TrainingManager();
    ~TrainingManager() override;

    TrainingGameplayModule* Gameplay() const { return _gameplay.get(); }
    TrainingBallModule* Ball() const { return _ball.get(); }

    void CreateModules();
    void BuildModules();
    void BeginModules();
    void RegisterModules();
    void ReBeginModules();
    void UnRegisterModules();
    void EndModules();

protected:
    void OnBuild() override { CreateModules(); }
    void OnBegin() override;
    void OnReBegin() override { ReBeginModules(); }
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    std::unique_ptr<TrainingGameplayModule> _gameplay;
    std::unique_ptr<TrainingBallModule> _ball;
};

}  // namespace Tessaly::Swishvale::Tutorial
