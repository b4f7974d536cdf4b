/*
 * Builds the scoreboard's object tree in code and hands the view the pointers it works with.
 * TEMPLATE ties the view's name to BuildScoreboardView, which hangs the board, the time, both
 * sides, the combo word and the clutch text below the given root and collects their pointers in
 * one SceneReferences on the way. The helpers make one animated piece or digit place each and
 * register its clips under the state names ScoreboardView declares, so builder and view agree
 * through those constants. The view behaviour is added last, when the references are complete.
 */
#include <memory>
#include <string>

#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/WorldText.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/views/AnimViewController.h"

// The scoreboard's layout in the court's world units, below its root (the root hangs on the
// top edge of the camera's view, which is 10.8 units high and 19.2 wide): the time in the
// middle, then outwards on each side the score, the name and the face, the player's on the
// left (the view mirrors the sides for a player on the right), the combo word under the time.
namespace Tessaly::Swishvale::Game {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Court = GameplayViewTemplate;

// Over the court, the hoops and the balls.
constexpr int ORDER_BOARD = 9;
constexpr int ORDER_GLOW = 10;
// The flame has to stay below ORDER_BORDER and ORDER_TEXT, or it would cover the score it burns
// behind. The faces use this order too, which is no conflict: a flame ends at x 3.0 (2.2 + 0.8)
// and a face begins at 5.95.
constexpr int ORDER_FLAME = 11;
constexpr int ORDER_BORDER = 12;
constexpr int ORDER_TEXT = 13;

// The board is 1.5 high and centred here, so it spans y -0.1 to -1.6 and leaves a narrow gap below
// the root.
constexpr float ROW_Y = -0.85f;
// This and the next two are distances from the middle; the build loop multiplies them by -1 for
// the player's side and by 1 for the enemy's.
constexpr float SCORE_X = 2.2f;
constexpr float NAME_X = 4.4f;
constexpr float FACE_X = 6.6f;
// The opposite of THREE_DIGIT_UNITS_X (0.37), so three digits stand evenly around the tens at x 0.
// Change both together.
constexpr float HUNDREDS_X = -0.37f;
constexpr float DIGIT_SIZE = 0.95f;
constexpr float SCORE_SIZE = 0.8f;
constexpr float NAME_SIZE = 0.42f;
// A name keeps between its score (three digits reach x 3.0) and its face (from x 5.95): a
// long one is drawn smaller, down to the least size.
constexpr Vec2 NAME_BOX{2.8f, 0.6f};
constexpr float NAME_MIN_SIZE = 0.2f;
constexpr float LETTER_SIZE = 0.36f;
constexpr float LETTER_SPACING = 0.34f;
constexpr float LETTERS_Y = -1.62f;
// The idle clip holds this alpha, the lit clip starts from it and the fail clip ends on it, so a
// letter passes from one state to the next without a jump in brightness.
constexpr float LETTER_DIM_ALPHA = 0.25f;
constexpr const char* COMBO_WORD = "COMBO";

// The fourth byte is the alpha: the board, glow and flame let a little of what lies behind them
// show through.
constexpr Color BOARD_COLOR = Color::FromBytes(24, 28, 58, 230);
constexpr Color GLOW_COLOR = Color::FromBytes(255, 214, 92, 150);
constexpr Color FLAME_COLOR = Color::FromBytes(255, 140, 30, 235);
constexpr Color BORDER_COLOR = Color::FromBytes(20, 20, 30);
constexpr Color FACE_COLOR = Color::FromBytes(120, 130, 170);
constexpr Color LETTER_COLOR = Color::FromBytes(255, 214, 92);
constexpr Color CLUTCH_COLOR = Color::FromBytes(120, 255, 140);

// The alpha of the object's world text, for clips.
AnimationClip::FloatWriter TextAlpha() {
    // The text is looked up at each write, and an object without one is left alone.
    return [](SceneObject& object, float alpha) {
        if (auto* text = object.Get<Platform::WorldText>()) text->SetAlpha(alpha);
    };
}

// The curves repeat the clip's length in their own keys, so a new length here must be carried into
// the keys and events by hand.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// The flame behind a score: grows in when shown, shrinks away on its disappear state and
// reports that end.
UI::Views::AnimViewController* AddFlame(SceneObject& parent, const char* name, Vec2 position) {
    SceneObject& flame = Court::AddChild(parent, name, position);
    Court::AddSprite(flame, "Image_Scoreboard_Combo_Flame", {1.6f, 1.3f}, FLAME_COLOR, ORDER_FLAME,
                     Platform::SpriteShape::Circle);
    auto* animator = flame.AddBehaviour<Platform::AnimationPlayer>();
    auto appear = Clip(ScoreboardView::FLAME_APPEAR_STATE, 0.25f);
    appear->AddFloatCurve("", AnimationCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f), AnimationClip::UniformScale());
    animator->AddState(ScoreboardView::FLAME_APPEAR_STATE, appear);
    auto disappear = Clip(ScoreboardView::FLAME_DISAPPEAR_STATE, 0.25f);
    disappear->AddFloatCurve("", AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f),
                             AnimationClip::UniformScale());
    // The event sits on the clip's last moment, when the scale has reached 0, so a listener may
    // hide the flame without a visible cut. It must move along with the clip's length.
    disappear->AddEvent(0.25f, UI::Views::AnimViewController::END_EVENT);
    animator->AddState(ScoreboardView::FLAME_DISAPPEAR_STATE, disappear);
    auto* controller = flame.AddBehaviour<UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    // Inactive from the start, so no flame stands behind a score before the first combo.
    flame.SetActive(false);
    return controller;
}

