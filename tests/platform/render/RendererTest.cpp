/*
 * Draws lists of commands into pictures in memory and checks them by single pixels, by pixel
 * counts or by the rows and columns that hold ink. Most tests fill a DrawList and pass it to the
 * fixture's Draw, which renders over black. Others put drawables or a camera into the running
 * engine and capture a frame. The screen size is shared state, so the fixture saves it first and
 * puts it back afterwards. Shapes have hard edges and can be compared exactly, while text is
 * smoothed and is judged by thresholds and tolerances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PlaceholderShapes.h"
#include "platform/render/Renderer.h"
#include "platform/render/RichText.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextMetrics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

constexpr Rgba BLACK{0, 0, 0, 255};
constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba GREEN{0, 255, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

// Pictures are drawn at the screen size, so screen positions are picture positions.
class RendererTest : public ::testing::Test {
protected:
    static constexpr int W = 200;
    static constexpr int H = 120;
    void SetUp() override {
        _previousScreen = Camera::ScreenSize();
        Camera::SetScreenSize({W, H});
    }
    void TearDown() override { Camera::SetScreenSize(_previousScreen); }

    // World commands are drawn only when a camera is passed, so a list with screen commands alone
    // can leave it out.
    PixelImage Draw(const DrawList& list, const Camera* camera = nullptr) {
        return Screenshot::Render(list, W, H, camera, Color::Black());
    }

    // How many pixels of the region [x0, x1) x [y0, y1) (rows from the bottom) satisfy `test`.
    template <typename F>
    static int Count(const PixelImage& image, int x0, int y0, int x1, int y1, F test) {
        // The upper bounds are exclusive and nothing is clamped, so callers pass regions that lie
        // inside the picture.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(image.Pixel(x, y)) ? 1 : 0;
        return n;
    }
    // The gap between 90 and 150 keeps half-strength pixels out: a smoothed edge of about 128 over
    // black is neither reddish, bluish nor whitish.
    static bool Reddish(Rgba p) { return p.r > 150 && p.g < 90 && p.b < 90; }
    static bool Bluish(Rgba p) { return p.b > 150 && p.r < 90 && p.g < 90; }
    static bool Whitish(Rgba p) { return p.r > 150 && p.g > 150 && p.b > 150; }

    // As a member it exists before SetUp runs and until after TearDown, so scene objects and
    // captures have an engine throughout the test.
    Engine engine;

private:
    Vec2 _previousScreen;
};

TEST_F(RendererTest, RectCoversItsScreenAreaWithOriginBottomLeft) {
    DrawList list;
    // Lower-left quarter-ish: x 20..60, y 10..30 (y up).
    list.Rect(DrawSpace::Screen, {40, 20}, {40, 20}, Color(1, 0, 0));
    PixelImage image = Draw(list);
    ASSERT_EQ(image.width, W);
    ASSERT_EQ(image.height, H);
    // A rectangle takes in its lower edges but not its upper ones: x runs from 40 - 20 = 20 to 59,
    // and column 60 is already outside.
    EXPECT_EQ(image.Pixel(20, 10), RED) << "lower-left corner pixel";
    EXPECT_EQ(image.Pixel(59, 29), RED) << "upper-right corner pixel";
    EXPECT_EQ(image.Pixel(60, 20), BLACK);
    EXPECT_EQ(image.Pixel(40, 30), BLACK);
    EXPECT_EQ(image.Pixel(19, 20), BLACK);
    EXPECT_EQ(image.Pixel(40, 9), BLACK);
    EXPECT_EQ(image.PixelFromTop(40, H - 1 - 20), RED) << "rows from the top count the other way";
    // The exact count covers what the single probes cannot: one lost or extra row would change the
    // 800 by 40.
    EXPECT_EQ(Count(image, 0, 0, W, H, [](Rgba p) { return p == RED; }), 40 * 20);
}

TEST_F(RendererTest, RotatedRectTurnsCounterClockwise) {
    DrawList list;
    // A long thin bar turned 90 degrees stands upright.
    list.Rect(DrawSpace::Screen, {100, 60}, {80, 10}, Color(1, 0, 0), 90.0f);
    PixelImage image = Draw(list);
    // Upright, the bar covers x 95..105 and y 20..100. Pixel (130, 60) lay inside the flat bar, so
    // it shows that the turn took place.
    EXPECT_EQ(image.Pixel(100, 95), RED);
    EXPECT_EQ(image.Pixel(100, 25), RED);
    EXPECT_EQ(image.Pixel(130, 60), BLACK);

    // 45 degrees: the bar's right end rises to the upper right.
    DrawList tilted;
    tilted.Rect(DrawSpace::Screen, {100, 60}, {80, 6}, Color(1, 0, 0), 45.0f);
    PixelImage t = Draw(tilted);
    // (120, 80) is about 28 px from the centre along the tilted bar, within its half length of 40.
    // A clockwise turn would put the bar through (120, 40) instead.
    EXPECT_EQ(t.Pixel(120, 80), RED);
    EXPECT_EQ(t.Pixel(80, 40), RED);
    EXPECT_EQ(t.Pixel(120, 40), BLACK);
}

TEST_F(RendererTest, CircleFillsInsideItsRadiusOnly) {
    DrawList list;
    list.Circle(DrawSpace::Screen, {100, 60}, 30, Color(0, 0, 1));
    PixelImage image = Draw(list);
    EXPECT_EQ(image.Pixel(100, 60), BLUE);
    EXPECT_EQ(image.Pixel(100 + 26, 60), BLUE);
    EXPECT_EQ(image.Pixel(100, 60 - 26), BLUE);
    // 24 px on both axes is about 34 px from the centre, beyond the radius of 30, yet still inside
    // the bounding box.
    EXPECT_EQ(image.Pixel(100 + 24, 60 + 24), BLACK) << "diagonal corner of the bounding box is outside";
    EXPECT_EQ(image.Pixel(100 + 33, 60), BLACK);
    int blue = Count(image, 0, 0, W, H, [](Rgba p) { return p == BLUE; });
    // The area is about 2827 px, and 3% leaves some 85 px for how the edge falls on the pixel
    // grid.
    EXPECT_NEAR(blue, 3.14159 * 30 * 30, 3.14159 * 30 * 30 * 0.03);
}

TEST_F(RendererTest, LineHasItsWidthAndBlendsPointColours) {
    DrawList list;
    DrawCommand& line = list.Line(DrawSpace::Screen, {{20, 60}, {180, 60}}, 10, Color::White());
    // Line returns the stored command, so what is set here is drawn. There is one colour per
    // point, and these replace the white given above.
    line.pointColors = {Color(1, 0, 0), Color(0, 0, 1)};
    PixelImage image = Draw(list);
    EXPECT_TRUE(Reddish(image.Pixel(22, 60)));
    EXPECT_TRUE(Bluish(image.Pixel(178, 60)));
    Rgba middle = image.Pixel(100, 60);
    // Halfway between the points each colour contributes half of 255. The line's width of 10 spans
    // y 55..65, which puts row 63 inside and row 67 outside.
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
    EXPECT_NE(image.Pixel(100, 63), BLACK) << "inside the width";
    EXPECT_EQ(image.Pixel(100, 67), BLACK) << "outside the width";
    EXPECT_EQ(image.Pixel(10, 60), BLACK) << "beyond the end point";

    // A bent line: both segments drawn, one colour without point colours.
    DrawList bent;
    bent.Line(DrawSpace::Screen, {{20, 20}, {100, 100}, {180, 20}}, 6, Color(0, 1, 0));
    PixelImage b = Draw(bent);
    EXPECT_EQ(b.Pixel(60, 60), GREEN);
    EXPECT_EQ(b.Pixel(140, 60), GREEN);
    EXPECT_EQ(b.Pixel(100, 98), GREEN) << "the joint is closed";
}

TEST_F(RendererTest, AlphaBlendsOverWhatIsBelow) {
    DrawList list;
    list.Rect(DrawSpace::Screen, {100, 60}, {100, 60}, Color(1, 0, 0));
    list.Rect(DrawSpace::Screen, {100, 60}, {40, 40}, Color(0, 0, 1, 0.5f));
    PixelImage image = Draw(list);
    Rgba p = image.Pixel(100, 60);
    // Blue at half alpha over opaque red leaves half of each, about 128, and the result stays
    // opaque. Column 60 is left of the blue square, which starts at x 80.
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.b, 128, 3);
    EXPECT_EQ(p.a, 255);
    EXPECT_EQ(image.Pixel(60, 60), RED);
}

TEST_F(RendererTest, ClipRectLimitsACommand) {
    DrawList list;
    DrawCommand& clipped = list.Rect(DrawSpace::Screen, {100, 60}, {160, 100}, Color(1, 0, 0));
    // A clip is given by its lower-left corner and size, unlike Rect, which takes a centre and a
    // size.
    clipped.clip = {50, 40, 30, 20};                                   // x 50..80, y 40..60
    list.Rect(DrawSpace::Screen, {10, 10}, {10, 10}, Color(0, 0, 1));  // after it: not clipped
    PixelImage image = Draw(list);
    EXPECT_EQ(image.Pixel(50, 40), RED);
    EXPECT_EQ(image.Pixel(79, 59), RED);
    EXPECT_EQ(image.Pixel(80, 50), BLACK);
    EXPECT_EQ(image.Pixel(60, 60), BLACK);
    EXPECT_EQ(image.Pixel(49, 50), BLACK);
    EXPECT_EQ(Count(image, 0, 0, W, H, [](Rgba p) { return p == RED; }), 30 * 20);
    EXPECT_EQ(image.Pixel(10, 10), BLUE) << "the clip ends with its command";

    DrawList collapsed;
    // A clip without height hides the command altogether and does not count as having no clip.
    collapsed.Rect(DrawSpace::Screen, {100, 60}, {160, 100}, Color(1, 0, 0)).clip = {50, 40, 30, 0};
    EXPECT_EQ(Count(Draw(collapsed), 0, 0, W, H, [](Rgba p) { return p == RED; }), 0);
}

TEST_F(RendererTest, WorldCommandLandsWhereTheCameraPutsIt) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddBehaviour<Camera>();
    camera->SetOrthographicSize(3.0f);  // 120 px high: 20 px per unit
    eye->GetTransform().SetPosition({1.0f, 0.5f, 0.0f});

    Vec2 world{2.0f, 1.0f};
    // The camera shows 3 units above and below its centre, so 120 px / 6 = 20 px per unit. The
    // point is 1 unit right of the camera and 0.5 above it: 100 + 20 = 120 and 60 + 10 = 70.
    Vec2 screen = camera->WorldToScreen(world);
    ASSERT_EQ(screen, Vec2(120, 70));
    DrawList list;
    list.Rect(DrawSpace::World, world, {1.0f, 0.5f}, Color(1, 0, 0));    // 20 x 10 px
    list.Circle(DrawSpace::World, {-1.0f, 0.5f}, 0.5f, Color(0, 0, 1));  // at (60, 60), r 10 px
    PixelImage image = Draw(list, camera);
    // The rectangle covers x 110..130 and y 65..75, so the probes sit just inside and just outside
    // its edges. The circle's probe is 12 px above its centre, past the radius of 10.
    EXPECT_EQ(image.Pixel(120, 70), RED);
    EXPECT_EQ(image.Pixel(111, 66), RED);
    EXPECT_EQ(image.Pixel(128, 74), RED);
    EXPECT_EQ(image.Pixel(131, 70), BLACK);
    EXPECT_EQ(image.Pixel(120, 76), BLACK);
    EXPECT_EQ(image.Pixel(60, 60), BLUE);
    EXPECT_EQ(image.Pixel(60, 72), BLACK);

    // The capture starts after the draw with a camera, so the warning can only come from the draw
    // without one.
    LogCapture log;
    PixelImage without = Draw(list, nullptr);
    EXPECT_EQ(without.Pixel(120, 70), BLACK) << "no camera, no world";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no camera"));
}

TEST_F(RendererTest, SmallerPictureShowsTheSameFrameScaled) {
    DrawList list;
    list.Rect(DrawSpace::Screen, {40, 20}, {40, 20}, Color(1, 0, 0));
    PixelImage half = Screenshot::Render(list, W / 2, H / 2, nullptr, Color::Black());
    // At half the size the rectangle covers x 10..30 and y 5..15, which is 20 x 10 px, and column
    // 30 is the first one outside.
    EXPECT_EQ(Count(half, 0, 0, W / 2, H / 2, [](Rgba p) { return p == RED; }), 20 * 10);
    EXPECT_EQ(half.Pixel(10, 5), RED);
    EXPECT_EQ(half.Pixel(30, 10), BLACK);
}

TEST_F(RendererTest, HugeShapesStillCoverAndBadNumbersAreSkipped) {
    const float nan = std::nanf("");
    DrawList list;
    // This size is huge but finite, so the rectangle still has to be drawn and fill the picture.
    list.Rect(DrawSpace::Screen, {100, 60}, {1e12f, 1e12f}, Color(1, 0, 0), 10.0f);
    list.Rect(DrawSpace::Screen, {nan, 60}, {100, 100}, Color(0, 0, 1));
    // The product overflows to infinity, so this circle is skipped like the commands that hold a
    // NaN.
    list.Circle(DrawSpace::Screen, {100, 60}, 1e30f * 1e30f, Color(0, 0, 1));
    list.Line(DrawSpace::Screen, {{0, 0}, {nan, 5}}, 4, Color(0, 0, 1));
    list.Rect(DrawSpace::Screen, {10, 10}, {10, 10}, Color(0, 0, 1)).clip = {nan, 0, 5, 5};
    // It comes after the bad commands on purpose: it is only seen if the renderer skips those one
    // by one and carries on.
    list.Rect(DrawSpace::Screen, {150, 60}, {10, 10}, Color(0, 1, 0));
    PixelImage image = Draw(list);
    EXPECT_EQ(image.Pixel(100, 60), RED);
    EXPECT_EQ(image.Pixel(2, 2), RED);
    EXPECT_EQ(image.Pixel(150, 60), GREEN) << "drawing goes on after a bad command";
}

TEST_F(RendererTest, BadPictureSizeIsAnErrorNotACrash) {
    LogCapture log;
    DrawList list;
    // A side of 0 and a side one past MAX_SIDE are both refused, and the caller gets an empty
    // picture.
    EXPECT_TRUE(Screenshot::Render(list, 0, 10, nullptr, Color::Black()).Empty());
    EXPECT_TRUE(Screenshot::Render(list, 10, Screenshot::MAX_SIDE + 1, nullptr, Color::Black()).Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot draw a picture"));
}

// --- sorting through drawables -----------------------------------------------------------

class Square : public Drawable {
public:
    // The test fills these in after AddBehaviour, and Draw reads them when the list is built.
    Vec2 center;
    Vec2 size;
    Color color;
    void Draw(DrawList& list) override {
        list.Rect(DrawSpace::Screen, center, size, color).source = "square";
    }
};

TEST_F(RendererTest, PopupLayerCoversLobbyLayerWhateverTheCreationOrder) {
    // The popup is created first, and the lobby gets the high order 500. Both would put the lobby
    // on top if the layer did not decide before them.
    Square* popup = SceneObject::Create("Popup")->AddBehaviour<Square>();
    popup->SetSortingLayer("Popup");
    popup->center = {100, 60};
    popup->size = {60, 60};
    popup->color = Color(1, 0, 0);
    Square* lobby = SceneObject::Create("Lobby")->AddBehaviour<Square>();
    lobby->SetSortingLayer("Lobby");
    lobby->SetSortingOrder(500);
    lobby->center = {90, 60};
    lobby->size = {100, 40};
    lobby->color = Color(0, 0, 1);
    engine.Tick(0.016f);

    PixelImage image = Screenshot::CaptureImage(W, H);
    ASSERT_FALSE(image.Empty());
    // The popup covers x 70..130 and y 30..90, the lobby x 40..140 and y 40..80. (100, 60) lies in
    // both, (50, 60) only in the lobby and (100, 85) only in the popup.
    EXPECT_EQ(image.Pixel(100, 60), RED) << "the popup is drawn over the lobby";
    EXPECT_EQ(image.Pixel(50, 60), BLUE) << "the lobby shows where the popup does not cover it";
    EXPECT_EQ(image.Pixel(100, 85), RED);
}

TEST_F(RendererTest, CaptureUsesTheMainCameraBackground) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddBehaviour<Camera>()->SetBackground(Color::FromBytes(10, 20, 30));
    // Without a size the picture takes the screen's, which the fixture has set to W x H.
    PixelImage image = Screenshot::CaptureImage();
    ASSERT_EQ(image.width, W);
    EXPECT_EQ(image.Pixel(5, 5), (Rgba{10, 20, 30, 255}));
}

// --- placeholders --------------------------------------------------------------------------

// A placeholder's box of 120 x 100 around (100, 60): x 40..160, y 10..110; its shorter side is
// 100 px. Probes are given in the box's units from its centre, plus units of that side.
class PlaceholderDrawingTest : public RendererTest {
protected:
    enum class Seen { Background, Body, Shade, Dark, Light };
    // The two parts add up, so a probe can start at an edge of the box and step in by a length
    // tied to the shorter side. {-0.5, 0, 0.02, 0} is column 100 - 60 + 2 = 42, 2 px inside the
    // left edge.
    struct Probe {
        float boxX, boxY;
        float squareX = 0.0f, squareY = 0.0f;
        Seen seen = Seen::Body;
    };
    static constexpr Color BODY{0.2f, 0.4f, 0.8f};

    // Channels are clamped and rounded, not cut off, so that they compare equal to drawn pixels:
    // BODY becomes 51, 102, 204.
    static Rgba Bytes(Color c) {
        auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }
    // The tones are asked from PlaceholderShapes instead of being written out here, so these tests
    // check which tone lies where and not its exact shade.
    static Rgba Expected(Seen seen) {
        using Tone = PlaceholderShapes::Tone;
        switch (seen) {
            case Seen::Background:
                return BLACK;
            case Seen::Body:
                return Bytes(BODY);
            case Seen::Shade:
                return Bytes(PlaceholderShapes::ToneOf(Tone::Shade, BODY));
            case Seen::Dark:
                return Bytes(PlaceholderShapes::ToneOf(Tone::Dark, BODY));
            case Seen::Light:
                return Bytes(PlaceholderShapes::ToneOf(Tone::Light, BODY));
        }
        return BLACK;
    }
    static Rgba At(const PixelImage& image, const Probe& p) {
        // The cast drops the fraction: the box probe (0.15, 0.135) is 118 and 73.5, which reads
        // pixel (118, 73).
        return image.Pixel(static_cast<int>(100 + p.boxX * 120 + p.squareX * 100),
                           static_cast<int>(60 + p.boxY * 100 + p.squareY * 100));
    }
    PixelImage DrawSprite(const char* sprite) {
        DrawList list;
        // The sprite's name alone selects the form. Box and colour are the same for each sprite,
        // so differences between pictures come from the form.
        list.Rect(DrawSpace::Screen, {100, 60}, {120, 100}, BODY).sprite = sprite;
        return Draw(list);
    }
};

TEST_F(PlaceholderDrawingTest, EachKindIsDrawnAsItsFormInTonesOfItsColour) {
    using S = Seen;
    struct Case {
        const char* sprite;
        std::vector<Probe> probes;
    };
    // Probes without a tone expect the body colour. Background probes check where a form leaves
    // its box empty: the corners around a coin, the hole of a ring, or a point just past the edge,
    // as 0.51 gives column 161 when the box ends at 160.
    const std::vector<Case> cases = {
        {"Image_NormalMode_Court_1_Background",
         {{0, 0}, {-0.49f, -0.49f}, {0.49f, 0.49f}, {0.51f, 0, 0, 0, S::Background}}},
        {"Image_Box_RareBox_Medium",
         {{0, 0},
          {0.15f, 0.135f, 0, 0, S::Dark},
          {0, 0.135f, 0, 0, S::Light},
          {0.3f, -0.3f, 0, 0, S::Shade}}},
        {"Image_Box_RareBox_Medium_Top",
         {{0, 0}, {0.15f, -0.45f, 0, 0, S::Dark}, {0, -0.45f, 0, 0, S::Light}}},
        {"Image_Box_RareBox_Medium_Bottom",
         {{0, 0}, {0.15f, 0.45f, 0, 0, S::Dark}, {0, 0.45f, 0, 0, S::Light}}},
        {"Image_Card_SlowMo_S",
         {{0, 0},
          {-0.5f, 0, 0.02f, 0, S::Dark},
          {0, -0.4f, 0, 0, S::Dark},
          {0, 0.18f, 0.13f, 0, S::Light},
          {0, 0.18f, 0, 0, S::Shade}}},
        {"Icon_Coin",
         {{0, 0},
          {0, 0, 0, 0.48f, S::Dark},
          {0, 0, 0, 0.36f, S::Shade},
          {0.45f, 0.45f, 0, 0, S::Background}}},
        {"Icon_Gem",
         {{0, 0},
          {0, 0, 0, 0.35f, S::Light},
          {0, 0, 0.35f, 0.14f, S::Dark},
          {0.45f, -0.45f, 0, 0, S::Background}}},
        {"Image_LevelUp_Court_1",
         {{0, 0, 0.25f, 0.3f}, {-0.5f, 0, 0.2f, 0, S::Shade}, {0, 0, 0, -0.4f, S::Light}}},
        {"Image_Baller_Ball",
         {{0, 0},
          {0, 0, 0.2525f, 0, S::Dark},
          {0, 0, -0.2525f, 0, S::Dark},
          {0, 0, 0, 0.48f, S::Dark},
          {0.45f, 0.45f, 0, 0, S::Background}}},
        {"Hoop", {{0, 0.3f}, {0, -0.3f, 0, 0, S::Light}, {-0.45f, -0.45f, 0, 0, S::Background}}},
        {"Icon_Ring_S",
         {{0, 0, 0, 0, S::Background},
          {0, 0, 0, 0.37f},
          {0, 0, 0, 0.3f, S::Dark},
          {0, 0, 0, 0.435f, S::Light}}},
        {"Image_Avatar_0", {{-0.4f, 0.4f}, {0, 0, 0, 0.12f, S::Light}, {0, -0.45f, 0, 0, S::Light}}},
    };
    for (const Case& c : cases) {
        // The trace adds the sprite's name to a failure message, as the probes alone would not
        // tell the cases apart.
        SCOPED_TRACE(c.sprite);
        const PixelImage image = DrawSprite(c.sprite);
        for (const Probe& p : c.probes)
            EXPECT_EQ(At(image, p), Expected(p.seen))
                << "at box (" << p.boxX << ", " << p.boxY << ") + side (" << p.squareX << ", " << p.squareY
                << ")";
    }
}

TEST_F(PlaceholderDrawingTest, ASpritesNameIsNeverWrittenOnIt) {
    // Only the form's tones and the background: a written name would leave its glyphs'
    // own, smoothed colours.
    const Rgba allowed[] = {Expected(Seen::Background), Expected(Seen::Body), Expected(Seen::Shade),
                            Expected(Seen::Dark), Expected(Seen::Light)};
    for (const char* sprite : {"Image_NormalMode_Court_1_Background", "Image_Card_SlowMo_S", "Icon_Coin",
                               "Image_Box_RareBox_Medium", "Image_Avatar_0", "Unknown_Sprite_Name"}) {
        SCOPED_TRACE(sprite);
        const PixelImage image = DrawSprite(sprite);
        // A count of 0 also means that the forms' own edges are not smoothed, because a blended
        // edge pixel would be missing from the list too.
        EXPECT_EQ(Count(image, 0, 0, W, H,
                        [&](Rgba p) {
                            return std::find(std::begin(allowed), std::end(allowed), p) == std::end(allowed);
                        }),
                  0);
        // The bar is a third of the box, 4000 of 12000 px, which leaves room for forms such as the
        // coin that do not fill the corners.
        EXPECT_GT(Count(image, 0, 0, W, H, [&](Rgba p) { return p == Expected(Seen::Body); }), 120 * 100 / 3)
            << "its colour keeps most of it";
    }
}

TEST_F(PlaceholderDrawingTest, ACircleIsTheDiscOfItsFormWithABoxedFormsDetailsInside) {
    DrawList list;
    list.Circle(DrawSpace::Screen, {100, 60}, 50, BODY).sprite = "Image_Ray_Angry_Medium";
    // It is drawn after the avatar and at the same centre, so anything it painted would show up on
    // top of the checked pixels.
    list.Circle(DrawSpace::Screen, {100, 60}, 0, BODY).sprite = "Icon_Coin";  // nothing to draw
    const PixelImage image = Draw(list);
    // The square inside a disc of radius 50 reaches about 35 px from the centre. The head at 8 px
    // and the shoulders at 30 px fit in it, while the probe 40 px to the left is outside the
    // square and shows the plain disc.
    EXPECT_EQ(image.Pixel(100, 60 + 8), Expected(Seen::Light)) << "the head, in the square inside the disc";
    EXPECT_EQ(image.Pixel(100, 60 - 30), Expected(Seen::Light)) << "the shoulders";
    EXPECT_EQ(image.Pixel(100 - 40, 60), Expected(Seen::Body));
    EXPECT_EQ(image.Pixel(100 + 45, 60 + 45), BLACK) << "the disc's corner of its box stays empty";
}

TEST_F(PlaceholderDrawingTest, AWorldSpriteTurnsWithItsRotation) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddBehaviour<Camera>();
    camera->SetOrthographicSize(3.0f);  // 20 px per unit, (0, 0) at the picture's centre
    DrawList list;
    // A card on its side: its foot band, at the bottom when upright, is now on the right.
    list.Rect(DrawSpace::World, {0, 0}, {5, 6}, BODY, 90.0f).sprite = "Image_Card_SlowMo_S";
    const PixelImage image = Draw(list, camera);
    EXPECT_EQ(image.Pixel(100 + 48, 60), Expected(Seen::Dark)) << "the foot band, turned";
    EXPECT_EQ(image.Pixel(100 - 48, 60), Expected(Seen::Body));
    EXPECT_EQ(image.Pixel(100, 60), Expected(Seen::Body));
}

// --- text ----------------------------------------------------------------------------------

class RendererTextTest : public RendererTest {
protected:
    void SetUp() override {
        // This comes before the skip because TearDown runs even for a skipped test and needs a
        // saved screen size to put back.
        RendererTest::SetUp();
        if (!Fonts::Shared().Load()) GTEST_SKIP() << "DejaVu fonts are not installed (fonts-dejavu-core)";
    }
    // Leftmost and rightmost columns holding a pixel that passes `test`; -1 when none.
    template <typename F>
    static std::pair<int, int> Columns(const PixelImage& image, F test) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x)
            for (int y = 0; y < image.height; ++y)
                if (test(image.Pixel(x, y))) {
                    // One hit is enough for a column, hence the break. `first` is set once and
                    // `last` moves on with each later hit, so both ends are inclusive.
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
};

TEST_F(RendererTextTest, ColourTagColoursOnlyTheTaggedWord) {
    DrawList list;
    list.Text(DrawSpace::Screen, {100, 60}, {200, 40}, "WWW <color=#FF0000>WWW</color> WWW", 24,
              Color::White());
    PixelImage image = Draw(list);
    auto [redFirst, redLast] = Columns(image, Reddish);
    auto [whiteFirst, whiteLast] = Columns(image, Whitish);
    ASSERT_GE(redFirst, 0) << "the tagged word is drawn red";
    ASSERT_GE(whiteFirst, 0);
    EXPECT_LT(whiteFirst, redFirst) << "untagged words to the left stay white";
    EXPECT_GT(whiteLast, redLast) << "and to the right too";
    // Columns gives an inclusive end and Count takes an exclusive one, hence the + 1.
    EXPECT_EQ(Count(image, redFirst, 0, redLast + 1, H, Whitish), 0) << "no white inside the red word";
    EXPECT_EQ(Count(image, 0, 0, W, 40, [](Rgba p) { return p != BLACK; }), 0) << "centred vertically";
    EXPECT_EQ(Count(image, 0, 80, W, H, [](Rgba p) { return p != BLACK; }), 0);
}

TEST_F(RendererTextTest, TwoColoursShadeTheTextFromTopToFoot) {
    // The brightest red of the glyph rows: white letters shaded white at the top, blue at the
    // foot, keep their red only near the top.
    auto reds = [&](bool gradient) {
        DrawList list;
        DrawCommand& c = list.Text(DrawSpace::Screen, {100, 60}, {200, 60}, "HHH", 40, Color::White());
        // On a text, two point colours run from the top of the letters to their foot.
        if (gradient) c.pointColors = {Color::White(), Color(0, 0, 1)};
        PixelImage image = Draw(list);
        int top = -1, bottom = -1;
        // Rows with ink are found by their blue, which white and blue letters both have. Looking
        // for red would miss the foot of the shaded text, the very part to be measured.
        for (int y = 0; y < H; ++y)
            if (Count(image, 0, y, W, y + 1, [](Rgba p) { return p.b > 128; }) > 0) {
                if (bottom < 0) bottom = y;
                top = y;
            }
        auto reddest = [&](int y) {
            int most = 0;
            // The type is spelled out because the channel is narrower than int, and std::max
            // cannot deduce one type from two.
            for (int x = 0; x < W; ++x) most = std::max<int>(most, image.Pixel(x, y).r);
            return most;
        };
        return std::pair<int, int>{reddest(top), reddest(bottom)};
    };
    const auto [plainTop, plainFoot] = reds(false);
    EXPECT_GT(plainTop, 200);
    EXPECT_GT(plainFoot, 200) << "without the gradient the text is white throughout";
    const auto [shadedTop, shadedFoot] = reds(true);
    EXPECT_GT(shadedTop, 180) << "the top keeps the first colour";
    EXPECT_LT(shadedFoot, 60) << "the foot takes the second";
}

TEST_F(RendererTextTest, SizeTagChangesTheDrawnSize) {
    auto heightOf = [&](const std::string& text) {
        DrawList list;
        list.Text(DrawSpace::Screen, {100, 60}, {200, 100}, text, 20, Color::White());
        PixelImage image = Draw(list);
        int top = -1, bottom = -1;
        for (int y = 0; y < H; ++y)
            if (Count(image, 0, y, W, y + 1, Whitish) > 0) {
                if (bottom < 0) bottom = y;
                top = y;
            }
        // Both ends are inclusive, hence the + 1. A text that was not drawn would give -1 - -1 + 1
        // = 1, which the check for more than 10 below catches.
        return top - bottom + 1;
    };
    int plain = heightOf("HHH");
    EXPECT_GT(plain, 10);
    // The base size is 20, so 40 and 200% both double the height and 50% halves it. The second
    // text never closes its tag, and the size still holds to the end.
    EXPECT_NEAR(heightOf("<size=40>HHH</size>"), 2 * plain, 3);
    EXPECT_NEAR(heightOf("<size=200%>HHH"), 2 * plain, 3);
    EXPECT_NEAR(heightOf("<SIZE=50%>HHH</SIZE>"), plain / 2, 2) << "upper-cased tags still work";
}

TEST_F(RendererTextTest, WorldTextIsSizedInUnits) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddBehaviour<Camera>();
    camera->SetOrthographicSize(3.0f);  // 20 px per unit
    DrawList world;
    world.Text(DrawSpace::World, {0, 0}, {8, 2}, "88", 1.0f, Color::White());
    DrawList screen;
    screen.Text(DrawSpace::Screen, {100, 60}, {160, 40}, "88", 20.0f, Color::White());
    // The camera stands at the origin, so the box of 8 x 2 units becomes 160 x 40 px around (100,
    // 60). The whole pictures have to be equal, smoothed edges included.
    EXPECT_EQ(Draw(world, camera).rgba, Draw(screen, camera).rgba) << "1 unit at 20 px per unit is 20 px";
}

TEST_F(RendererTextTest, AlignmentPlacesLinesInTheBox) {
    auto columns = [&](TextAlign align) {
        DrawList list;
        // The box covers x 20..180. The tolerance of 3 px leaves room for the blank space beside a
        // letter and for its faint edge pixels.
        list.Text(DrawSpace::Screen, {100, 60}, {160, 80}, "HI", 20, Color::White(), align);
        return Columns(Draw(list), Whitish);
    };
    auto left = columns(TextAlign::Left);
    auto centre = columns(TextAlign::Center);
    auto right = columns(TextAlign::Right);
    EXPECT_NEAR(left.first, 20, 3) << "box starts at x 20";
    EXPECT_NEAR(right.second, 179, 3) << "box ends at x 180";
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 100, 3);
}

TEST_F(RendererTextTest, LinesStackDownwards) {
    DrawList list;
    list.Text(DrawSpace::Screen, {100, 60}, {200, 100}, "<color=red>TOP</color>\n<color=blue>LOW</color>", 20,
              Color::White());
    PixelImage image = Draw(list);
    int redRows = 0, blueRows = 0, redSum = 0, blueSum = 0;
    for (int y = 0; y < H; ++y) {
        // The comma keeps both updates under the if. Dividing the sum by the number of rows below
        // gives the middle height of each colour.
        if (Count(image, 0, y, W, y + 1, Reddish)) redRows++, redSum += y;
        if (Count(image, 0, y, W, y + 1, Bluish)) blueRows++, blueSum += y;
    }
    // These stop the test before the divisions below, which would otherwise divide by zero if a
    // colour were missing.
    ASSERT_GT(redRows, 0);
    ASSERT_GT(blueRows, 0);
    // Rows count from the bottom, so the higher line has the larger average.
    EXPECT_GT(redSum / redRows, blueSum / blueRows + 10) << "the first line is above the second";
}

TEST_F(RendererTextTest, RectLabelIsDrawnInAContrastingColour) {
    DrawList list;
    // The label brings no colour of its own: on this dark blue it has to come out light to be
    // counted as whitish.
    list.Rect(DrawSpace::Screen, {100, 60}, {160, 80}, Color(0.1f, 0.1f, 0.6f)).text = "BALL";
    PixelImage image = Draw(list);
    EXPECT_GT(Count(image, 20, 20, 180, 100, Whitish), 20);
}

TEST(FontsTest, MissingFontsAreLoggedAndTextIsSkipped) {
    Engine engine;
    LogCapture log;
    // A separate Fonts object with a folder of its own leaves the shared one, which other tests
    // draw with, untouched.
    Fonts none({"/nonexistent/fonts"});
    EXPECT_FALSE(none.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DejaVuSans.ttf not found in /nonexistent/fonts"));
    EXPECT_FALSE(none.InstallTextMetrics());
    // Without a font, measuring falls back to the estimate, so layout still gets usable sizes.
    EXPECT_EQ(none.Measure("abcd", 10), TextMetrics::Estimate("abcd", 10));

    Vec2 previous = Camera::ScreenSize();
    Camera::SetScreenSize({100, 50});
    DrawList list;
    list.Text(DrawSpace::Screen, {50, 25}, {100, 50}, "HELLO", 20, Color::White());
    list.Rect(DrawSpace::Screen, {5, 5}, {4, 4}, Color(1, 0, 0));
    // The failing fonts are passed in explicitly, so the text is skipped even on a machine that
    // has DejaVu installed.
    PixelImage image = Screenshot::Render(list, 100, 50, nullptr, Color::Black(), none);
    Camera::SetScreenSize(previous);
    EXPECT_EQ(image.Pixel(5, 5), RED) << "shapes still draw";
    EXPECT_EQ(image.Pixel(50, 25), BLACK);
    // The fonts were needed several times by now, by Load, by InstallTextMetrics and by the
    // drawing of the text, but the error is logged only the first time.
    EXPECT_EQ(log.Count("not found"), 1) << "said once";
}

TEST(FontsTest, InstalledMetricsMeasureTheRealFont) {
    if (!Fonts::Shared().Load()) GTEST_SKIP() << "DejaVu fonts are not installed";
    // From here on TextMetrics measures with the loaded font instead of its estimate, which the
    // calls below depend on.
    ASSERT_TRUE(Fonts::Shared().InstallTextMetrics());
    Vec2 narrow = TextMetrics::MeasureLine("iiii", 20);
    Vec2 wide = TextMetrics::MeasureLine("WWWW", 20);
    Vec2 doubled = TextMetrics::MeasureLine("WWWW", 40);
    EXPECT_LT(narrow.x, wide.x) << "a proportional face, unlike the estimate";
    EXPECT_NEAR(doubled.x, 2 * wide.x, 4);
    // At size 20 that makes 20 * 1.16 = 23.2 px.
    EXPECT_NEAR(wide.y, 23, 3) << "DejaVu's line distance is about 1.16 em";
    EXPECT_EQ(Fonts::Shared().Measure("", 20).x, 0);
}

}  // namespace
