#pragma once

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI {
struct ScreenSite;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialArea;
class TutorialUIContainer;

// The lobby tutorial's overlay as a scene places it on its tutorial canvas, bottom to top:
//
//   TutorialArea (TutorialArea)               ImgClickBlocker (takes every tap; hidden)
//   TutorialUIContainer (TutorialUIContainer)
//     DimContainer                            ImgDim (InverseMaskUI, around DimMask); hidden
//     TutorialInfoView (TutorialInfoView)     Content/BubbleContainer/ImgBubble, TxtInfoRect/TxtInfo
//     BtnTutorial (Button, transparent)       what input scripts tap while the blocker is up
//     Arrow                                   ImgArrow, bobbing above the target
class TutorialOverlayLayout {
public:
    static constexpr const char* TUTORIAL_AREA = "TutorialArea";
    static constexpr const char* TUTORIAL_UI_CONTAINER = "TutorialUIContainer";
    static constexpr const char* BTN_TUTORIAL = "BtnTutorial";

    // Each of the two on the site's canvas, as a scene's template places them.
    static TutorialArea* PlaceArea(const UI::ScreenSite& site);
    static TutorialUIContainer* PlaceUIContainer(const UI::ScreenSite& site);
};

}  // namespace Tessaly::Swishvale::Tutorial