Platform::AnimationPlayer* AddLetter(SceneObject& parent, int index, char letter) {
    // Centres five letters on the parent: index 0 lands at (0 - 2) * 0.34 = -0.68, index 2 at 0
    // and index 4 at 0.68.
    const float x = (static_cast<float>(index) - 2.0f) * LETTER_SPACING;
    SceneObject& object = Court::AddChild(parent, "Letter_" + std::to_string(index + 1), {x, 0.0f});
    Platform::WorldText* text =
        Court::AddText(object, std::string(1, letter), LETTER_SIZE, LETTER_COLOR, ORDER_TEXT);
    // Set directly as well, so the letter is dim even before a state has played.
    text->SetAlpha(LETTER_DIM_ALPHA);
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    auto idle = Clip(ScoreboardView::LETTER_IDLE_STATE, 0.1f);
    // Idle holds both alpha and scale although neither moves, so playing it also resets a letter
    // that was lit or caught in mid-pop.
    idle->AddFloatCurve("", AnimationCurve::Constant(LETTER_DIM_ALPHA, 0.0f, 0.1f), TextAlpha());
    idle->AddFloatCurve("", AnimationCurve::Constant(1.0f, 0.0f, 0.1f), AnimationClip::UniformScale());
    animator->AddState(ScoreboardView::LETTER_IDLE_STATE, idle);
    // Lit: pops up large and settles, fully opaque.
    auto on = Clip(ScoreboardView::LETTER_ON_STATE, 0.3f);
    // The alpha is full after 0.05 s, while the scale has only come down from 1.6 to 1.5; the
    // letter is bright for nearly the whole pop.
    on->AddFloatCurve("", AnimationCurve::Linear(0.0f, LETTER_DIM_ALPHA, 0.05f, 1.0f), TextAlpha());
    on->AddFloatCurve("", AnimationCurve::Linear(0.0f, 1.6f, 0.3f, 1.0f), AnimationClip::UniformScale());
    animator->AddState(ScoreboardView::LETTER_ON_STATE, on);
    // Out: shrinks back and dims.
    auto fail = Clip(ScoreboardView::LETTER_FAIL_STATE, 0.25f);
    fail->AddFloatCurve("", AnimationCurve::Linear(0.0f, 1.0f, 0.25f, LETTER_DIM_ALPHA), TextAlpha());
    // The scale dips to 0.8 at 0.12 s and is back at 1 by the end, so the letter finishes with the
    // same alpha and scale that idle holds.
    fail->AddFloatCurve(
        "", AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.12f, 0.8f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f, 0.0f}}),
        AnimationClip::UniformScale());
    animator->AddState(ScoreboardView::LETTER_FAIL_STATE, fail);
    return animator;
}

