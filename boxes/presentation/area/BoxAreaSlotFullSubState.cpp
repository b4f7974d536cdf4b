/*
 * Keeps a full slot's box and draws its lid and base from the box's ItemId, which needs both
 * SetBoxImages and OnSetData to have run first.
 */
#include "boxes/presentation/area/BoxAreaSlotFullSubState.h"

#include "boxes/presentation/area/BoxAreaSlotSupport.h"
#include "platform/widgets/Image.h"

namespace Tessaly::Swishvale::Lobby {

void BoxAreaSlotFullSubState::SetBoxImages(Platform::Image* imgBoxTop, Platform::Image* imgBoxBottom) {
    _imgBoxTop = imgBoxTop;
    _imgBoxBottom = imgBoxBottom;
}

void BoxAreaSlotFullSubState::OnSetData(const Core::Behaviours::KObject& data) {
    _boxData = data.As<Data::TimedBoxData>();
}

void BoxAreaSlotFullSubState::ShowBoxPictures() {
    // An image that is already gone comes out of its weak handle as null.
    if (_boxData) BoxAreaSlotSupport::SetBoxPictures(_imgBoxTop.Get(), _imgBoxBottom.Get(), _boxData->ItemId);
}

}  // namespace Tessaly::Swishvale::Lobby
