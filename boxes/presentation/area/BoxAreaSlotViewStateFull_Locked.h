#pragma once

#include "boxes/presentation/area/BoxAreaSlotFullSubState.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// A box waiting while another box unlocks: the box alone, whose button opens the box info
// popup (where it can be opened at once with gems).
class BoxAreaSlotViewStateFull_Locked : public BoxAreaSlotFullSubState {
public:
    struct SceneReferences {
        Platform::Image* ImgBoxTop = nullptr;
        Platform::Image* ImgBoxBottom = nullptr;
        UI::Controls::KButton* BtnShowBoxInfoPopup = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    UI::Controls::KButton* BtnShowBoxInfoPopup() const { return _btnShowBoxInfoPopup.Get(); }

    void OnBtnShowBoxInfoPopupClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Platform::Weak<UI::Controls::KButton> _btnShowBoxInfoPopup;
};

}  // namespace Tessaly::Swishvale::Lobby
