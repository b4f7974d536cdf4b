/*
 * Builds the strip in one pass: the view gets background, mask and scrolling, a content row is
 * created under it, and the scroll rect receives the row once its layout is complete.
 */
#include "ui/controls/HorizontalScrollStrip.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KScrollRect.h"

namespace Tessaly::Swishvale::Components::UI {

HorizontalScrollStrip MakeHorizontalScrollStrip(Platform::SceneObject& view, const std::string& contentName,
                                                Platform::Color background, float padding, float spacing) {
    view.AddBehaviour<Platform::Image>()->SetColor(background);
    view.AddBehaviour<Platform::RectMask>();
    HorizontalScrollStrip strip;
    strip.Scroll = view.AddBehaviour<KScrollRect>();
    strip.Scroll->SetHorizontal(true);
    strip.Scroll->SetVertical(false);
    strip.Content = Platform::RectTransform::Create(view, contentName);
    // Pins the row to the view's left edge and stretches it over the full height; with a zero size
    // delta only the width is left for the fitter to set.
    strip.Content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    strip.Content->SetPivot({0.0f, 0.5f});
    strip.Content->SetSizeDelta({0.0f, 0.0f});
    strip.Layout = strip.Content->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    strip.Layout->SetPadding({padding, padding, 0.0f, 0.0f});
    strip.Layout->SetSpacing(spacing);
    strip.Layout->SetControlChildSize(false, false);
    strip.Layout->SetForceExpand(false, false);
    strip.Layout->SetChildAlignment(Platform::Alignment::MiddleLeft);
    // Three items 100 wide with padding 10 and spacing 5 ask for 10 + 300 + 10 + 10 = 330, which
    // becomes the row's width.
    strip.Content->Object().AddBehaviour<Platform::ContentSizeFitter>()->SetHorizontalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    strip.Scroll->SetContent(strip.Content);
    return strip;
}

}  // namespace Tessaly::Swishvale::Components::UI
