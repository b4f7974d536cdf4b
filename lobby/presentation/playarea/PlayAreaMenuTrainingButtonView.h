#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonModel.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// The play area's training button: a press plays the button feedback and raises
// OnBtnTrainingClickedEvent (sender the view, empty arguments) for its controller.
class PlayAreaMenuTrainingButtonView : public Tessaly::Mvc::KView<PlayAreaMenuTrainingButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuTrainingButtonView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnTrainingClickedEvent;

    void SetSceneReferences(UI::Controls::KButton* btnTraining) { _btnTraining = btnTraining; }
    UI::Controls::KButton* BtnTraining() const { return _btnTraining; }

    void OnBtnTrainingClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    UI::Controls::KButton* _btnTraining = nullptr;
};

}  // namespace Tessaly::Swishvale::Lobby
