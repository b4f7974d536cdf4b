#pragma once

#include <concepts>
#include <map>
#include <string>
#include <vector>

#include "app/ConfigMatchScene.h"
#include "common/BallPoint.h"
#include "framework/utilities/MinMaxEntity.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::App {

// The game's fixed tuning values, compiled in (unlike the config repositories, which the
// backend can override) and never written at run time. Units: seconds, world units,
// degrees; "real" values are 32-bit floats.
class Config {
public:
    Config() = delete;

    // --- Ball and shot ---
    // Share of new balls spawned in each point area, walked in key order (see SpawnAreaForDraw).
    static inline const std::map<Common::BallPoint, float> SPAWN_AREA_PERCENTAGES{
        {Common::BallPoint::OnePt, 0.5f},
        {Common::BallPoint::TwoPts, 0.25f},
        {Common::BallPoint::ThreePts, 0.25f},
    };
    // Shot velocity per unit of drag, on top of the first-touch push.
    static constexpr float BALL_FORCE_MULTIPLIER = 0.07f;
    static constexpr float BALL_VELOCITY_ON_FIRST_TOUCH = 12.0f;
    // Toward the left hoop; x is mirrored for the right one.
    static constexpr Platform::Vec2 BALL_DIRECTION_ON_FIRST_TOUCH{-0.2f, 0.8f};
    static constexpr float BALL_PREPARING_DURATION = 1.0f;
    static constexpr float BALL_SHAKE_ANIMATION_PLAY_TIME_THRESHOLD = 2.0f;
    static constexpr float PHYSICS_GRAVITY_SCALE_Y = 1.0f;
    // A ball still scores while it has touched the ground at most this many times.
    static constexpr int BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD = 1;

    // --- Hoop ---
    static constexpr float HOOP_MAX_ROTATION = 5.0f;
    static constexpr float HOOP_ROTATION_VELOCITY_MULTIPLIER = 1.0f;
    static constexpr int HOOP_SIDE_ANIMATION_MATCH_COUNT_THRESHOLD = 3;
    static constexpr float HOOP_SIDE_ANIMATION_DURATION_ON_TUTORIAL_MATCH = 5.0f;
    static constexpr float HOOP_SIDE_ANIMATION_DURATION = 3.0f;

    // --- Time and match clock ---
    static constexpr float DEFAULT_TIME_SCALE = 1.0f;
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.0166f;
    static constexpr int ROUND_START_DURATION = 5;
    // Nominal only: the clock plays the matchmaking config's durations.
    static constexpr int TURN_DURATION = 90;
    static constexpr int EXTRA_TIME_DURATION = 20;
    static constexpr int ROUND_LAST_SECONDS_ANIMATION_THRESHOLD = 10;
    static constexpr float BUZZER_BEATER_SLOW_DOWN_TIME_MULTIPLIER = 0.4f;
    static constexpr float BUZZER_BEATER_ZOOM_IN_TWEEN_DURATION = 1.5f;
    static constexpr float BUZZER_BEATER_ZOOM_OUT_TWEEN_DURATION = 1.0f;
    static constexpr float BUZZER_BEATER_ZOOM_SIZE = 4.0f;

    // --- Screen ---
    // Reference screen size in pixels, and the world size it shows (100 pixels a unit).
    static constexpr Platform::Vec2 REF_RESOLUTION{1920.0f, 1080.0f};
    static constexpr Platform::Vec2 REF_BOUNDS = REF_RESOLUTION / 100.0f;

    // --- Aim line, aim assist and slingshot ---
    static constexpr int TRAJECTORY_MAX_POINT_COUNT = 100;
    static constexpr float TRAJECTORY_POINT_DISTANCE = 0.5f;
    static constexpr float TRAJECTORY_POINT_ANIMATION_SPEED = 0.05f;
    static constexpr float TRAJECTORY_BOUNDS_DEGREE_FROM_X_AXIS = 30.0f;
    static constexpr int SNAP_MAX_POINT_COUNT = 50;
    static constexpr float SNAP_POINT_DISTANCE = 0.225f;
    // Both velocity components within this of the assisted shot's snap to it.
    static constexpr float SNAP_DISTANCE = 1.0f;
    static constexpr int SNAP_LEVEL_THRESHOLD = 1;
    static constexpr int SNAP_SHOT_COUNT_THRESHOLD = 2;
    static constexpr int SNAP_MISSED_SHOT_COUNT_THRESHOLD = 3;
    static constexpr int GAMEPLAY_HAND_ANIM_REPEAT_THRESHOLD = 2;
    static constexpr float SLINGSHOT_MAX_DISTANCE = 1.2f;
    static constexpr float SLINGSHOT_DISTANCE_MULTIPLIER = 10.0f;
    // Slingshot colour (hex RGB) of each ball skin id.
    static inline const std::map<std::string, std::string> SLINGSHOT_BALL_ID_COLOR_DICTIONARY{
        {"0", "#F57F29"}, {"1", "#7ABF00"}, {"2", "#0090FF"},  {"3", "#FC0000"},
        {"4", "#614D8B"}, {"5", "#D35BFF"}, {"6", "#FFC71D"},  {"7", "#EB4A73"},
        {"8", "#8D43FF"}, {"9", "#FCFCFC"}, {"10", "#D1DD57"}, {"11", "#EBE5DE"},
    };

    // --- Scoring ---
    static constexpr int EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT = 1;
    static constexpr int EXTRA_SCORE_THRESHOLD_FOR_COMBO = 5;
    static constexpr int EXTRA_SCORE_INCREASE_FOR_COMBO = 1;