Platform::AnimationPlayer* AddClutchPlus10(SceneObject& parent) {
    SceneObject& object = Court::AddChild(parent, "ClutchPlus10", {1.35f, ROW_Y + 0.35f});
    // This object stays active and is hidden by its alpha alone, unlike the flames, which are
    // switched off.
    Court::AddText(object, "+10", 0.5f, CLUTCH_COLOR, ORDER_TEXT)->SetAlpha(0.0f);
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    auto idle = Clip(ScoreboardView::CLUTCH_IDLE_STATE, 0.1f);
    idle->AddFloatCurve("", AnimationCurve::Constant(0.0f, 0.0f, 0.1f), TextAlpha());
    animator->AddState(ScoreboardView::CLUTCH_IDLE_STATE, idle);
    // The burst: jumps in, swells and fades.
    auto burst = Clip(ScoreboardView::CLUTCH_STATE, 1.0f);
    // Opaque up to 0.6 s, then down to 0 at 1 s. The scale is 0.6 + 0.7 * 0.6 = 1.02 when the fade
    // begins. Since the burst ends invisible, nothing has to hide it afterwards.
    burst->AddFloatCurve(
        "", AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
        TextAlpha());
    burst->AddFloatCurve("", AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.3f), AnimationClip::UniformScale());
    animator->AddState(ScoreboardView::CLUTCH_STATE, burst);
    animator->AddParameter(ScoreboardView::CLUTCH_TRIGGER, Platform::ParameterType::Trigger);
    Platform::Transition play;
    play.to = ScoreboardView::CLUTCH_STATE;
    // The trigger's name must match the parameter added above, as it is what leads the animator
    // into the burst.
    play.conditions.push_back({ScoreboardView::CLUTCH_TRIGGER, Platform::Compare::Triggered});
    animator->AddTransition(play);
    return animator;
}

// One digit place: ten texts, one per digit value, all hidden until the clock shows.
SceneObject& AddDigitPosition(SceneObject& numbers, const char* name, float x, float scale,
                              ScoreboardView::DigitList& digits) {
    SceneObject& position = Court::AddChild(numbers, name, {x, 0.0f});
    // The scale sits on the place, not on its digits, so all ten change size together.
    position.GetTransform().SetLocalScale({scale, scale, scale});
    for (int d = 0; d < 10; ++d) {
        SceneObject& digit = Court::AddChild(position, "Number_" + std::to_string(d));
        Court::AddText(digit, std::to_string(d), DIGIT_SIZE, Color::White(), ORDER_TEXT);
        digit.SetActive(false);
        // The index is the digit's value, so entry 7 shows "7". The ten lie on the same spot, so
        // just one of them may be active at a time.
        digits[static_cast<std::size_t>(d)] = &digit;
    }
    return position;
}

