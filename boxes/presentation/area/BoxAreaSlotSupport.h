#pragma once

#include <string>

#include "boxes/application/data/BoxData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// What the lobby box area's slot views share: the live record of a slot's box, its two
// pictures, the click feedback, the box info popup and the tutorial's button names.
class BoxAreaSlotSupport {
public:
    BoxAreaSlotSupport() = delete;

    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BOX_INFO_POPUP = "BoxInfoPopup";

    // The box manager's record of the same box (or the Box repository's tutorial box), which
    // the duration clock counts down; nullptr once the box has left (opened) or without the
    // manager. A slot keeps a copy of its box, so a rebuilt list never leaves it pointing at a
    // freed record.
    static const Data::TimedBoxData* LiveBox(const std::string& itemInstanceId);
    // The tutorial box of the Box repository; nullptr while it holds none or is not loaded.
    static const Data::TimedBoxData* TutorialBox();

    // The medium box picture's lid and base, by the box's ItemId; the placeholder of the
    // sprite's name while the art is not loaded.
    static void SetBoxPictures(Platform::Image* top, Platform::Image* bottom, const std::string& itemId);
    // "1h 5m 3s" of the seconds taken to the nearest whole second (ties to even); "0s" at zero.
    static std::string FormatDuration(double seconds);
    // "BoxInfoPopup" with a copy of the box (its live record while there is one), in the
    // history, shown at once.
    static void OpenBoxInfoPopup(const char* owner, const char* step, const Data::TimedBoxData& box);

    // While the tutorial's Box part is not Complete the button's scene object is named
    // `tutorialName` for the tutorial overlay; otherwise it keeps `defaultName`.
    static void NameButtonForTutorial(UI::Controls::KButton* button, const char* defaultName,
                                      const char* tutorialName, const char* owner);
    static bool IsBoxPartCompleted(const char* owner);
};

}  // namespace Tessaly::Swishvale::Lobby
