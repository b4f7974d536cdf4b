#pragma once

#include <memory>

#include "boxes/application/data/BoxData.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Lobby {

// What the four sub-state views of a full slot share: the box, handed as untyped data (kept
// when it is a TimedBoxData, cleared otherwise), and its picture's lid and base.
class BoxAreaSlotFullSubState : public Core::Behaviours::KBehaviour<> {
public:
    void SetBoxImages(Platform::Image* imgBoxTop, Platform::Image* imgBoxBottom);
    const std::shared_ptr<Data::TimedBoxData>& BoxData() const { return _boxData; }
    Platform::Image* ImgBoxTop() const { return _imgBoxTop.Get(); }
    Platform::Image* ImgBoxBottom() const { return _imgBoxBottom.Get(); }

protected:
    void OnSetData(const Core::Behaviours::KObject& data) override;
    // The box's pictures (nothing without a box).
    void ShowBoxPictures();

    std::shared_ptr<Data::TimedBoxData> _boxData;

private:
    Platform::Weak<Platform::Image> _imgBoxTop;
    Platform::Weak<Platform::Image> _imgBoxBottom;
};

}  // namespace Tessaly::Swishvale::Lobby
