/*
 * Builds the decoration of two courts under a play field's shared "Scenery" child. Build picks by
 * court id: one id gets four spectators whose crowd object is moved by a three-state animator,
 * another gets an empty object whose looping clip does nothing but fire a camera-shake event. In
 * both cases the animator is filled with its states first and then handed to a behaviour on the
 * same object. Parameter and event names come from constants of those behaviours, so the two sides
 * agree on the spelling.
 */
#include "game/presentation/animations/CourtScenery.h"

#include <memory>
#include <string>
#include <string_view>

#include "game/presentation/animations/Court7AnimationController.h"
#include "game/presentation/animations/CourtCharactersAnimationHandler.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game::CourtScenery {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::AnimationPlayer;
using Platform::Color;
using Platform::Compare;
using Platform::SceneObject;
using Handler = CourtCharactersAnimationHandler;
using Court = GameplayViewTemplate;

// Behind everything else on the court.
constexpr int ORDER_SCENERY = -1;
// The floor's top is at -5; a spectator is 1.1 tall.
constexpr float SPECTATORS_Y = -4.45f;
// Each name serves both as the state's key and as the name of the clip inside it, and the
// transitions refer to states by these same strings.
constexpr const char* IDLE_STATE = "SpectatorsIdle";
constexpr const char* CHEER_STATE = "SpectatorsCheer";
constexpr const char* WOW_STATE = "SpectatorsWow";
// Court 7's loop: a rumble from under the court once in a while.
constexpr const char* COURT_7_STATE = "Court7Events";
constexpr float COURT_7_LOOP = 20.0f;
// Has to stay within COURT_7_LOOP for the loop to reach it. In clip time the shake comes at 15 s,
// then at 35 s and 55 s, once in each 20 s round.
constexpr float COURT_7_SHAKE_TIME = 15.0f;

// Finds or creates the root, so builders that run on the same play field share one "Scenery" child
// instead of each adding their own.
SceneObject& SceneryRoot(SceneObject& playField) {
    if (SceneObject* existing = playField.FindChild("Scenery")) return *existing;
    return Court::AddChild(playField, "Scenery");
}

// Everybody bobs a little at rest, jumps on a cheer, and rises on tiptoe at a card's wonder.
std::shared_ptr<AnimationClip> Bob(const char* name, float length, float height) {
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    // The curve starts and ends at 0 with its peak halfway, so the loop closes without a jump. The
    // cheer, with length 0.5 and height 0.3, is at 0 at 0 s, 0.3 at 0.25 s and 0 again at 0.5 s.
    clip->AddFloatCurve(
        "Crowd",
        AnimationCurve(
            {{0.0f, 0.0f, 0.0f, 0.0f}, {length * 0.5f, height, 0.0f, 0.0f}, {length, 0.0f, 0.0f, 0.0f}}),
        AnimationClip::LocalPositionY());
    return clip;
}

Platform::Transition When(const char* from, const char* to,
                          std::vector<Platform::TransitionCondition> conditions) {
    return {from, to, std::move(conditions), false, 1.0f};
}

}  // namespace

