// The shot map: which pulls score from which spot. The player's own launch velocity (no aim
// assist) for pulls of 0 to 340 reference pixels, aimed at every direction from 30 degrees past
// straight up (away from the hoop) down to level toward it, flown from each kind of spawn spot
// of the left hoop on court 1 as a match builds it: the play-field template (hoop, board,
// stands, floor, removal zone and the court's gravity), the pools' ball shot as the ball
// shoots, the match's fixed step and the play field's basket rule. The right hoop is the
// mirror image. Printed: the basket rate of each 20-px band of pull length, per spot, and the
// shortest and longest pull that scored. One figure: the time of the whole map.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Config.h"
#include "game/application/GameConfig.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/ShotVelocity.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/gameplay/GroundController.h"
#include "game/presentation/hoop/HoopController.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Platform::Vec2;
using Swishvale::App::Config;
using Swishvale::Common::HoopSide;
using Swishvale::Game::BallController;
using Swishvale::Game::BallControllerData;
using Swishvale::Game::CourtLayout;
using Swishvale::Game::GameBallModule;
using Swishvale::Game::ShotVelocity;

namespace {

constexpr float STEP = Config::DEFAULT_FIXED_DELTA_TIME;
constexpr float MAX_FLIGHT_SECONDS = 6.0f;
constexpr int MAX_PULL = 340;
constexpr int PULL_STEP = 5;
constexpr int BAND = 20;
constexpr int BANDS = (MAX_PULL + BAND - 1) / BAND;
// Directions of the pull's push, degrees from +x for the left hoop: 60 is 30 past straight up
// away from the hoop, 180 level toward it. Lobs score in windows well under a degree wide.
constexpr float FIRST_ANGLE = 60.0f;
constexpr float LAST_ANGLE = 180.0f;
constexpr float ANGLE_STEP = 0.25f;
constexpr HoopSide SIDE = HoopSide::Left;

struct Spot {
    std::string name;
    Vec2 position;
};

// Each zone's close and far edge (neighbouring zones share one) at the lowest and highest y the
// ball module draws there (the band starts higher near the hoop), and the locked spot.
std::vector<Spot> Spots(const CourtLayout& layout) {
    const Swishvale::Game::HorizontalSpawnAreaData band = layout.SpawnArea(SIDE);
    const float cleanShotX = layout.Hoop(SIDE).CleanShotPoint.x;
    const std::pair<const char*, float> edges[] = {{"1pt close", band.OnePtSpawnArea.CloseXPosition},
                                                   {"1pt far/2pt", band.TwoPtSpawnArea.CloseXPosition},
                                                   {"2pt far/3pt", band.ThreePtSpawnArea.CloseXPosition},
                                                   {"3pt far", band.ThreePtSpawnArea.FarXPosition}};
    std::vector<Spot> spots;
    for (const auto& [name, x] : edges) {
        const float lower =
            std::fabs(x - cleanShotX) <= GameBallModule::NEAR_HOOP_DISTANCE
                ? layout.VerticalSpawnArea.LowerYPosition + GameBallModule::NEAR_HOOP_LOWER_RAISE
                : layout.VerticalSpawnArea.LowerYPosition;
        spots.push_back({std::string(name) + " low", {x, lower}});
        spots.push_back({std::string(name) + " high", {x, layout.VerticalSpawnArea.HigherYPosition}});
    }
    spots.push_back({"locked 3pt", layout.Locked3PtsSpot(SIDE).SpawnPosition});
    return spots;
}

// The match's court with a ball per aim, all flown at once (balls never touch each other).
class ShotMap {
public:
    explicit ShotMap(const CourtLayout& layout) : _layout(layout) {
        Platform::Camera::SetScreenSize({1920, 1080});
        Platform::SceneObject* camera = Platform::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddBehaviour<Platform::Camera>()->SetOrthographicSize(5.4f);
        Swishvale::Game::GameConfig::Init();
        Swishvale::Game::GameplayViewTemplate::Register();
        _engine.SetFixedDeltaTime(STEP);
        _court = Platform::ObjectTemplates::Instantiate(Swishvale::Game::GameplayViewTemplate::Name("1"));
        _engine.Tick(STEP);
        // The play field shows its ground when the match begins: from then on it counts touches.
        _court->FindChild("Ground")->Get<Swishvale::Game::GroundController>()->Show();
        auto* hoop = _court->FindChild(Swishvale::Game::GameplayViewTemplate::HoopPath(SIDE))
                         ->Get<Swishvale::Game::HoopController>();
        _leftEnd = hoop->LeftColliderTransform();
        _rightEnd = hoop->RightColliderTransform();
        Platform::SceneObject* holder = _court->FindChild("Balls");
        const int aims = static_cast<int>(std::lround((LAST_ANGLE - FIRST_ANGLE) / ANGLE_STEP)) + 1;
        for (int i = 0; i < aims; ++i) {
            _angles.push_back(FIRST_ANGLE + ANGLE_STEP * static_cast<float>(i));
            _balls.push_back(Swishvale::Game::BallObjectFactory::Create(holder, _layout.Ball));
        }
    }

