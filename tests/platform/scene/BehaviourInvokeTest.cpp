// A behaviour's method called by name after a delay on the frame clock.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

// Unscaled seconds per frame; at a time scale of 0.5 a frame adds only 0.05 s to the delay clock.
constexpr float FRAME = 0.1f;

// Answers one name, "Ring", writing down the frame time of every call.
class Bell : public Behaviour {
public:
    std::vector<double> rungAt;

protected:
    // Returning false reports the name as unknown, which the caller turns into the logged error
    // checked below.
    bool InvokeMethod(std::string_view method) override {
        if (method != "Ring") return false;
        rungAt.push_back(Engine::Current().Time());
        return true;
    }
};

class BehaviourInvokeTest : public ::testing::Test {
protected:
    Engine engine;
    LogCapture log;
};

}  // namespace

TEST_F(BehaviourInvokeTest, TheNamedMethodRunsOnceWhenItsScaledDelayIsOverAndStillWhenHidden) {
    SceneObject* object = SceneObject::Create("Bell");
    Bell* bell = object->AddBehaviour<Bell>();
    engine.SetTimeScale(0.5f);
    bell->Invoke("Ring", 0.5f);
    // The delay of 0.5 s needs ten frames of 0.05 s, so the call is still one frame away here. The
    // object is then hidden, and the tenth frame must ring all the same.
    engine.Run(9, FRAME);  // 0.45 s of scaled time
    EXPECT_TRUE(bell->rungAt.empty());
    object->SetActive(false);
    engine.Run(3, FRAME);
    ASSERT_EQ(bell->rungAt.size(), 1u) << "hiding does not cancel the call";
    EXPECT_NEAR(bell->rungAt[0], 0.5, 1e-6);
    engine.Run(10, FRAME);
    EXPECT_EQ(bell->rungAt.size(), 1u);

    // A zero delay still goes through the frame clock, so the call comes with the next tick.
    bell->Invoke("Ring", 0.0f);
    EXPECT_EQ(bell->rungAt.size(), 1u) << "never inside the call";
    engine.Tick(FRAME);
    EXPECT_EQ(bell->rungAt.size(), 2u);
}

TEST_F(BehaviourInvokeTest, AnUnknownNameIsLoggedAndADestroyedOrCancelledCallDoesNothing) {
    SceneObject* object = SceneObject::Create("Bell");
    Bell* bell = object->AddBehaviour<Bell>();
    bell->Invoke("Knock", 0.1f);
    engine.Run(2, FRAME);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invoke: no method \"Knock\" on Bell"));
    EXPECT_TRUE(bell->rungAt.empty());

    // Invoke returns the handle that CancelCall takes. Two frames then run past the delay to show
    // that nothing fires.
    engine.CancelCall(bell->Invoke("Ring", 0.1f));
    engine.Run(2, FRAME);
    EXPECT_TRUE(bell->rungAt.empty());

    bell->Invoke("Ring", 0.1f);
    SceneObject::Destroy(object);
    // Clearing the log here leaves only what the pending call might write. The bell itself must
    // not be read after these frames, since its object has been destroyed by then.
    log.Clear();
    engine.Run(3, FRAME);
    EXPECT_TRUE(log.Lines().empty()) << "the call is skipped without a trace";
}
