/*
 * Steps the engine by hand through the gem flight and the icon's bounce, and compares positions
 * and scale at chosen moments. SetUp wires five plain objects, a start point and an icon into the
 * controller and counts the currency manager's gem events. Each test starts one animation first
 * and then moves the shared clock t forward through RunTo, so the asserted times count from the
 * start of that animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cards/presentation/CardBurnCurrencyAnimController.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"

// The card-burn screen's gem flight over plain objects: the gems start together, leave one
// after the other 0.1 s apart, land by the gem icon and bounce it, each landing showing the
// gem balance.
namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::SceneObject;
using Platform::Vec3;
using Flight = Cards::CardBurnCurrencyAnimController;

// Start and icon lie 4 apart in x, far more than the 1e-3 tolerances, so x alone tells whether a
// gem has left or arrived.
const Vec3 START{2.0f, 1.0f, 0.0f};
const Vec3 ICON{6.0f, 3.0f, 0.0f};

class CardBurnGemFlightTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        LoadRepositories();
        currency = Add<App::AppManagerSlot::Currency>();
        // The tests change no balance themselves, so the count shows the events that the landings
        // cause.
        currency->OnGemValueChangedEvent.Add(
            [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                ++gemShows;
            });
        Platform::TweenRunner::Current();
        SceneObject* root = SceneObject::Create("Flight");
        Flight::SceneReferences r;
        r.RectGemContainer = root->CreateChild("RectGemContainer");
        r.RectGemContainer->GetTransform().SetPosition(START);
        r.GemDisappearPoint = icon = root->CreateChild("ImgGemTarget");
        icon->GetTransform().SetPosition(ICON);
        for (int i = 0; i < 5; ++i) {
            SceneObject* gem = root->CreateChild("Gem");
            gem->SetActive(false);
            gems.push_back(gem);
            r.GemAnimatedImages.push_back(gem);
        }
        flight = root->AddBehaviour<Flight>();
        flight->SetSceneReferences(r);
    }
    // Targets are absolute times since the start, not durations, and a target already passed adds
    // no tick. Calls must therefore come in rising order.
    void RunTo(double seconds) {
        while (t + 1e-9 < seconds) {
            engine.Tick(STEP);
            t += STEP;
        }
    }
    static constexpr float STEP = 0.01f;
    Application::Managers::CurrencyManager* currency = nullptr;
    Flight* flight = nullptr;
    SceneObject* icon = nullptr;
    std::vector<SceneObject*> gems;
    int gemShows = 0;
    double t = 0.0;
};

TEST_F(CardBurnGemFlightTest, GemILeavesAfterITimesATenthAndEveryLandingShowsTheBalance) {
    flight->PlayCardBurnGemAnimation();
    RunTo(0.95);
    std::vector<Vec3> scattered;
    for (SceneObject* gem : gems) scattered.push_back(gem->GetTransform().Position());
    // Gem 0 is left out because it is already flying at 0.95, when the resting places are read.
    // Gem 1 leaves at 0.9 + 0.1 = 1.0, so it rests at 0.97 and moves at 1.05; gem 4 is checked at
    // 1.27 and 1.35.
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        RunTo(0.9 + 0.1 * i - 0.03);
        EXPECT_NEAR(gems[i]->GetTransform().Position().x, scattered[i].x, 1e-3f) << "not left yet";
        RunTo(0.9 + 0.1 * i + 0.05);
        EXPECT_GT(std::abs(gems[i]->GetTransform().Position().x - scattered[i].x), 1e-3f) << "on its way";
    }
    RunTo(2.1);
    for (SceneObject* gem : gems) {
        EXPECT_FALSE(gem->ActiveSelf()) << "landed and hidden";
        EXPECT_NEAR(gem->GetTransform().Position().x, ICON.x, 1e-3f);
        EXPECT_LE(std::abs(gem->GetTransform().Position().y - ICON.y), 0.2f + 1e-4f);
    }
    EXPECT_EQ(gemShows, 5) << "the gem display shows the balance at every landing";
}

TEST_F(CardBurnGemFlightTest, ABounceGoesTo13Then1Then11Then1) {
    std::vector<std::pair<double, float>> scales;
    flight->PlayRewardGemBounceAnimation();
    // at adds up the same steps as t, so each pass runs one tick and records one scale.
    for (double at = STEP; at < 0.8; at += STEP) {
        RunTo(at);
        scales.emplace_back(at, icon->GetTransform().LocalScale().x);
    }
    auto scaleAt = [&](double seconds) {
        return std::min_element(scales.begin(), scales.end(),
                                [seconds](const auto& a, const auto& b) {
                                    return std::abs(a.first - seconds) < std::abs(b.first - seconds);
                                })
            ->second;
    };
    EXPECT_NEAR(scaleAt(0.25), 1.3f, 0.02f);
    // A linear rise to 1.3 over 0.25 s would stand at 1.12 here, so the bound of 1.25 tells the
    // easing apart.
    EXPECT_GT(scaleAt(0.1), 1.25f) << "out-expo: most of the way up early";
    EXPECT_NEAR(scaleAt(0.45), 1.0f, 0.02f);
    EXPECT_GT(scaleAt(0.4), 1.15f) << "in-expo: most of the way down late";
    EXPECT_NEAR(scaleAt(0.55), 1.1f, 0.02f);
    EXPECT_NEAR(scaleAt(0.65), 1.0f, 0.02f);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
