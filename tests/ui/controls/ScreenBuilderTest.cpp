/*
 * Checks what the ScreenBuilder functions place under a parent: covers, a nested canvas and a
 * button with its shadow. The tests start from one 400 x 200 rect, from which the expected cover
 * and layer sizes follow. Results are read straight after each call with no engine tick, so they
 * must be right as soon as the builder returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::UI::Controls {
namespace {

using Platform::Vec2;
using Screen = ScreenBuilder;

class ScreenBuilderTest : public Testing::UiTest {
protected:
    // A 400 x 200 parent at the canvas's centre.
    Platform::SceneObject& Parent() {
        // Nothing is kept between calls, so a test that needs the same parent again holds on to
        // the reference.
        return Screen::Rect(Root(), {.name = "Parent", .size = {400.0f, 200.0f}})->Object();
    }
};

TEST_F(ScreenBuilderTest, ACoverFillsItsParentLessItsInsetWithItsSpriteAndTapRule) {
    struct Case {
        float inset;
        const char* sprite;
        bool blocking;
        Vec2 size;
    };
    // The inset comes off both sides: 12 leaves 400 - 24 = 376 by 200 - 24 = 176, while -18 adds
    // 36 to each dimension.
    const Case cases[] = {
        {0.0f, "", true, {400.0f, 200.0f}},
        {12.0f, "Coin", false, {376.0f, 176.0f}},
        // A negative inset reaches beyond the parent, as a glow round a card.
        {-18.0f, "", false, {436.0f, 236.0f}},
    };
    Platform::SceneObject& parent = Parent();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        Platform::Image* image = Screen::Cover(parent, {.name = "Cover" + std::to_string(index++),
                                                        .blocking = c.blocking,
                                                        .inset = c.inset,
                                                        .sprite = c.sprite});
        EXPECT_EQ(Platform::RectTransform::Of(image->Object()).Size(), c.size);
        EXPECT_EQ(image->Sprite(), c.sprite);
        EXPECT_EQ(image->RaycastTarget(), c.blocking);
    }
}

TEST_F(ScreenBuilderTest, ALayerInsideACanvasFillsItAndDrawsItselfWithItsOwnSorting) {
    Platform::Canvas* layer =
        Screen::Layer(Parent(), {.name = "PopupCanvas", .sortingLayer = "Popup", .sortingOrder = 7});
    EXPECT_EQ(layer->Object().Name(), "PopupCanvas");
    // The options name no size, so this one comes from the parent. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Platform::RectTransform::Of(layer->Object()).Size(), (Vec2{400.0f, 200.0f}));
    EXPECT_TRUE(layer->DrawsItself());
    EXPECT_EQ(layer->SortingLayerName(), "Popup");
    EXPECT_EQ(layer->SortingOrder(), 7);
}

TEST_F(ScreenBuilderTest, AButtonsShadowIsTheSiblingBeforeItSoItDrawsUnderTheButton) {
    Platform::SceneObject& parent = Parent();
    KButton* button =
        Screen::Button(parent, {.name = "BtnPlay", .position = {10.0f, 20.0f}, .size = {340.0f, 110.0f}});
    // An ASSERT, because the lines below dereference both children.
    ASSERT_EQ(parent.ChildCount(), 2u);
    Platform::SceneObject& shadow = *parent.Child(0);
    EXPECT_EQ(shadow.Name(), "BtnPlayShadow");
    EXPECT_EQ(parent.Child(1), &button->Object());
    // The shadow is offset from the button by 6 in x and -8 in y: (10 + 6, 20 - 8).
    EXPECT_EQ(Platform::RectTransform::Of(shadow).AnchoredPosition(), (Vec2{16.0f, 12.0f}));
}

}  // namespace
}  // namespace Tessaly::UI::Controls
