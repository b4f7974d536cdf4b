/*
 * Runs the training scene's managers through their phases and resolves slots to them. Init makes
 * the two owned managers and builds all of them, Launch begins and registers them, and DeInit
 * takes Launch back. Each phase walks a list that Managers puts together anew, so it meets just
 * the managers that exist at that moment. The slot functions at the end start from the scene's
 * container instance and answer null when there is none.
 */
#include "tutorial/application/training/TrainingManagerContainer.h"

#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "game/application/input/InputManager.h"
#include "platform/routines/Routine.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingGameplayModule.h"
#include "tutorial/application/training/TrainingManager.h"
#include "tutorial/application/training/TrainingStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

TrainingManagerContainer::TrainingManagerContainer() = default;
TrainingManagerContainer::~TrainingManagerContainer() = default;

void TrainingManagerContainer::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void TrainingManagerContainer::SetSceneReferences(Game::InputManager* input) {
    _input = Platform::Weak<Game::InputManager>(input);
}

// The input manager is held weakly and drops out of the list once it is gone; the walk is then
// State, Training. The two owned managers join once CreateManagers has run.
std::vector<Core::Managers::IKManager*> TrainingManagerContainer::Managers() const {
    std::vector<Core::Managers::IKManager*> managers;
    if (Game::InputManager* input = _input.Get()) managers.push_back(input);
    if (_state) managers.push_back(_state.get());
    if (_training) managers.push_back(_training.get());
    return managers;
}

void TrainingManagerContainer::Init() {
    _isAllManagersReady = false;
    CreateManagers();
    BuildManagers();
}

void TrainingManagerContainer::Launch() {
    BeginManagers();
    RegisterManagers();
    _isLaunched = true;
    _isAllManagersReady = true;
}

void TrainingManagerContainer::DeInit() {
    // Only the first call after a Launch goes through, so the scene change and OnDestroy may both
    // come here. The flag falls before the walks, so a nested call returns at once.
    if (!_isLaunched) return;
    _isLaunched = false;
    UnRegisterManagers();
    // The managers are ended but not destroyed: State and Training still return them until the
    // next Init replaces them or the container goes.
    EndManagers();
}

void TrainingManagerContainer::ReBegin() {
    StartRoutine(ReBeginAtEndOfFrame(Platform::Weak<TrainingManagerContainer>(this)));
}

// Static and given a weak handle, because the container may be destroyed while the routine waits.
// The handle is resolved only after the wait, and a dead container is skipped.
Platform::Routine TrainingManagerContainer::ReBeginAtEndOfFrame(
    Platform::Weak<TrainingManagerContainer> self) {
    co_await Platform::EndOfFrame();
    if (TrainingManagerContainer* container = self.Get()) container->ReBeginManagers();
}

void TrainingManagerContainer::CreateManagers() {
    if (_input.Get() == nullptr) Core::Missing("TrainingManagerContainer", "CreateManagers", "InputManager");
    // Assigning destroys the managers of an earlier Init, so pointers taken from State or Training
    // before that must not be kept.
    _state = std::make_unique<TrainingStateManager>();
    _training = std::make_unique<TrainingManager>();
}

void TrainingManagerContainer::BuildManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->Build();
}

void TrainingManagerContainer::BeginManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->Begin();
}

void TrainingManagerContainer::RegisterManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->Register();
}

void TrainingManagerContainer::UnRegisterManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->UnRegister();
}

void TrainingManagerContainer::EndManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->End();
}

void TrainingManagerContainer::ReBeginManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->ReBegin();
}

void TrainingManagerContainer::OnDestroy() {
    // A scene torn down without its scene change still ends its managers, so their timers
    // leave the timer service.
    DeInit();
}

}  // namespace Tessaly::Swishvale::Tutorial

namespace Tessaly::Swishvale::App {

// Each part leaves here as its Trackable base, and Find casts it down to the type that
// TESSALY_SLOT names for the slot. The case here and that entry must therefore agree.
Platform::Trackable* SlotContainer<Tutorial::TrainingManagerSlot>::At(Tutorial::TrainingManagerSlot slot) {
    const Tutorial::TrainingManagerContainer* container = Tutorial::TrainingManagerContainer::Instance();
    if (container == nullptr) return nullptr;
    // Null until Init has made it, which is why the two module slots test it first: Ball before
    // Init gives nullptr.
    Tutorial::TrainingManager* training = container->Training();
    switch (slot) {
        case Tutorial::TrainingManagerSlot::Input:
            return container->Input();
        case Tutorial::TrainingManagerSlot::State:
            return container->State();
        case Tutorial::TrainingManagerSlot::Training:
            return training;
        case Tutorial::TrainingManagerSlot::Gameplay:
            return training != nullptr ? training->Gameplay() : nullptr;
        case Tutorial::TrainingManagerSlot::Ball:
            return training != nullptr ? training->Ball() : nullptr;
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return nullptr;
}

std::string_view SlotContainer<Tutorial::TrainingManagerSlot>::Name(Tutorial::TrainingManagerSlot slot) {
    switch (slot) {
        case Tutorial::TrainingManagerSlot::Input:
            return "InputManager";
        case Tutorial::TrainingManagerSlot::State:
            return "TrainingStateManager";
        case Tutorial::TrainingManagerSlot::Training:
            return "TrainingManager";
        case Tutorial::TrainingManagerSlot::Gameplay:
            return "TrainingGameplayModule";
        case Tutorial::TrainingManagerSlot::Ball:
            return "TrainingBallModule";
    }
    return "TrainingManager";
}

}  // namespace Tessaly::Swishvale::App
