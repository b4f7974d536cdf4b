#pragma once

#include <array>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/scoreboard/ScoreboardModel.h"
#include "platform/core/Color.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Math.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
class SpriteRenderer;
class WorldText;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextMeshComponent;
}

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameScoreModule;
class GameStateManager;
struct CardUsedEventArgs;
struct ExtraTimeGaveEventArgs;
struct RoundTimerTickedEventArgs;
struct ScoreChangedEventArgs;
struct TurnFinishedEventArgs;
struct TurnStartedEventArgs;

// The board over the court: both users' names, faces and scores, the time left in large
// digits between them, the combo flames, the five-letter combo word and the clutch-time
// burst. Drawn in the court's world space below its root (the match screen hangs the root
// on the top edge of the camera's view). It follows the clock, the scores and the card uses
// itself; the combo events reach it through its controller.
class ScoreboardView : public Tessaly::Mvc::KView<ScoreboardModel> {
public:
    using BorderedText = Components::UI::BorderedTextMeshComponent;
    using DigitList = std::array<Platform::SceneObject*, 10>;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ScoreboardView"

    static constexpr const char* TEN_SECONDS_CLIP = "GameScoreboardTenSeconds_SfxAudioData";
    static constexpr const char* FLAME_LOOP_CLIP = "GameComboFlameLoop_SfxAudioData";
    static constexpr const char* COMBO_FAIL_CLIP = "GameComboFail_SfxAudioData";
    static constexpr std::array<const char*, 5> COMBO_AUDIO_CLIP_NAMES{
        "GameComboLetter1_SfxAudioData", "GameComboLetter2_SfxAudioData", "GameComboLetter3_SfxAudioData",
        "GameComboLetter4_SfxAudioData", "GameComboLetter5_SfxAudioData"};

    // Animator states and trigger the view plays; the template authors them.
    static constexpr const char* FLAME_APPEAR_STATE = "ComboScoreboardAppearAnimation";
    static constexpr const char* FLAME_DISAPPEAR_STATE = "ComboScoreboardDisappearAnimation";
    static constexpr const char* LETTER_IDLE_STATE = "ComboIndicatorIdle";
    static constexpr const char* LETTER_ON_STATE = "ComboIndicatorAnimation";
    static constexpr const char* LETTER_FAIL_STATE = "ComboIndicatorFailAnimation";
    static constexpr const char* CLUTCH_IDLE_STATE = "ClutchPlus10Idle";
    static constexpr const char* CLUTCH_STATE = "ClutchPlus10Animation";
    static constexpr const char* CLUTCH_TRIGGER = "PlayClutchPlus10";

    // Scores at and above this show in black on the flame.
    static constexpr const char* FLAME_TEXT_COLOR = "#000000";
    static constexpr const char* NORMAL_TEXT_COLOR = "#FFFFFF";
    // The digits' colour from the end of the extra-time wobble on.
    static constexpr Platform::Color EXTRA_TIME_DIGIT_COLOR = Platform::Color::FromBytes(254, 83, 61, 255);

    // Digit positions: two digits below 100 seconds, three (smaller) from 100 on.
    static constexpr float TWO_DIGIT_TENS_X = -0.25f;
    static constexpr float TWO_DIGIT_UNITS_X = 0.25f;
    static constexpr float THREE_DIGIT_TENS_X = 0.0f;
    static constexpr float THREE_DIGIT_UNITS_X = 0.37f;
    static constexpr float THREE_DIGIT_SCALE = 0.75f;
    // Seconds between the combo letters going out after a miss.
    static constexpr float LETTER_FAIL_INTERVAL = 0.05f;
    static constexpr float BOUNCE_DURATION = 0.5f;
    static constexpr float BOUNCE_START_SCALE = 0.5f;
    static constexpr float WOBBLE_STEP = 0.1f;

