#include "app/init/InitSceneInitializer.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {

void InitSceneInitializer::OnStart() {
    BindCurrencyFlyLayerCamera();
}

void InitSceneInitializer::BindCurrencyFlyLayerCamera() {
    // The currency fly layer (CurrencyAnimationUI) is not in the app yet.
    Platform::Log::Info(
        "[InitSceneInitializer] - OnStart: CurrencyAnimationUI is missing, SetCamera skipped");
}

void InitSceneInitializer::OnSetData(const Core::Behaviours::KObject&) {}
void InitSceneInitializer::OnShow() {}
void InitSceneInitializer::OnRefresh() {}
void InitSceneInitializer::OnHide() {}

}  // namespace Tessaly::Swishvale::App
