/*
 * Shows a hand animation, decides whether it may appear, and hides it again after a set number of
 * clip ends. SetSceneReferences has to come before Init, which hides and mirrors the container and
 * subscribes to the clip's end. PlayHandAnimation resets the count that the finished handler then
 * raises. DeInit only drops the subscription; it does not hide the hand.
 */
#include "ui/views/HandAnimationController.h"

#include <optional>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/RepositoryContainer.h"
#include "common/HoopSide.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::UI::Views {
namespace {

using Swishvale::App::Config;
using Swishvale::Common::HoopSide;

// The player's hoop side from the settings repository; Left while it is not loaded.
HoopSide PlayerHoopSide() {
    Swishvale::Data::SettingsDataRepository* settings =
        Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Settings>();
    if (settings == nullptr || settings->DataCollection() == nullptr) {
        Platform::Log::Info(
            "[HandAnimationController] - Init: the Settings repository is not loaded, the hand faces Left");
        return HoopSide::Left;
    }
    return settings->GetPlayerHoopSide();
}

}  // namespace

void HandAnimationController::SetSceneReferences(AnimViewController* handAnimationController,
                                                 Platform::SceneObject* animationContainer) {
    // The old subscription belongs to the previous controller. Init has to run again to listen to
    // the new one.
    _subscriptions.Clear();
    _handAnimationController = handAnimationController;
    _animationContainer = animationContainer;
}

void HandAnimationController::Init() {
    SetContainerActive(false);
    if (Platform::SceneObject* container = _animationContainer.Get()) {
        const bool mirrored = PlayerHoopSide() == HoopSide::Right;
        // The scale is set outright, not multiplied by the current one, so a second Init does not
        // flip the hand back.
        container->GetTransform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    if (AnimViewController* controller = _handAnimationController.Get()) {
        // One subscription, however often the controllers initialise.
        _subscriptions.Clear();
        _subscriptions.Add(controller->AnimationFinishedEvent, this,
                           &HandAnimationController::OnHandAnimationFinished);
    }
}

void HandAnimationController::DeInit() {
    _subscriptions.Clear();
}

bool HandAnimationController::AllowPlayHandAnimation(int playerTotalShotCount, int playerMissedShotCount) {
    std::optional<int> level;
    if (const auto* levels =
            Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Level>())
        level = levels->Level();
    else
        Core::Missing("HandAnimationController", "PlayerLevel", "LevelManager (Level)");
    // Without the player's level the hand is not shown: an unknown player is not taken for
    // a beginner.
    if (!level || *level > Config::SNAP_LEVEL_THRESHOLD) return false;
    // Either condition is enough. With thresholds of 2 shots and 3 misses, a player with 1 shot
    // sees the hand whatever the misses; after 10 shots it shows with 3 misses but not with 2.
    return playerTotalShotCount < Config::SNAP_SHOT_COUNT_THRESHOLD ||
           playerMissedShotCount >= Config::SNAP_MISSED_SHOT_COUNT_THRESHOLD;
}

void HandAnimationController::PlayHandAnimation() {
    // Reset before the container is activated, so clip ends from an earlier showing do not shorten
    // this one.
    _handAnimationRepeatCount = 0;
    SetContainerActive(true);
}

void HandAnimationController::StopHandAnimation() {
    SetContainerActive(false);
}

void HandAnimationController::OnHandAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    ++_handAnimationRepeatCount;
    // Tested for equality, so the hand is hidden once, as the count reaches the threshold; later
    // clip ends only raise the count until the next play resets it.
    if (_handAnimationRepeatCount == Config::GAMEPLAY_HAND_ANIM_REPEAT_THRESHOLD) SetContainerActive(false);
}

void HandAnimationController::SetContainerActive(bool active) {
    // A container that is gone makes this a no-op, so callers need no check of their own.
    if (Platform::SceneObject* container = _animationContainer.Get()) container->SetActive(active);
}

}  // namespace Tessaly::UI::Views
