#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Swishvale::App {

// The init scene's initializer: before its first frame it lets the currency fly layer draw
// with this scene's main camera. Its view hooks do nothing.
class InitSceneInitializer : public Core::Behaviours::KBehaviour<> {
public:
    // "InitSceneInitializer": the initializer alone on its object.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

protected:
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject& data) override;
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    // SetCamera on CurrencyAnimationUI's Instance with this scene's main camera.
    void BindCurrencyFlyLayerCamera();
};

}  // namespace Tessaly::Swishvale::App
