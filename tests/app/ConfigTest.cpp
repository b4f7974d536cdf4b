/*
 * Pins down the values and rules that Config hands to the game: screen reference sizes, the spawn
 * area draw, the aim assist rule, lookup tables and texts, and four reads that go through to a
 * registered match scene. Most tests compare static data with literals, so a deliberate change of
 * balance or text has to be made here too. The scene reads are judged by the type of exception
 * that comes out, which shows how far the call got. The registered scene and the screen size are
 * state outside the tests, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/Config.h"
#include "platform/device/Device.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::Config;
using Tessaly::Swishvale::App::ConfigMatchScene;
using Tessaly::Swishvale::Common::BallPoint;

namespace {

// Stands in for the match scene's controller. Its accessors answer with a failure of their
// own, so a test sees whether Config asked the scene or refused before asking.
struct UnusedAccessor : std::runtime_error {
    UnusedAccessor() : std::runtime_error("asked the match scene") {}
};

// The accessors return references, so throwing also spares the fake from owning spawn data that no
// test looks at.
class FakeMatchScene : public Platform::Trackable, public ConfigMatchScene {
public:
    std::vector<Swishvale::Game::HorizontalSpawnAreaData>& HorizontalUserBallSpawnAreas() override {
        throw UnusedAccessor();
    }
    Swishvale::Game::VerticalSpawnAreaData& VerticalBallSpawnArea() override { throw UnusedAccessor(); }
    std::vector<Swishvale::Game::Locked3PtsSpawnAreaData>& Locked3PtsSpawnPositionDatas() override {
        throw UnusedAccessor();
    }
    std::vector<Swishvale::Game::HoopSideContainer>& HoopSideContainers() override { throw UnusedAccessor(); }
};

// Runs the four scene reads and expects one kind of failure from them: the fake's own when the
// call reached the scene, Config's std::logic_error when it was refused first.
void ExpectAllSceneReads(bool sceneAsked) {
    if (sceneAsked) {
        EXPECT_THROW(Config::HORIZONTAL_USER_BALL_SPAWN_AREAS(), UnusedAccessor);
        EXPECT_THROW(Config::VERTICAL_BALL_SPAWN_AREA(), UnusedAccessor);
        EXPECT_THROW(Config::LOCKED3PTS_BALL_SPAWN_AREAS(), UnusedAccessor);
        EXPECT_THROW(Config::HOOP_SIDE_CONTAINERS(), UnusedAccessor);
    } else {
        // UnusedAccessor derives from std::runtime_error, which is no relative of
        // std::logic_error, so a read that did reach the fake cannot pass here by accident.
        EXPECT_THROW(Config::HORIZONTAL_USER_BALL_SPAWN_AREAS(), std::logic_error);
        EXPECT_THROW(Config::VERTICAL_BALL_SPAWN_AREA(), std::logic_error);
        EXPECT_THROW(Config::LOCKED3PTS_BALL_SPAWN_AREAS(), std::logic_error);
        EXPECT_THROW(Config::HOOP_SIDE_CONTAINERS(), std::logic_error);
    }
}

}  // namespace

TEST(ConfigTest, ScreenConstants) {
    EXPECT_FLOAT_EQ(Config::REF_RESOLUTION.x, 1920.0f);
    EXPECT_FLOAT_EQ(Config::REF_RESOLUTION.y, 1080.0f);
    // The bounds are the reference resolution divided by 100: 1920 gives 19.2 and 1080 gives 10.8.
    EXPECT_FLOAT_EQ(Config::REF_BOUNDS.x, 19.2f);
    EXPECT_FLOAT_EQ(Config::REF_BOUNDS.y, 10.8f);

    Platform::Device::SetScreenSize(1280, 720);
    // The ratio is reference over screen, not the other way round: 1920 / 1280 = 1.5 and 1080 /
    // 720 = 1.5.
    EXPECT_FLOAT_EQ(Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION().x, 1.5f);
    EXPECT_FLOAT_EQ(Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION().y, 1.5f);
    Platform::Device::SetScreenSize(3840, 1080);  // read again on every call
    // The axes are worked out separately: 1920 / 3840 = 0.5 while 1080 / 1080 = 1.
    EXPECT_FLOAT_EQ(Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION().x, 0.5f);
    EXPECT_FLOAT_EQ(Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION().y, 1.0f);
}

TEST(ConfigTest, SpawnAreaDrawAtItsBoundaries) {
    EXPECT_EQ(Config::SPAWN_AREA_PERCENTAGES.at(BallPoint::OnePt), 0.5f);
    EXPECT_EQ(Config::SPAWN_AREA_PERCENTAGES.at(BallPoint::TwoPts), 0.25f);
    EXPECT_EQ(Config::SPAWN_AREA_PERCENTAGES.at(BallPoint::ThreePts), 0.25f);

    // The shares add up to edges at 0.5 and 0.75, and a draw equal to an edge belongs to the area
    // above it. A draw of exactly 1.0 lies past the last share and must still give ThreePts.
    const std::vector<std::pair<float, BallPoint>> draws = {
        {0.0f, BallPoint::OnePt},     {0.4999f, BallPoint::OnePt},  {0.5f, BallPoint::TwoPts},
        {0.7499f, BallPoint::TwoPts}, {0.75f, BallPoint::ThreePts}, {1.0f, BallPoint::ThreePts}};
    for (const auto& [r, point] : draws) EXPECT_EQ(Config::SpawnAreaForDraw(r), point) << r;
}

TEST(ConfigTest, AimAssistRule) {
    EXPECT_FALSE(Config::IsSnapAllowed(2, 0, 5));  // level 2: off whatever the shots
    // At level 1 a single shot is below the shot threshold of 2, so snapping is on. With two shots
    // it depends on the misses: two are too few, the third turns it on again.
    EXPECT_TRUE(Config::IsSnapAllowed(1, 1, 0));
    EXPECT_FALSE(Config::IsSnapAllowed(1, 2, 2));
    EXPECT_TRUE(Config::IsSnapAllowed(1, 2, 3));
    EXPECT_EQ(Config::GAMEPLAY_HAND_ANIM_LEVEL_THRESHOLD, 1);
    EXPECT_EQ(Config::GAMEPLAY_HAND_ANIM_SHOT_COUNT_THRESHOLD, 2);
    EXPECT_EQ(Config::GAMEPLAY_HAND_ANIM_MISSED_SHOT_COUNT_THRESHOLD, 3);
}

TEST(ConfigTest, TablesAndTexts) {
    EXPECT_FLOAT_EQ(Config::BALL_DIRECTION_ON_FIRST_TOUCH.x, -0.2f);
    EXPECT_FLOAT_EQ(Config::BALL_DIRECTION_ON_FIRST_TOUCH.y, 0.8f);
    EXPECT_FLOAT_EQ(Config::DEFAULT_FIXED_DELTA_TIME, 0.0166f);
    EXPECT_EQ(Config::TURN_DURATION, 90);
    EXPECT_EQ(Config::GAME_RESET_QUIT_TIME_THRESHOLD, 30);

    // A wrong size ends the test here. The lookups below use at(), which throws on a missing key
    // instead of adding an empty entry.
    ASSERT_EQ(Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.size(), 12u);
    EXPECT_EQ(Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.at("0"), "#F57F29");
    EXPECT_EQ(Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.at("10"), "#D1DD57");
    EXPECT_EQ(Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.at("11"), "#EBE5DE");

    using Tessaly::Utilities::MinMaxEntity;
    // The list is compared whole, so the order of the pairs counts as well as their numbers. The
    // outer parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Config::CARD_USAGE_INDICATOR_ANIM_MIN_MAX_DURATION_LIST,
              (std::vector<MinMaxEntity>{{72, 63}, {45, 38}, {25, 15}}));

    const std::vector<std::string> countries = {"US", "JP", "HK", "AU", "CA", "GB", "TW", "SK",
                                                "SE", "DK", "NO", "AT", "DE", "FR", "SG", "NZ"};
    EXPECT_EQ(Config::InterstitialAdExcludedCountryCodes, countries);
    // The prefix carries its own trailing underscore, so callers append the court's name directly.
    EXPECT_EQ(Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + "Court_3", "Crown_Blacktop_Court_3");
    EXPECT_EQ(Config::LEADERBOARD_STATISTICS_CROWN, "Crown");
    EXPECT_EQ(Config::LEADERBOARD_STATISTICS_RING, "Ring");
    EXPECT_EQ(Config::DefaultCharacterName, "Baller");
    EXPECT_EQ(Config::FREE_BOX_SPRITE_NAME, "Spalding");
}

TEST(ConfigTest, SceneReadsNeedALiveMatchScene) {
    EXPECT_FALSE(Config::HasMatchScene());
    ExpectAllSceneReads(false);

    auto scene = std::make_unique<FakeMatchScene>();
    Config::RegisterMatchScene(scene.get());
    EXPECT_TRUE(Config::HasMatchScene());
    ExpectAllSceneReads(true);

    FakeMatchScene other;
    Config::UnregisterMatchScene(&other);  // not the registered one: no effect
    EXPECT_TRUE(Config::HasMatchScene());
    Config::UnregisterMatchScene(scene.get());
    ExpectAllSceneReads(false);

    // A scene destroyed without unregistering is never reached again.
    Config::RegisterMatchScene(scene.get());
    // Config still holds the registration at this point, so the checks below show that it notices
    // the scene's end by itself.
    scene.reset();
    EXPECT_FALSE(Config::HasMatchScene());
    ExpectAllSceneReads(false);
}
