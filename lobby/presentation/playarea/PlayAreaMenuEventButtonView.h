#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonModel.h"

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Lobby {

// A timed event's button on the play area's main page: the player's placement on the
// window's board as an ordinal ("1st", "12th"), filled at show. A press plays the button
// feedback and raises OnBtnClickedEvent (sender the view, empty arguments) for its controller.
// The twins King's Cup and GOAT differ only by their template.
class PlayAreaMenuEventButtonView : public Tessaly::Mvc::KView<PlayAreaMenuEventButtonModel> {
public:
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnClickedEvent;

    void SetSceneReferences(UI::Controls::KButton* button,
                            Components::UI::BorderedTextUIComponent* txtRanking) {
        _button = button;
        _txtRanking = txtRanking;
    }
    UI::Controls::KButton* Button() const { return _button; }
    Components::UI::BorderedTextUIComponent* TxtRanking() const { return _txtRanking; }

    void InitContent();
    void OnBtnClicked();

protected:
    void OnShow() override { InitContent(); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    virtual const char* Owner() const = 0;

private:
    UI::Controls::KButton* _button = nullptr;
    Components::UI::BorderedTextUIComponent* _txtRanking = nullptr;
};

class PlayAreaMenuKingsCupButtonView : public PlayAreaMenuEventButtonView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuKingsCupButtonView"
    Core::KEventHandler<>& OnBtnKingsCupClickedEvent = OnBtnClickedEvent;

protected:
    const char* Owner() const override { return "PlayAreaMenuKingsCupButtonView"; }
};

class PlayAreaMenuGOATButtonView : public PlayAreaMenuEventButtonView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PlayAreaMenuGOATButtonView"
    Core::KEventHandler<>& OnBtnGOATClickedEvent = OnBtnClickedEvent;

protected:
    const char* Owner() const override { return "PlayAreaMenuGOATButtonView"; }
};

}  // namespace Tessaly::Swishvale::Lobby