void BuildCourtOneScenery(SceneObject& playField) {
    // Standing on the floor along the sideline, behind the balls.
    SceneObject& spectators = Court::AddChild(SceneryRoot(playField), "Spectators", {0.0f, SPECTATORS_Y});
    // The bob writes the local Y of this inner object, which rests at 0. Animating "Spectators"
    // itself would overwrite SPECTATORS_Y and lift the crowd off its place on the floor.
    SceneObject& crowd = Court::AddChild(spectators, "Crowd");
    static constexpr Color SHIRTS[] = {Color::FromBytes(90, 110, 170), Color::FromBytes(170, 90, 90),
                                       Color::FromBytes(90, 150, 100), Color::FromBytes(160, 140, 80)};
    static constexpr float XS[] = {-4.0f, -2.5f, 2.5f, 4.0f};
    // SHIRTS and XS are read with the same index, so both need an entry for each round of this
    // loop.
    for (int i = 0; i < 4; ++i) {
        SceneObject& person = Court::AddChild(crowd, "Spectator_" + std::to_string(i + 1), {XS[i], 0.0f});
        Court::AddSprite(person, "Image_Court1_Spectator", {0.6f, 1.1f}, SHIRTS[i], ORDER_SCENERY);
    }

    auto* animator = spectators.AddBehaviour<AnimationPlayer>();
    animator->AddState(IDLE_STATE, Bob(IDLE_STATE, 1.6f, 0.04f));
    animator->AddState(CHEER_STATE, Bob(CHEER_STATE, 0.5f, 0.3f));
    animator->AddState(WOW_STATE, Bob(WOW_STATE, 1.0f, 0.15f));
    for (const char* parameter :
         {Handler::IS_DIFFERENCE_MORE_THAN_TEN, Handler::IS_PLAYER_COMBO_ACTIVE,
          Handler::IS_XLARGE_CARD_ACTIVE, Handler::IS_BLIND_TEST_CARD_ACTIVE, Handler::IS_MAGNET_CARD_ACTIVE})
        animator->AddParameter(parameter, Platform::ParameterType::Bool);
    // A streak or a big lead makes them cheer; a card's trick makes them wonder.
    for (const char* cheer : {Handler::IS_PLAYER_COMBO_ACTIVE, Handler::IS_DIFFERENCE_MORE_THAN_TEN}) {
        animator->AddTransition(When(IDLE_STATE, CHEER_STATE, {{cheer, Compare::IsTrue}}));
        // A cheer also interrupts the wonder, but no transition leads from cheer to wow: a card
        // played during a cheer shows its effect only after the crowd has passed through idle.
        animator->AddTransition(When(WOW_STATE, CHEER_STATE, {{cheer, Compare::IsTrue}}));
    }
    // Either flag alone starts the cheer, so each has its own transition in; the way back names
    // both, because the cheer lasts as long as one of them is still true.
    animator->AddTransition(When(CHEER_STATE, IDLE_STATE,
                                 {{Handler::IS_PLAYER_COMBO_ACTIVE, Compare::IsFalse},
                                  {Handler::IS_DIFFERENCE_MORE_THAN_TEN, Compare::IsFalse}}));
    for (const char* card :
         {Handler::IS_XLARGE_CARD_ACTIVE, Handler::IS_BLIND_TEST_CARD_ACTIVE, Handler::IS_MAGNET_CARD_ACTIVE})
        animator->AddTransition(When(IDLE_STATE, WOW_STATE, {{card, Compare::IsTrue}}));
    animator->AddTransition(When(WOW_STATE, IDLE_STATE,
                                 {{Handler::IS_XLARGE_CARD_ACTIVE, Compare::IsFalse},
                                  {Handler::IS_BLIND_TEST_CARD_ACTIVE, Compare::IsFalse},
                                  {Handler::IS_MAGNET_CARD_ACTIVE, Compare::IsFalse}}));
    spectators.AddBehaviour<CourtCharactersAnimationHandler>()->SetSceneReferences(animator);
}

void BuildCourtSevenScenery(SceneObject& playField) {
    SceneObject& events = Court::AddChild(SceneryRoot(playField), "Court7Events");
    auto clip = std::make_shared<AnimationClip>(COURT_7_STATE, COURT_7_LOOP, true);
    clip->AddEvent(COURT_7_SHAKE_TIME, Court7AnimationController::CAMERA_SHAKE_EVENT);
    auto* animator = events.AddBehaviour<AnimationPlayer>();
    animator->AddState(COURT_7_STATE, clip);
    events.AddBehaviour<Court7AnimationController>()->SetSceneReferences(animator);
}

void Build(SceneObject& playField, std::string_view courtId) {
    // Ids are compared as whole strings. For an id that matches neither line the play field stays
    // untouched, without even an empty "Scenery" child.
    if (courtId == CourtCharactersAnimationHandler::COURT_ID) BuildCourtOneScenery(playField);
    if (courtId == "7") BuildCourtSevenScenery(playField);
}

}  // namespace Tessaly::Swishvale::Game::CourtScenery
