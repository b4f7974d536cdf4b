/*
 * Checks how canvases turn rects into pixels, draw commands and world positions. Tests place rects
 * and images under the canvas, change a setting, and compare the rects' geometry or the recorded
 * commands with values worked out by hand. The covered ground is scaling to the screen, agreement
 * between transforms and the camera, draw order with clipping and group alpha, nested canvases,
 * and the fill modes of images. Commands are told apart by their source, the path of object names
 * from the root, so the names given to objects matter to the expectations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTestSupport.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

class CanvasTest : public WidgetTest {};

// One screen size and match value with the result they should give; canvasSize is the screen
// divided by scale.
struct ScalingCase {
    Vec2 screen;
    float match;
    float scale;
    Vec2 canvasSize;
};

TEST_F(CanvasTest, ReferenceResolutionScalesWithTheScreen) {
    // Against 1920x1080, a 2400x1080 screen has a width ratio of 1.25 and a height ratio of 1.
    // Match 0 follows the width, so the canvas height is 1080 / 1.25 = 864; match 1 follows the
    // height. Match 0.5 gives the geometric mean, about 1.118, and not the average of 1.125.
    const ScalingCase cases[] = {
        {{1920, 1080}, 0.0f, 1.0f, {1920, 1080}},
        {{1920, 1080}, 1.0f, 1.0f, {1920, 1080}},
        {{2400, 1080}, 0.0f, 1.25f, {1920, 864}},
        {{2400, 1080}, 1.0f, 1.0f, {2400, 1080}},
        {{2400, 1080}, 0.5f, std::sqrt(1.25f), {2400 / std::sqrt(1.25f), 1080 / std::sqrt(1.25f)}},
    };
    // Pinned to the canvas's top-right corner: it must stay at the screen's corner.
    RectTransform* corner = RectTransform::Create(Root(), "Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({200, 100});
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        Camera::SetScreenSize(c.screen);
        canvas->SetMatchWidthOrHeight(c.match);
        engine.Tick(FRAME);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        ExpectNear(canvas->Rect().Size(), c.canvasSize, 0.05f);
        auto screen = corner->ScreenCorners();
        ExpectNear(screen[2], c.screen, 0.05f, "top-right corner on the screen's corner");
        // Corner 0 is the bottom left and corner 2 the top right, so their difference is the drawn
        // size: at scale 1.25 it is 250 x 125 pixels.
        ExpectNear(screen[2] - screen[0], Vec2{200, 100} * c.scale, 0.05f, "size scales with the canvas");
    }
}

TEST_F(CanvasTest, ConstantPixelSizeUsesItsFactor) {
    canvas->SetScaling(Canvas::ScaleMode::ConstantPixelSize);
    canvas->SetConstantScaleFactor(2.0f);
    engine.Tick(FRAME);
    // A factor of 2 makes each canvas unit two pixels, which halves 1920x1080.
    ExpectNear(canvas->CanvasSize(), {960, 540});
    LogCapture log;
    // Zero is refused with a warning and the earlier factor stays; the canvas size comes from
    // dividing by this number.
    canvas->SetConstantScaleFactor(0.0f);
    EXPECT_EQ(canvas->ConstantScaleFactor(), 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "scale must be positive"));
}

// A UI object's Transform sits at the camera's world point of the pixels it is drawn at,
// so colliders on UI objects are where a ray from the camera through the screen lands.
TEST_F(CanvasTest, WorldPositionIsTheCamerasPointOfTheDrawnPixels) {
    Camera::SetScreenSize({2400, 1080});
    RectTransform* panel = RectTransform::Create(Root(), "Panel");
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetSizeDelta({400, 300});
    panel->SetAnchoredPosition({500, 300});
    // The turn sits on the parent and the uneven scale on the child, so the badge's corners come
    // out right only if the whole chain of transforms is applied. The 30 degrees expected of the
    // drawn badge come from the panel alone.
    panel->GetTransform().SetLocalRotation(30.0f);
    RectTransform* badge = RectTransform::Create(panel->Object(), "Badge");
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetSizeDelta({50, 40});
    badge->SetAnchoredPosition({-20, -30});
    badge->GetTransform().SetLocalScale({1.5f, 0.5f, 1.0f});
    badge->Object().AddBehaviour<Image>();
    engine.Tick(FRAME);

    auto drawn = Find(Record(), "Canvas/Panel/Badge");
    ASSERT_TRUE(drawn);
    ExpectNear(badge->GetTransform().Position().XY(), camera->ScreenToWorld(drawn->center), 1e-3f);
    auto world = badge->WorldCorners();
    auto screen = badge->ScreenCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(world[i], camera->ScreenToWorld(screen[i]), 1e-3f, "corner");
    // Sizes: canvas units times the object's lossy scale are world units.
    float worldWidth = (world[3] - world[0]).Length();
    // Corners 0 and 3 span the lower edge, 50 canvas units long. The lossy scale contains the
    // badge's own 1.5, so it is not applied again.
    EXPECT_NEAR(worldWidth, 50 * badge->GetTransform().LossyScale().x, 1e-3f);
    EXPECT_NEAR(drawn->rotation, 30.0f, 1e-3f);

    // The mapping follows the camera.
    camera->GetTransform().SetPosition({-4.0f, 1.0f, -10.0f});
    // No rect has changed, only the camera. The frame must still move the transforms, because the
    // same pixels now look at other world points.
    engine.Tick(FRAME);
    ExpectNear(badge->GetTransform().Position().XY(), camera->ScreenToWorld(badge->LocalToScreen({0, 0})),
               1e-3f);
}

// Panel (group alpha 0.5, rect mask) holds A, B (with text B1) and Outside, which lies
// beyond the mask; C follows the panel.
TEST_F(CanvasTest, RecordsHierarchyOrderWithClipAndGroupAlpha) {
    Image* panel = PlaceImage(Root(), "Panel", {500, 500}, {400, 400});
    panel->Object().AddBehaviour<CanvasGroup>()->SetAlpha(0.5f);
    panel->Object().AddBehaviour<RectMask>();
    PlaceImage(panel->Object(), "A", {0, 0}, {100, 100})->SetColor({1, 0, 0, 0.8f});
    Image* b = PlaceImage(panel->Object(), "B", {300, 300}, {100, 100});
    auto* b1 = RectTransform::Create(b->Object(), "B1")->Object().AddBehaviour<Text>();
    b1->SetText("<color=red>hi</color>");
    PlaceImage(panel->Object(), "Outside", {2000, 2000}, {50, 50});
    PlaceImage(Root(), "C", {1500, 500}, {100, 100});
    engine.Tick(FRAME);

    auto commands = Record();
    EXPECT_EQ(Sources(commands), (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/A", "Canvas/Panel/B",
                                                           "Canvas/Panel/B/B1", "Canvas/C"}));
    // The mask's clip is the panel's bounds in screen pixels, taken after the frame has laid the
    // panel out.
    DrawRect clip = panel->Rect().ScreenBounds();
    for (auto& c : commands) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(c.space, DrawSpace::Screen);
        // rfind with position 0 tests for a prefix. The trailing slash leaves out the panel
        // itself, since a mask clips its children and not its own graphic.
        bool inside = c.source.rfind("Canvas/Panel/", 0) == 0;
        // A clip width of 0 in a command stands for no clip at all.
        EXPECT_EQ(c.clip.w, inside ? clip.w : 0.0f);
        if (inside) {
            EXPECT_EQ(c.clip.x, clip.x);
        }
    }
    EXPECT_FLOAT_EQ(Find(commands, "Canvas/Panel")->color.a, 0.5f);
    // Group alpha multiplies the colour's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Find(commands, "Canvas/Panel/A")->color.a, 0.4f);
    EXPECT_FLOAT_EQ(Find(commands, "Canvas/C")->color.a, 1.0f);
    EXPECT_EQ(Find(commands, "Canvas/Panel/B/B1")->text, "<color=red>hi</color>");

    // A group that ignores its parents starts afresh; a hidden mask graphic still clips.
    b->Object().AddBehaviour<CanvasGroup>()->SetIgnoreParentGroups(true);
    // With the RectMask off, the clip found on A below can come only from the Mask that takes its
    // place.
    panel->Object().Get<RectMask>()->SetEnabled(false);
    panel->Object().AddBehaviour<Mask>()->SetShowMaskGraphic(false);
    // No frame runs between the changes and this recording, so it shows that enabling, masking and
    // group settings take effect at once.
    commands = Record();
    EXPECT_FALSE(Find(commands, "Canvas/Panel"));
    EXPECT_FLOAT_EQ(Find(commands, "Canvas/Panel/B")->color.a, 1.0f);
    EXPECT_EQ(Find(commands, "Canvas/Panel/A")->clip.w, clip.w);

    // A collapsed mask shows nothing of its children (an empty clip is not "no clip").
    panel->Rect().SetSizeDelta({0, 0});
    EXPECT_EQ(Sources(Record()), (std::vector<std::string>{"Canvas/C"}));
}

TEST_F(CanvasTest, NestedCanvasesDrawWithTheirParentOrOnTheirOwnSorting) {
    PlaceImage(Root(), "X", {500, 500}, {300, 300});
    Image* y = PlaceImage(Root(), "Nested", {500, 500}, {300, 300});
    auto* nested = y->Object().AddBehaviour<Canvas>();
    PlaceImage(y->Object(), "Y", {0, 0}, {50, 50});
    Canvas* other = SceneObject::Create("Other")->AddBehaviour<Canvas>();
    other->SetSortingOrder(2);
    PlaceImage(other->Object(), "Z", {500, 500}, {100, 100});
    engine.Tick(FRAME);

    EXPECT_FALSE(nested->IsRoot());
    // Without its own sorting the nested canvas keeps its place in the hierarchy, and Other
    // follows because of its sorting order of 2.
    EXPECT_EQ(Sources(Record()),
              (std::vector<std::string>{"Canvas/X", "Canvas/Nested", "Canvas/Nested/Y", "Other/Z"}));
    // The raycast has to agree with the drawing: of the graphics under this point, the one drawn
    // last is hit.
    EXPECT_EQ(EventSystem::Raycast({500, 500}).object->Name(), "Z");

    // Once it sorts for itself, order 5 puts the nested canvas and its child after Other's 2, and
    // the hit moves with them.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    EXPECT_EQ(Sources(Record()),
              (std::vector<std::string>{"Canvas/X", "Other/Z", "Canvas/Nested", "Canvas/Nested/Y"}));
    EXPECT_EQ(EventSystem::Raycast({500, 500}).object->Name(), "Nested");
    // A nested canvas keeps the root's scale.
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), canvas->ScaleFactor());
}

TEST_F(CanvasTest, ImageFillsAndKeepsItsAspect) {
    Image* image = PlaceImage(Root(), "Bar", {960, 540}, {200, 100});
    image->SetSprite("ui_bar");
    image->SetImageType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        DrawRect expected;  // in the rect's local units (pivot at the centre)
    };
    // The 200x100 rect runs from -100 to 100 and from -50 to 50. A quarter is 50 wide or 25 high;
    // filling from the end puts the near edge at 100 - 50 = 50 or at 50 - 25 = 25.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Start, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::End, {50, -50, 50, 100}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Start, {-100, -50, 200, 25}},
        {Image::FillMethod::Vertical, Image::FillOrigin::End, {-100, 25, 200, 25}},
    };
    engine.Tick(FRAME);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        DrawRect r = image->DrawnRect();
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
        auto drawn = Find(Record(), "Canvas/Bar");
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->kind, DrawCommand::Kind::Rect);
        // The drawn centre is the rect's centre on the canvas plus the local middle of the filled
        // part; in the first case x is 960 - 100 + 25 = 885.
        ExpectNear(drawn->center, Vec2{960 + r.x + r.w / 2, 540 + r.y + r.h / 2});
        ExpectNear(drawn->size, {r.w, r.h});
        EXPECT_EQ(drawn->sprite, "ui_bar");
    }

    // Radial: a pie of the inscribed circle, drawn as a thick arc; empty draws nothing.
    image->SetFillMethod(Image::FillMethod::Radial);
    image->SetFillAmount(0.5f);
    auto pie = Find(Record(), "Canvas/Bar");
    ASSERT_TRUE(pie);
    EXPECT_EQ(pie->kind, DrawCommand::Kind::Line);
    EXPECT_FLOAT_EQ(pie->width, 50.0f);
    ExpectNear(pie->points.front(), {960, 565}, 0.01f, "starts at the top");
    ExpectNear(pie->points.back(), {960, 515}, 0.01f, "half a turn clockwise ends at the bottom");
    image->SetFillAmount(0.0f);
    EXPECT_FALSE(Find(Record(), "Canvas/Bar"));

    image->SetImageType(Image::Type::Simple);
    image->SetSpriteSize({50, 50});
    // A square sprite fitted into 200x100 is limited by the height: 100 x 100, centred, so its
    // left edge is at -50.
    image->SetPreserveAspect(true);
    DrawRect square = image->DrawnRect();
    EXPECT_EQ(square.w, 100.0f);
    EXPECT_EQ(square.x, -50.0f);

    image->Material().floats["_StencilComp"] = 6.0f;
    EXPECT_TRUE(image->HasMaterial());
    EXPECT_EQ(image->Material().floats.at("_StencilComp"), 6.0f);
}

}  // namespace
