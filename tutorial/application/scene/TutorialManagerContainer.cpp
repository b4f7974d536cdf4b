/*
 * Makes the tutorial's state and module managers and takes them, together with the scene's input
 * manager, through build, begin, register, unregister and end. Init has to come before Launch, and
 * DeInit does its work only after a Launch. The manager list is put together anew for each step,
 * so a manager that does not exist at that moment is left out. The slot functions at the end look
 * the parts up through the live instance.
 */
#include "tutorial/application/scene/TutorialManagerContainer.h"

#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "game/application/input/InputManager.h"
#include "platform/routines/Routine.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialModuleManager.h"
#include "tutorial/application/scene/TutorialStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

TutorialManagerContainer::TutorialManagerContainer() = default;
TutorialManagerContainer::~TutorialManagerContainer() = default;

void TutorialManagerContainer::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void TutorialManagerContainer::SetSceneReferences(Game::InputManager* input) {
    // Held weakly because the scene owns the input manager; once it is destroyed, Input() gives
    // nullptr and the steps pass it over.
    _input = Platform::Weak<Game::InputManager>(input);
}

std::vector<Core::Managers::IKManager*> TutorialManagerContainer::Managers() const {
    std::vector<Core::Managers::IKManager*> managers;
    if (Game::InputManager* input = _input.Get()) managers.push_back(input);
    if (_state) managers.push_back(_state.get());
    if (_module) managers.push_back(_module.get());
    return managers;
}

void TutorialManagerContainer::Init() {
    _isAllManagersReady = false;
    // Creation comes first because BuildManagers walks Managers(), which leaves out whatever is
    // not made yet.
    CreateManagers();
    BuildManagers();
}

void TutorialManagerContainer::Launch() {
    // All managers begin before any registers: the module manager's registration asks the ball for
    // its timer, and the ball is begun only in that manager's Begin.
    BeginManagers();
    RegisterManagers();
    _isLaunched = true;
    _isAllManagersReady = true;
}

void TutorialManagerContainer::DeInit() {
    if (!_isLaunched) return;
    // Cleared before the work, so a second call, such as the one from OnDestroy after a normal
    // transition, returns at the guard.
    _isLaunched = false;
    // Handlers are detached from all managers first, so ending one manager cannot call into
    // another that is half ended.
    UnRegisterManagers();
    EndManagers();
}

void TutorialManagerContainer::ReBegin() {
    StartRoutine(ReBeginAtEndOfFrame(Platform::Weak<TutorialManagerContainer>(this)));
}

// Static with a weak handle as its parameter: the coroutine's frame keeps that handle, not a raw
// this, across the wait.
Platform::Routine TutorialManagerContainer::ReBeginAtEndOfFrame(
    Platform::Weak<TutorialManagerContainer> self) {
    co_await Platform::EndOfFrame();
    // The container may have been destroyed during the wait, and then nothing is begun again.
    if (TutorialManagerContainer* container = self.Get()) container->ReBeginManagers();
}

void TutorialManagerContainer::CreateManagers() {
    // A missing input manager does not end the method; the other two are still made.
    if (_input.Get() == nullptr) Core::Missing("TutorialManagerContainer", "CreateManagers", "InputManager");
    _state = std::make_unique<TutorialStateManager>();
    _module = std::make_unique<TutorialModuleManager>();
}

void TutorialManagerContainer::BuildManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->Build();
}

void TutorialManagerContainer::BeginManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->Begin();
}

void TutorialManagerContainer::RegisterManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->Register();
}

void TutorialManagerContainer::UnRegisterManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->UnRegister();
}

void TutorialManagerContainer::EndManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->End();
}

void TutorialManagerContainer::ReBeginManagers() {
    for (Core::Managers::IKManager* manager : Managers()) manager->ReBegin();
}

void TutorialManagerContainer::OnDestroy() {
    // A scene torn down without its transition still ends its managers, so their timers
    // leave the timer service.
    DeInit();
}

}  // namespace Tessaly::Swishvale::Tutorial

namespace Tessaly::Swishvale::App {

// Find casts the result back to the slot's own type with static_cast, so each case must return
// exactly the class that TESSALY_SLOT names for that slot.
Platform::Trackable* SlotContainer<Tutorial::TutorialManagerSlot>::At(Tutorial::TutorialManagerSlot slot) {
    const Tutorial::TutorialManagerContainer* container = Tutorial::TutorialManagerContainer::Instance();
    if (container == nullptr) return nullptr;
    switch (slot) {
        case Tutorial::TutorialManagerSlot::Input:
            return container->Input();
        case Tutorial::TutorialManagerSlot::State:
            return container->State();
        case Tutorial::TutorialManagerSlot::Module:
            return container->Module();
        case Tutorial::TutorialManagerSlot::Ball: {
            Tutorial::TutorialModuleManager* modules = container->Module();
            // The ball sits one level deeper: the module manager exists after CreateManagers, but
            // its ball only after its Build.
            return modules != nullptr ? modules->Ball() : nullptr;
        }
    }
    // Reached only by a value outside the enum's four slots.
    return nullptr;
}

std::string_view SlotContainer<Tutorial::TutorialManagerSlot>::Name(Tutorial::TutorialManagerSlot slot) {
    switch (slot) {
        case Tutorial::TutorialManagerSlot::Input:
            return "InputManager";
        case Tutorial::TutorialManagerSlot::State:
            return "TutorialStateManager";
        case Tutorial::TutorialManagerSlot::Module:
            return "TutorialModuleManager";
        case Tutorial::TutorialManagerSlot::Ball:
            return "TutorialGameBallModule";
    }
    return "TutorialManager";
}

}  // namespace Tessaly::Swishvale::App
