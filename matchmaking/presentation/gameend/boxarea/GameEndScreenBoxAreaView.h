#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaModel.h"

namespace Tessaly::Platform {
class CanvasGroup;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Matchmaking {

class GameEndScreenBoxSlotView;

// The match-end box area: the player's slots in a row, and the slots-full banner whose
// button leads to the last-chance offer for a won box that found no slot. The whole area
// fades in (ActivateCanvasGroup) and takes presses only once the fade is over; at show it
// fades in at once when it may, else it waits for the end-match reply (the controller calls
// ActivateCanvasGroup then).
class GameEndScreenBoxAreaView : public Tessaly::Mvc::KView<GameEndScreenBoxAreaModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameEndScreenBoxAreaView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    // Seconds of the fade-in.
    static constexpr float FADE_DURATION = 1.0f;

    // The banner's open-now button was pressed.
    Core::KEventHandler<> OnBtnOpenNowClickedEvent;

    struct SceneReferences {
        // In slot order.
        std::vector<GameEndScreenBoxSlotView*> BoxAreaSlotViewList;
        Platform::SceneObject* GoSlotsFullContainer = nullptr;
        UI::Controls::KButton* BtnOpenNow = nullptr;
        Platform::CanvasGroup* CanvasGroupBoxArea = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    const std::vector<GameEndScreenBoxSlotView*>& BoxAreaSlotViewList() const {
        return _references.BoxAreaSlotViewList;
    }

    // The group's alpha to 1 over FADE_DURATION; input goes on when it is reached.
    void ActivateCanvasGroup();
    // The tutorial's Box part is complete, and the end-match reply has arrived or the match
    // was not won.
    bool AllowActivateCanvasGroup() const;

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void SetInput(bool on);
    void RefreshSlotsFullContainer();
    void OnBtnOpenNowClicked();

    SceneReferences _references;
    bool _isListening = false;
};

}  // namespace Tessaly::Swishvale::Matchmaking
