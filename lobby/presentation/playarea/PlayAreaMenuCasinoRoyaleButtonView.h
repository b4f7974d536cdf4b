#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonContent.h"

namespace Tessaly::Swishvale::Lobby {

// The play area's Casino Royale button: the pass's cumulative progress ("_txtProgress") against
// its current tier's cumulative target ("_txtTier") and the progress inside that tier on the
// slider, filled at show (InitData, the tier text, then the progress). A press plays the button feedback and raises
// OnBtnCasinoRoyaleClickedEvent (sender the view, empty arguments) for its controller.
class PlayAreaMenuCasinoRoyaleButtonView : public Tessaly::Mvc::KView<PlayAreaMenuCasinoRoyaleButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuCasinoRoyaleButtonView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnCasinoRoyaleClickedEvent;

    void SetSceneReferences(const PlayAreaMenuDailyPassButtonContent::SceneReferences& references) {
        _content.SetSceneReferences(references);
    }
    const PlayAreaMenuDailyPassButtonContent::SceneReferences& References() const {
        return _content.References();
    }
    const PlayAreaMenuDailyPassButtonContent& Content() const { return _content; }

    void OnBtnCasinoRoyaleClicked();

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