    struct SceneReferences {
        Platform::WorldText* TxtPlayerName = nullptr;
        Platform::WorldText* TxtEnemyName = nullptr;
        BorderedText* TxtPlayerScore = nullptr;
        BorderedText* TxtEnemyScore = nullptr;
        Platform::SpriteRenderer* ImgGlow = nullptr;
        Platform::SpriteRenderer* ImgPlayerCharacterAvatar = nullptr;
        Platform::SpriteRenderer* ImgEnemyCharacterAvatar = nullptr;
        Platform::SceneObject* NumberContainer = nullptr;
        Platform::SceneObject* TimerDisplayLeftNumberContainer = nullptr;
        Platform::SceneObject* TimerDisplayMiddleNumberContainer = nullptr;
        Platform::SceneObject* TimerDisplayRightNumberContainer = nullptr;
        DigitList TimerDisplayLeftNumberList{};
        DigitList TimerDisplayMiddleNumberList{};
        DigitList TimerDisplayRightNumberList{};
        UI::Views::AnimViewController* PlayerComboAnimViewController = nullptr;
        UI::Views::AnimViewController* EnemyComboAnimViewController = nullptr;
        std::vector<Platform::AnimationPlayer*> ComboLetterAnimators;
        Platform::AnimationPlayer* ClutchPlus10Animator = nullptr;
        // The player's side's objects, mirrored to the other half for a player on the right.
        std::vector<Platform::SceneObject*> PlayerSideObjects;
        std::vector<Platform::SceneObject*> EnemySideObjects;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    // --- set-up (show runs these in order) ---
    void SetTurnTimerData();
    void InitTexts();
    void InitImages();
    void InitTimerDisplay();

    void UpdateScoreTexts();
    // Shows `timeLeft` whole seconds; pulses through the last ten seconds of play.
    void RefreshTimerDisplay(int timeLeft);
    void PlayBounceAnimation();
    bool AllowPlayBounceAnimation(int timeLeft) const;
    bool AllowRefreshTimerDisplay() const;

    void PlayComboAnimation();
    void StopComboAnimation();
    void PlayEnemyComboAnimation();
    void StopEnemyComboAnimation();
    bool IsComboAnimationActivated() const;
    bool IsEnemyComboAnimationActivated() const;
    // Lights letter `count` of the combo word (1 the first); beyond the word nothing.
    void PlayComboIndicator(int count);
    // Puts the first `count` letters out, the last lit one first, LETTER_FAIL_INTERVAL apart.
    void StopComboIndicator(int count);

    void PlayExtraTimeScoreboardAnim();
    // Tints every digit to the extra-time red, or back to white, over one wobble step.
    void PlayChangeColorTimer();
    void StopChangeColorTimer();
    void PlayClutchPlus10Animation();

    // Where the player's score stands in the world: the clean-shot points fly there.
    Platform::Vec3 GetPlayerCleanShotAmountTarget() const;

    int LastTimeAnimationPlayed() const { return _lastTimeAnimationPlayed; }
    int TurnDuration() const { return _turnDuration; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnDestroy() override;

private:
    void RefreshSide();
    void SetSideColors(bool player, const char* hexColor);
    void PlayFlame(bool player);
    void StopFlame(bool player);
    void TintDigits(Platform::Color color);
    void KillExtraTimeSequence();
    Platform::Routine PlayLetterFailRoutine(int letter, double delay);
    void PlayLetterFail(int letter);

    void OnScoreChanged(Core::KEventSender sender, const ScoreChangedEventArgs& e);
    void OnTurnStarted(Core::KEventSender sender, const TurnStartedEventArgs& e);
    void OnTurnFinished(Core::KEventSender sender, const TurnFinishedEventArgs& e);
    void OnRoundTimerTicked(Core::KEventSender sender, const RoundTimerTickedEventArgs& e);
    void OnExtraTimeGave(Core::KEventSender sender, const ExtraTimeGaveEventArgs& e);
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnPlayerFlameFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnEnemyFlameFinished(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    int _lastTimeAnimationPlayed = 10;
    int _turnDuration = 0;
    Platform::SequencePtr _extraTimeScoreboardAnimationSequence;
    float _extraTimeWobbleStartY = 0.0f;
    bool _sideMirrored = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
