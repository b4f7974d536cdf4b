/*
 * Carries the manager's lifecycle calls over to its two modules, gameplay first and ball second in
 * every walk. OnBegin builds, begins and registers them, OnEnd unregisters and ends them.
 * CreateModules has to run before, since the walks skip a module that is null.
 */
#include "tutorial/application/training/TrainingManager.h"

#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingGameplayModule.h"

namespace Tessaly::Swishvale::Tutorial {

// Defined here, where both module types are complete, because unique_ptr needs the full type to
// delete a module.
TrainingManager::TrainingManager() = default;
TrainingManager::~TrainingManager() = default;

void TrainingManager::CreateModules() {
    _gameplay = std::make_unique<TrainingGameplayModule>();
    _ball = std::make_unique<TrainingBallModule>();
}

void TrainingManager::OnBegin() {
    // Each phase finishes for both modules before the next starts, so the gameplay module, though
    // walked first, registers after the ball module has begun.
    BuildModules();
    BeginModules();
    RegisterModules();
}

void TrainingManager::OnEnd() {
    UnRegisterModules();
    EndModules();
}

void TrainingManager::BuildModules() {
    if (_gameplay) _gameplay->Build();
    if (_ball) _ball->Build();
}

void TrainingManager::BeginModules() {
    if (_gameplay) _gameplay->Begin();
    if (_ball) _ball->Begin();
}

void TrainingManager::RegisterModules() {
    if (_gameplay) _gameplay->Register();
    if (_ball) _ball->Register();
}

void TrainingManager::ReBeginModules() {
    if (_gameplay) _gameplay->ReBegin();
    if (_ball) _ball->ReBegin();
}

void TrainingManager::UnRegisterModules() {
    if (_gameplay) _gameplay->UnRegister();
    if (_ball) _ball->UnRegister();
}

void TrainingManager::EndModules() {
    if (_gameplay) _gameplay->End();
    if (_ball) _ball->End();
}

}  // namespace Tessaly::Swishvale::Tutorial
