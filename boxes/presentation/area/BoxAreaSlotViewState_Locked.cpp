/*
 * Writes the level that opens the last box slot into the padlock tile's label, reading it from the
 * box manager on each show.
 */
#include "boxes/presentation/area/BoxAreaSlotViewState_Locked.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Lobby {

void BoxAreaSlotViewState_Locked::SetSceneReferences(
    Components::UI::BorderedTextUIComponent* txtRequiredLevel) {
    _txtRequiredLevel = txtRequiredLevel;
}

void BoxAreaSlotViewState_Locked::OnShow() {
    const auto* boxes = App::Need<App::AppManagerSlot::Box>("BoxAreaSlotViewState_Locked", "OnShow");
    // A label that is gone is skipped; without a manager the label reads 0.
    if (auto* text = _txtRequiredLevel.Get())
        text->SetText(std::to_string(boxes != nullptr ? boxes->RequiredLevelForLastBoxSlot() : 0));
}

}  // namespace Tessaly::Swishvale::Lobby
