/*
 * Sets up and reads back trajectory lines for the tests that draw them. The two settings builders
 * describe an aim line and a snap line, and the fixture supplies an engine, the feedback services
 * and a known gravity. After a draw, a test passes the line to the static helpers, which return
 * its active dots, their positions or whether its colours match. The haptics history is shared
 * between tests, so the constructor clears it before anything can play.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/FeedbackServices.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KExtensions.h"
#include "game/presentation/trajectory/TrajectoryLine.h"
#include "game/presentation/trajectory/TrajectoryLineSettings.h"
#include "game/presentation/trajectory/TrajectoryPointColor.h"
#include "game/presentation/trajectory/TrajectoryPointUI.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RichText.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Game::Testing {

// The match's two lines, as the play field sets them up on a court of this length.
inline TrajectoryLineSettings AimLineSettings(float trajectoryLength) {
    // The values are filled in by position, so their order must follow the struct: snap line or
    // not, length, spacing, number of dots, crawl per refresh as a share of a spacing, and the
    // fade.
    return {false, trajectoryLength, 0.5f, 100, 0.05f, false};
}
inline TrajectoryLineSettings SnapLineSettings(float trajectoryLength) {
    // The dots sit closer together and are fewer, so the pool spans at most 50 * 0.225 = 11.25
    // units, against 50 for the aim line.
    return {true, trajectoryLength, 0.225f, 50, 0.05f, false};
}

// An engine with the haptic service (and what the service container needs to begin), so a
// line's vibration reaches the haptics library's history.
class TrajectoryFixture : public ::testing::Test {
protected:
    TrajectoryFixture() {
        Platform::Haptics::ClearHistory();
        services = Testing::PlaceFeedbackServices();
        Platform::PhysicsWorld::Current().SetGravity({0.0f, -9.81f});
        // A tick of zero length lets the placed services begin without any time passing.
        engine.Tick(0.0f);
    }

    // How many times a preset was played (the service leads each with a medium impact).
    static int Played(Platform::Haptics::Preset preset) {
        int count = 0;
        for (const auto& played : Platform::Haptics::History()) count += played.preset == preset ? 1 : 0;
        return count;
    }

    static Platform::Color Hex(const char* hex) {
        Platform::Color color;
        // A text that does not parse is recorded as a failure, but the helper still returns a
        // colour and the test goes on.
        EXPECT_TRUE(Platform::RichText::ParseColor(hex, color)) << hex;
        return color;
    }
    static bool Tinted(const TrajectoryPointUI& dot, TrajectoryPointColor color) {
        auto same = [](Platform::Color a, Platform::Color b) {
            // Alpha is left out, so a faded dot still matches its colour. The tolerance is finer
            // than one step of an 8-bit channel, about 0.0039.
            return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
        };
        // A dot without a border is judged by its fill alone.
        const bool border = dot.SrPointBorder() == nullptr ||
                            same(dot.SrPointBorder()->GetColor(), Hex(TrajectoryPointBorderHex(color)));
        return border && same(dot.SrPoint()->GetColor(), Hex(TrajectoryPointHex(color)));
    }
    // Every dot and the lead dot in that colour.
    static bool LineTinted(const TrajectoryLine& line, TrajectoryPointColor color) {
        // A line without a lead dot never matches, whatever its other dots look like.
        bool all = line.LeadPointUI() != nullptr && Tinted(*line.LeadPointUI(), color);
        for (const auto& dot : line.PointUIList())
            all = all && dot.Get() != nullptr && Tinted(*dot.Get(), color);
        return all;
    }
    static std::vector<TrajectoryPointUI*> ActiveDots(const TrajectoryLine& line) {
        std::vector<TrajectoryPointUI*> dots;
        // The list's order is kept, so the result runs along the path. The lead dot is not part of
        // it.
        for (const auto& dot : line.PointUIList())
            if (dot.Get() != nullptr && dot.Get()->Object().ActiveSelf()) dots.push_back(dot.Get());
        return dots;
    }
    static std::vector<Platform::Vec3> Positions(const TrajectoryLine& line) {
        std::vector<Platform::Vec3> at;
        for (TrajectoryPointUI* dot : ActiveDots(line))
            at.push_back(dot->Object().GetTransform().LocalPosition());
        return at;
    }

    // Declared before the engine, so it is built first and outlives it, which keeps the capture in
    // place while the engine shuts down.
    Platform::LogCapture log;
    Platform::Engine engine;
    App::ServiceContainer* services = nullptr;
};

}  // namespace Tessaly::Swishvale::Game::Testing