void BuildScoreboardView(SceneObject& root) {
    // Holds plain pointers into the tree built below, good only as long as those objects live.
    ScoreboardView::SceneReferences references;
    Court::AddSprite(Court::AddChild(root, "ImgBoard", {0.0f, ROW_Y}), "Image_Scoreboard", {15.0f, 1.5f},
                     BOARD_COLOR, ORDER_BOARD);
    references.ImgGlow =
        Court::AddSprite(Court::AddChild(root, "ImgGlow", {0.0f, ROW_Y}), "Image_Scoreboard_Glow",
                         {1.8f, 1.35f}, GLOW_COLOR, ORDER_GLOW, Platform::SpriteShape::Circle);

    SceneObject& numbers = Court::AddChild(root, "NumberContainer", {0.0f, ROW_Y});
    references.NumberContainer = &numbers;
    SceneObject& hundreds =
        AddDigitPosition(numbers, "TimerDisplayLeft", HUNDREDS_X, ScoreboardView::THREE_DIGIT_SCALE,
                         references.TimerDisplayLeftNumberList);
    // The board starts in the two-digit layout: the hundreds place is hidden as a whole, and the
    // other two stand at full size on their two-digit positions.
    hundreds.SetActive(false);
    references.TimerDisplayLeftNumberContainer = &hundreds;
    references.TimerDisplayMiddleNumberContainer =
        &AddDigitPosition(numbers, "TimerDisplayMiddle", ScoreboardView::TWO_DIGIT_TENS_X, 1.0f,
                          references.TimerDisplayMiddleNumberList);
    references.TimerDisplayRightNumberContainer =
        &AddDigitPosition(numbers, "TimerDisplayRight", ScoreboardView::TWO_DIGIT_UNITS_X, 1.0f,
                          references.TimerDisplayRightNumberList);

    for (const bool player : {true, false}) {
        const float side = player ? -1.0f : 1.0f;
        std::vector<SceneObject*>& objects =
            player ? references.PlayerSideObjects : references.EnemySideObjects;
        auto* flame = AddFlame(root, player ? "PlayerCombo" : "EnemyCombo", {side * SCORE_X, ROW_Y});
        auto* score = Court::AddBorderedText(root, player ? "TxtPlayerScore" : "TxtEnemyScore",
                                             {side * SCORE_X, ROW_Y}, "0", SCORE_SIZE, Color::White(),
                                             BORDER_COLOR, {0.04f, -0.04f}, ORDER_BORDER);
        SceneObject& name =
            Court::AddChild(root, player ? "TxtPlayerName" : "TxtEnemyName", {side * NAME_X, ROW_Y});
        Platform::WorldText* nameText = Court::AddText(name, "", NAME_SIZE, Color::White(), ORDER_TEXT);
        // The box is centred on NAME_X, so it spans x 3.0 to 5.8 and stops 0.15 short of the face.
        nameText->SetBoxSize(NAME_BOX);
        nameText->SetAutoSize(true);
        nameText->SetMinFontSize(NAME_MIN_SIZE);
        SceneObject& face = Court::AddChild(
            root, player ? "ImgPlayerCharacterAvatar" : "ImgEnemyCharacterAvatar", {side * FACE_X, ROW_Y});
        Platform::SpriteRenderer* faceSprite =
            Court::AddSprite(face, "Image_Character_Medium", {1.3f, 1.3f}, FACE_COLOR, ORDER_FLAME,
                             Platform::SpriteShape::Circle);
        // What the view moves when it mirrors the sides. A new piece placed with `side` must be
        // added here too, or it stays behind on the old half.
        objects = {&flame->Object(), &score->Object(), &name, &face};
        (player ? references.PlayerComboAnimViewController : references.EnemyComboAnimViewController) = flame;
        (player ? references.TxtPlayerScore : references.TxtEnemyScore) = score;
        (player ? references.TxtPlayerName : references.TxtEnemyName) = nameText;
        (player ? references.ImgPlayerCharacterAvatar : references.ImgEnemyCharacterAvatar) = faceSprite;
    }

    SceneObject& letters = Court::AddChild(root, "ComboLetters", {0.0f, LETTERS_Y});
    // The 5 is tied to the length of COMBO_WORD, to the 2.0 centre offset in AddLetter and to the
    // number of letter sounds in the view. The animators go in from left to right, so letter 1 is
    // entry 0.
    for (int i = 0; i < 5; ++i)
        references.ComboLetterAnimators.push_back(AddLetter(letters, i, COMBO_WORD[i]));
    references.ClutchPlus10Animator = AddClutchPlus10(root);

    // `references` is a local, so a pointer filled in after this call would not reach the view.
    root.AddBehaviour<ScoreboardView>()->SetSceneReferences(references);
}

}  // namespace

// The builder is private to this source, so the template's pointer is the way the rest of the
// program gets to it.
const Tessaly::Mvc::KViewTemplate ScoreboardView::TEMPLATE{"ScoreboardView", &BuildScoreboardView};

}  // namespace Tessaly::Swishvale::Game
