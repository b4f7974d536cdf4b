#pragma once

#include <memory>

#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Game::Testing {

// A begun service container with what the court's feedback needs: the timer service, the
// audio service over the shipped clips and the haptic service (no analytics, no backend), so
// clips and vibrations reach the platform's histories.
inline App::ServiceContainer* PlaceFeedbackServices() {
    Platform::SceneObject* object = Platform::SceneObject::Create("ServiceContainer");
    auto* services = object->AddBehaviour<App::ServiceContainer>();
    auto* audio = object->CreateChild("AudioService")->AddBehaviour<Infrastructure::Services::AudioService>();
    audio->SetContent(Infrastructure::Services::AudioContent::Create());
    auto* timers = object->CreateChild("TimerService")->AddBehaviour<Infrastructure::Services::TimerService>();
    services->SetSceneServices(nullptr, timers, audio);
    services->Set<App::ServiceSlot::Analytic>(nullptr);
    services->Set<App::ServiceSlot::PlayFab>(nullptr);
    services->Set<App::ServiceSlot::Haptic>(std::make_unique<Tessaly::Services::Haptic::HapticService>());
    services->Init();
    services->BeginServices();
    return services;
}

}  // namespace Tessaly::Swishvale::Game::Testing