    float Gravity() const { return Platform::PhysicsWorld::Current().Gravity().y; }
    std::size_t Aims() const { return _angles.size(); }

    // How many of the aims at pull `drag` from `spot` score.
    int Baskets(Vec2 spot, float drag) {
        struct Flight {
            BallController* ball;
            Vec2 last;
        };
        std::vector<Flight> flights;
        // Handed out by the pool, placed and shown by the play field, prepared, then thrown.
        for (BallController* ball : _balls) {
            Swishvale::Game::BallObjectFactory::Unpark(*ball);
            auto data = std::make_shared<BallControllerData>();
            data->UserType = Swishvale::Common::UserType::Player;
            data->HoopSide = SIDE;
            data->GroundTopPosition = _layout.Floor.TopY;
            ball->BallTransform()->SetLocalPosition(spot);
            ball->SetData(data);
            ball->Show();
            flights.push_back({ball, spot});
        }
        _engine.Tick(STEP);
        for (std::size_t i = 0; i < _balls.size(); ++i) {
            const float radians = _angles[i] * Platform::DEG_TO_RAD;
            _balls[i]->PrepareBall();
            _balls[i]->Object().GetInChildren<Platform::CircleCollider>(true)->SetTrigger(false);
            _balls[i]->ShootBall(
                ShotVelocity::LaunchVelocity({std::cos(radians), std::sin(radians)}, drag, SIDE));
        }
        // Back to the pool: hidden as a destroyed ball is, then parked.
        auto finish = [](BallController& ball) {
            if (ball.Data() != nullptr) ball.Hide();
            Swishvale::Game::BallObjectFactory::Park(ball);
            return true;
        };
        int baskets = 0;
        for (float t = 0.0f; t < MAX_FLIGHT_SECONDS && !flights.empty(); t += STEP) {
            _engine.Tick(STEP);
            const float rimHeight = _leftEnd->Position().y;
            const float left = _leftEnd->Position().x;
            const float right = _rightEnd->Position().x;
            std::erase_if(flights, [&](Flight& flight) {
                BallController& ball = *flight.ball;
                // Gone from the removal zone, or faded after its second ground touch.
                if (ball.Data() == nullptr) return finish(ball);
                const Platform::Vec3 at = ball.BallTransform()->Position();
                const bool between = at.x > left && at.x < right;
                const bool wentUnder = flight.last.y >= rimHeight && at.y <= rimHeight;
                const bool wentAbove = flight.last.y <= rimHeight && at.y >= rimHeight;
                flight.last = {at.x, at.y};
                // The play field stops following a ball that touched the ground twice or came up
                // through the ring.
                if (ball.Data()->GroundTouchCount > Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD)
                    return finish(ball);
                if (!between || !(wentUnder || wentAbove)) return false;
                if (wentUnder) ++baskets;
                return finish(ball);
            });
        }
        for (Flight& flight : flights) finish(*flight.ball);
        return baskets;
    }

private:
    const CourtLayout& _layout;
    Platform::Engine _engine;
    Platform::SceneObject* _court = nullptr;
    Platform::Transform* _leftEnd = nullptr;
    Platform::Transform* _rightEnd = nullptr;
    std::vector<float> _angles;
    std::vector<BallController*> _balls;
};

void PrintMap(const CourtLayout& layout) {
    ShotMap map(layout);
    std::printf(
        "Shot map: court layout %s, gravity %.2f m/s2, step %.4f s, %zu aims from %.0f to %.0f degrees\n",
        layout.Version.c_str(), map.Gravity(), STEP, map.Aims(), FIRST_ANGLE, LAST_ANGLE);
    std::printf("basket rate (%%) of the aims per band of pull length (reference px)\n%-18s", "spot");
    for (int b = 0; b < BANDS; ++b) std::printf("%6d", b * BAND);
    std::printf("  scores from .. to\n");
    for (const Spot& spot : Spots(layout)) {
        std::printf("%-18s", spot.name.c_str());
        std::optional<int> first, last;
        int band = -1, baskets = 0, shots = 0;
        auto flush = [&] {
            if (band >= 0) std::printf("%6.1f", 100.0 * baskets / std::max(shots, 1));
            baskets = shots = 0;
        };
        for (int drag = 0; drag <= MAX_PULL; drag += PULL_STEP) {
            const int bandOf = std::min(drag / BAND, BANDS - 1);
            if (bandOf != band) {
                flush();
                band = bandOf;
            }
            const int scored = map.Baskets(spot.position, static_cast<float>(drag));
            baskets += scored;
            shots += static_cast<int>(map.Aims());
            if (scored > 0) {
                if (!first) first = drag;
                last = drag;
            }
        }
        flush();
        if (first)
            std::printf("  %d .. %d\n", *first, *last);
        else
            std::printf("  never\n");
        std::fflush(stdout);
    }
}

void BM_ShotMap(benchmark::State& state) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    std::optional<CourtLayout> layout = CourtLayout::Load();
    if (!layout) {
        state.SkipWithError("the court layout does not read");
        return;
    }
    for (auto _ : state) PrintMap(*layout);
}
BENCHMARK(BM_ShotMap)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
