#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonContent.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonModel.h"

namespace Tessaly::Swishvale::Lobby {

// The play area's World Tour button: the pass's cumulative progress ("_txtProgress") against
// its current tier's cumulative target ("_txtTier") and the progress inside that tier on the
// slider, filled at show (InitData, the progress, then the tier text). A press plays the button feedback and raises
// OnBtnWorldTourClickedEvent (sender the view, empty arguments) for its controller.
class PlayAreaMenuWorldTourButtonView : public Tessaly::Mvc::KView<PlayAreaMenuWorldTourButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuWorldTourButtonView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnWorldTourClickedEvent;

    void SetSceneReferences(const PlayAreaMenuDailyPassButtonContent::SceneReferences& references) {
        _content.SetSceneReferences(references);
    }
    const PlayAreaMenuDailyPassButtonContent::SceneReferences& References() const {
        return _content.References();
    }
    const PlayAreaMenuDailyPassButtonContent& Content() const { return _content; }

    void OnBtnWorldTourClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    PlayAreaMenuDailyPassButtonContent _content;
};

}  // namespace Tessaly::Swishvale::Lobby