    // --- Cards and card hints ---
    static constexpr float MATCHMAKING_CARD_SELECTION_DURATION = 20.0f;
    static constexpr int NORMAL_MODE_MAX_DECK_COUNT = 3;
    static constexpr int LEVELUP_GIFT_CARD_AMOUNT = 2;
    static constexpr int CARD_ALLOW_SHOW_HAND_ANIM_LEVEL_THRESHOLD = 3;
    static constexpr float CARD_HAND_ANIM_MIN_WAIT_DURATION = 45.0f;
    static constexpr float CARD_HAND_ANIM_MAX_WAIT_DURATION = 55.0f;
    static constexpr float CARD_HAND_ANIM_SHOW_DURATION = 3.0f;
    static constexpr float CLUTCH_PLUS10_CARD_HAND_ANIM_LAST_TIME_THRESHOLD = 10.0f;
    static constexpr float CLUTCH_PLUS10_CARD_USAGE_INDICATOR_ANIM_LAST_TIME_THRESHOLD = 10.0f;
    static constexpr float CLEANSHOT_CARD_USAGE_INDICATOR_MIN_DURATION = 1.0f;
    static constexpr float CLEANSHOT_CARD_USAGE_INDICATOR_MAX_DURATION = 10.0f;
    // Three windows of match time for the card use indicator. Min holds the larger bound in
    // every entry: draw between the two bounds whichever is larger.
    static inline const std::vector<Utilities::MinMaxEntity> CARD_USAGE_INDICATOR_ANIM_MIN_MAX_DURATION_LIST{
        {72.0f, 63.0f},
        {45.0f, 38.0f},
        {25.0f, 15.0f},
    };
    static constexpr int CARD_DEROD_HAND_ANIM_TIME_THRESHOLD = 5;

    // --- Opponents and profiles ---
    static constexpr int TOTAL_AVATAR_COUNT = 4;
    static inline const std::string DefaultCharacterName = "Baller";

    // --- Leaderboards ---
    static inline const std::string LEADERBOARD_STATISTICS_CROWN = "Crown";
    static inline const std::string LEADERBOARD_STATISTICS_RING = "Ring";
    static constexpr int LEADERBOARD_MENU_MAX_PLACEMENT = 100;
    // Followed by the court id.
    static inline const std::string BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX = "Crown_Blacktop_";
    static constexpr int BLACKTOP_LEADERBOARD_MAX_PLACEMENT = 100;
    static constexpr int BLACKTOP_LEADERBOARD_GET_TIME_THRESHOLD = 0;

    // --- App and meta-game ---
    static constexpr int GAME_RESET_QUIT_TIME_THRESHOLD = 30;
    static constexpr float TUTORIAL_REWARD_POPUP_TIMER = 15.0f;
    static inline const std::string FREE_BOX_SPRITE_NAME = "Spalding";
    static constexpr float DownloadProgressCalculateTime = 0.1f;
    static constexpr float DownloadSpeedCalculateTime = 1.0f;
    static constexpr int StoreCharacterPackUIUnlockLevel = 12;
    static inline const std::vector<std::string> InterstitialAdExcludedCountryCodes{
        "US", "JP", "HK", "AU", "CA", "GB", "TW", "SK", "SE", "DK", "NO", "AT", "DE", "FR", "SG", "NZ",
    };

    // --- Read-only properties ---
    // The shooting hand hint follows the aim-assist rule.
    static constexpr int GAMEPLAY_HAND_ANIM_LEVEL_THRESHOLD = SNAP_LEVEL_THRESHOLD;
    static constexpr int GAMEPLAY_HAND_ANIM_SHOT_COUNT_THRESHOLD = SNAP_SHOT_COUNT_THRESHOLD;
    static constexpr int GAMEPLAY_HAND_ANIM_MISSED_SHOT_COUNT_THRESHOLD = SNAP_MISSED_SHOT_COUNT_THRESHOLD;

    // REF_RESOLUTION divided by the device's current screen size in pixels, per axis, read
    // on each call; turns screen drags into reference-size drags.
    static Platform::Vec2 SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION();

    // The live match scene's data. Reading any of these with no match scene registered is a
    // programming error and throws std::logic_error.
    static std::vector<Game::HorizontalSpawnAreaData>& HORIZONTAL_USER_BALL_SPAWN_AREAS();
    static Game::VerticalSpawnAreaData& VERTICAL_BALL_SPAWN_AREA();
    static std::vector<Game::Locked3PtsSpawnAreaData>& LOCKED3PTS_BALL_SPAWN_AREAS();
    static std::vector<Game::HoopSideContainer>& HOOP_SIDE_CONTAINERS();

    // The match scene's controller registers itself while it lives. Config holds it weakly:
    // once it is destroyed the properties above count as outside the match scene.
    template <typename TScene>
    requires std::derived_from<TScene, Platform::Trackable> && std::derived_from<TScene, ConfigMatchScene>
    static void RegisterMatchScene(TScene* scene) { SetMatchScene(Platform::WeakAny(scene), scene); }
    // Does nothing unless `scene` is the one registered.
    static void UnregisterMatchScene(const ConfigMatchScene* scene);
    static bool HasMatchScene();

    // --- Rules built on the constants ---
    // The point area of a new ball for a uniform draw r in [0, 1]: OnePt for r < 0.5, TwoPts
    // for r < 0.75, else ThreePts (1 included).
    static Common::BallPoint SpawnAreaForDraw(float r);
    // Aim assist (and the shooting hand hint): level <= 1 and (shots < 2 or missed >= 3).
    static bool IsSnapAllowed(int playerLevel, int shotCount, int missedShotCount);

private:
    static void SetMatchScene(Platform::WeakAny life, ConfigMatchScene* scene);
};

}  // namespace Tessaly::Swishvale::App
