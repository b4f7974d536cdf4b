/*
 * Checks how CameraBehaviour sizes an orthographic camera so that the area seen at 1920 x 1080
 * stays in view. The fixture makes an engine and a tagged camera; a test then sets the screen size
 * and adds the behaviour, which fits the camera at that moment. A later change of screen takes
 * effect when the behaviour is disabled and enabled again. The last test covers the rule of one
 * live instance.
 */
#include <gtest/gtest.h>

#include "framework/core/CameraBehaviour.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Platform::Camera;
using Tessaly::Platform::Device;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::Utils::CameraBehaviour;

namespace {

class CameraBehaviourTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Camera* camera = nullptr;

    CameraBehaviourTest() {
        SceneObject* object = SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddBehaviour<Camera>();
        // Starts at 1, which no test expects, so a fit that did not run cannot pass for one that
        // did.
        camera->SetOrthographicSize(1.0f);
    }
};

struct ScreenCase {
    int width;
    int height;
    float size;
};

class CameraFitTable : public CameraBehaviourTest, public ::testing::WithParamInterface<ScreenCase> {};

}  // namespace

TEST_P(CameraFitTable, KeepsTheReferenceAreaVisible) {
    const ScreenCase& c = GetParam();
    Device::SetScreenSize(c.width, c.height);
    auto* fit = camera->Object().AddBehaviour<CameraBehaviour>();
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-5f);
    EXPECT_NEAR(fit->ScaledOrthographicSize(), c.size, 1e-5f);
}

// The size is half the visible height, so the reference shows 5.4 up and 9.6 to each side. A
// narrower screen keeps the 9.6 and divides it by its aspect: 2048 / 1536 gives 9.6 / 1.3333 =
// 7.2, and 1080 / 1920 gives 9.6 / 0.5625 = 17.066667.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTable,
                         ::testing::Values(ScreenCase{1920, 1080, 5.4f},  // the reference
                                           ScreenCase{2400, 1080, 5.4f},  // wider: more at the sides
                                           ScreenCase{2048, 1536, 7.2f},  // 4:3: more above and below
                                           ScreenCase{1080, 1920, 17.066667f}));

TEST_F(CameraBehaviourTest, ReEnablingFitsAgainAfterAResolutionChange) {
    auto* fit = SceneObject::Create("CameraFit")->AddBehaviour<CameraBehaviour>();
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, 1e-5f);

    Device::SetScreenSize(2048, 1536);
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, 1e-5f);  // only on enable
    fit->SetEnabled(false);
    fit->SetEnabled(true);
    EXPECT_NEAR(camera->OrthographicSize(), 7.2f, 1e-5f);
}

TEST_F(CameraBehaviourTest, ASecondLiveCopyDestroysItsObjectAndADeadOneIsReplaced) {
    auto* first = SceneObject::Create("CameraFit")->AddBehaviour<CameraBehaviour>();
    SceneObject* duplicate = SceneObject::Create("CameraFit2");
    duplicate->AddBehaviour<CameraBehaviour>();
    EXPECT_TRUE(duplicate->IsPendingDestroy());
    EXPECT_EQ(CameraBehaviour::Instance(), first);

    SceneObject::Destroy(&first->Object());
    engine.Tick(0.016f);
    auto* next = SceneObject::Create("CameraFit3")->AddBehaviour<CameraBehaviour>();
    EXPECT_EQ(CameraBehaviour::Instance(), next);
}
