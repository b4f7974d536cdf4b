/*
 * Writes a small frame to a PNG, reads it back and compares it with the same frame kept in memory,
 * then drives the failure paths. Failures are expected as a false or empty result with a log line,
 * not as an exception. Each test works in its own folder, which the fixture clears before and
 * after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the tests apart, and the random seed separates a shuffled run from
        // an in-order one.
        _dir = std::filesystem::temp_directory_path() /
               ("swishvale_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // This clears what an interrupted run left behind. The folder is not created here, so a
        // test that needs it beforehand has to make it.
        std::filesystem::remove_all(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::string PathOf(const std::string& name) const { return (_dir / name).string(); }
    std::filesystem::path _dir;
};

class Marker : public Drawable {
public:
    void Draw(DrawList& list) override {
        // Rect takes a centre and a size: this one covers x 6..10 and y 2..6, so pixel (7, 3) is
        // inside.
        list.Rect(DrawSpace::Screen, {8, 4}, {4, 4}, Color(1, 0, 0));
        list.Rect(DrawSpace::Screen, {30, 15}, {4, 2}, Color(0, 0, 1, 0.5f));
    }
};

TEST_F(PngFileTest, CaptureWritesAPngThatReadsBackPixelForPixel) {
    Engine engine;
    Vec2 previous = Camera::ScreenSize();
    Camera::SetScreenSize({40, 20});
    SceneObject::Create("Marker")->AddBehaviour<Marker>();
    std::string path = PathOf("shots/frame.png");  // the folder does not exist yet
    ASSERT_TRUE(Screenshot::Capture(path, 40, 20));
    PixelImage expected = Screenshot::CaptureImage(40, 20);
    Camera::SetScreenSize(previous);

    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_FALSE(std::filesystem::exists(path + ".part")) << "the temporary file is renamed away";

    PixelImage read = PngFile::Read(path);
    ASSERT_EQ(read.width, 40);
    ASSERT_EQ(read.height, 20);
    EXPECT_EQ(read.rgba, expected.rgba);
    EXPECT_EQ(read.Pixel(7, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(read.Pixel(0, 19), (Rgba{0, 0, 0, 255}));
    Rgba half = read.Pixel(30, 15);
    // Half-transparent blue over black gives about 255 / 2, and the opaque background keeps alpha
    // at 255.
    EXPECT_NEAR(half.b, 128, 3);
    EXPECT_EQ(half.a, 255);
}

TEST_F(PngFileTest, FailuresAreReportedNotThrown) {
    LogCapture log;
    EXPECT_FALSE(PngFile::Write(PathOf("empty.png"), PixelImage{}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "image is empty"));

    EXPECT_TRUE(PngFile::Read(PathOf("missing.png")).Empty());
    std::filesystem::create_directories(_dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Read opens it. The path below also relies on this file.
    std::ofstream(PathOf("junk.png")) << "not a picture";
    EXPECT_TRUE(PngFile::Read(PathOf("junk.png")).Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not read"));

    // A path through a regular file cannot be a folder.
    PixelImage one{1, 1, {1, 2, 3, 4}};
    EXPECT_FALSE(PngFile::Write(PathOf("junk.png/inside.png"), one));

    EXPECT_FALSE(Screenshot::Capture(PathOf("no-engine.png"), 10, 10)) << "no engine is running";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no engine"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("no-engine.png")));
}

}  // namespace
