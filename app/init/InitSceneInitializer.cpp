/*
 * Points the currency fly layer at the starting scene's camera with one call made from OnStart,
 * and leaves the view hooks empty.
 */
#include "app/init/InitSceneInitializer.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/views/CurrencyAnimationUI.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::App {

const Tessaly::Mvc::KViewTemplate InitSceneInitializer::TEMPLATE{
    "InitSceneInitializer", [](Platform::SceneObject& root) { root.AddBehaviour<InitSceneInitializer>(); }};

void InitSceneInitializer::OnStart() {
    BindCurrencyFlyLayerCamera();
}

// A layer that does not exist yet is reported through Core::Missing and not tried again, so
// CurrencyAnimationUI has to be there before this OnStart runs.
void InitSceneInitializer::BindCurrencyFlyLayerCamera() {
    // The fly layer draws with this scene's camera.
    if (UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance())
        layer->SetCamera();
    else
        Core::Missing("InitSceneInitializer", "OnStart", "CurrencyAnimationUI");
}

void InitSceneInitializer::OnSetData(const Core::Behaviours::KObject&) {}
void InitSceneInitializer::OnShow() {}
void InitSceneInitializer::OnRefresh() {}
void InitSceneInitializer::OnHide() {}

}  // namespace Tessaly::Swishvale::App
