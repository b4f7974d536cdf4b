/*
 * Switches the court's zone markings on and off for the side the player shoots at. OnShow fixes
 * that side from the saved setting, and the later line calls work on that side's container and
 * lines. Two fields, whether a line is lit and which value it had last, are shared by the normal
 * lines and the free-zone line, so a change made in one mode carries over when the other takes its
 * place. The locked three-point marking is separate: it is only played and stopped through its
 * animation controller.
 */
#include "game/presentation/gameplay/ShootAreaController.h"

#include <utility>

#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/ShootAreaAnimationController.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/BorderedTextMeshComponent.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "ShootAreaController";

// A reference that is unset or whose object is gone is skipped, so one absent marking does not
// stop the others from switching.
void SetActive(const Platform::Weak<Platform::SceneObject>& object, bool active) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(active);
}

// The iterator pair builds one weak handle per pointer in the same order, so the positions still
// match ShootLineIndex.
std::vector<Platform::Weak<Platform::SceneObject>> Weaken(
    const std::vector<Platform::SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

void ShootAreaController::SetSceneReferences(
    ShootAreaAnimationController* locked3PtsAnimationController,
    Platform::SceneObject* leftHoopShootLineContainer,
    std::vector<Platform::SceneObject*> leftHoopShootLineList,
    Platform::SceneObject* rightHoopShootLineContainer,
    std::vector<Platform::SceneObject*> rightHoopShootLineList,
    Platform::SceneObject* freeZoneShootLineContainer, Platform::SceneObject* freeZoneShootLine,
    Components::UI::BorderedTextMeshComponent* txtFreeZoneBallPoint) {
    _locked3PtsAnimationController = locked3PtsAnimationController;
    _leftHoopShootLineContainer = leftHoopShootLineContainer;
    _leftHoopShootLineList = Weaken(leftHoopShootLineList);
    _rightHoopShootLineContainer = rightHoopShootLineContainer;
    _rightHoopShootLineList = Weaken(rightHoopShootLineList);
    _freeZoneShootLineContainer = freeZoneShootLineContainer;
    _freeZoneShootLine = freeZoneShootLine;
    _txtFreeZoneBallPoint = txtFreeZoneBallPoint;
}

const char* ShootAreaController::FreeZoneText(Common::BallPoint ballPoint) {
    switch (ballPoint) {
        case Common::BallPoint::TwoPts:
            return "2Pts";
        case Common::BallPoint::ThreePts:
            return "3Pts";
        default:
            return "1Pt";
    }
}

int ShootAreaController::ShootLineIndex(Common::BallPoint ballPoint) {
    switch (ballPoint) {
        case Common::BallPoint::TwoPts:
            return 1;
        case Common::BallPoint::ThreePts:
            return 2;
        default:
            return 0;
    }
}

// The side has to be known first: HideShootLines picks its list by _playerHoopSide and would
// otherwise clear the lines of the default left side.
void ShootAreaController::OnShow() {
    InitShootLines();
    InitAnimationControllers();
    HideShootLines();
}

void ShootAreaController::InitShootLines() {
    // The player's hoop side is the saved setting for the whole match (the opponent takes
    // the other side), so it is read once here and every later call uses the same side.
    Data::SettingsDataRepository* settings =
        App::NeedLoaded<App::RepositorySlot::Settings>(OWNER, "InitShootLines");
    // Without loaded settings the left side is used, so exactly one side container is still asked
    // to show.
    _playerHoopSide = settings != nullptr ? settings->GetPlayerHoopSide() : Common::HoopSide::Left;
    SetActive(_leftHoopShootLineContainer, _playerHoopSide == Common::HoopSide::Left);
    SetActive(_rightHoopShootLineContainer, _playerHoopSide == Common::HoopSide::Right);
}

void ShootAreaController::InitAnimationControllers() {
    if (ShootAreaAnimationController* marking = _locked3PtsAnimationController.Get())
        marking->InjectController(this);
    else
        Core::Missing(OWNER, "InitAnimationControllers", "Locked3PtsAnimationController");
}

Platform::SceneObject* ShootAreaController::PlayerSideContainer() const {
    return _playerHoopSide == Common::HoopSide::Right ? _rightHoopShootLineContainer.Get()
                                                      : _leftHoopShootLineContainer.Get();
}

const std::vector<Platform::Weak<Platform::SceneObject>>& ShootAreaController::PlayerSideLines() const {
    return _playerHoopSide == Common::HoopSide::Right ? _rightHoopShootLineList : _leftHoopShootLineList;
}

// Clears the flag but keeps _lastActiveLine, so the value of the last line can still be read after
// it is hidden.
void ShootAreaController::HideShootLines() {
    for (const auto& line : PlayerSideLines()) SetActive(line, false);
    _isLineActive = false;
}

// Lights one line without turning off the others. Going from two to three points needs
// HideShootLines first, or the lines at 1 and 2 are both lit.
void ShootAreaController::ShowShootLine(Common::BallPoint ballPoint) {
    const auto& lines = PlayerSideLines();
    const auto index = static_cast<std::size_t>(ShootLineIndex(ballPoint));
    if (index < lines.size()) SetActive(lines[index], true);
    _lastActiveLine = ballPoint;
    _isLineActive = true;
}

void ShootAreaController::ActivateFreeZone(Common::BallPoint ballPoint) {
    SetActive(_leftHoopShootLineContainer, false);
    SetActive(_rightHoopShootLineContainer, false);
    if (Components::UI::BorderedTextMeshComponent* text = _txtFreeZoneBallPoint.Get())
        text->SetText(FreeZoneText(ballPoint));
    // The free-zone line takes over the current state: it is lit only if a normal line was lit
    // when the card began. Its container comes on last, with text and line already set.
    SetActive(_freeZoneShootLine, _isLineActive);
    SetActive(_freeZoneShootLineContainer, true);
}

void ShootAreaController::DeActivateFreeZone() {
    SetActive(_freeZoneShootLineContainer, false);
    if (Platform::SceneObject* container = PlayerSideContainer()) container->SetActive(true);
    // The side's lines are cleared either way: a line left on from before the card would
    // otherwise reappear beside (or instead of) the value last shown.
    const bool wasLineActive = _isLineActive;
    HideShootLines();
    if (wasLineActive) ShowShootLine(_lastActiveLine);
}

// Writes the same two fields as ShowShootLine, which is how DeActivateFreeZone knows what to light
// afterwards. The value text is not touched; ActivateFreeZone sets it.
void ShootAreaController::ShowFreeZoneShootLine(Common::BallPoint ballPoint) {
    _lastActiveLine = ballPoint;
    _isLineActive = true;
    SetActive(_freeZoneShootLine, true);
}

void ShootAreaController::HideFreeZoneShootLine() {
    _isLineActive = false;
    SetActive(_freeZoneShootLine, false);
}

void ShootAreaController::ActivateLocked3Pts() {
    if (ShootAreaAnimationController* marking = _locked3PtsAnimationController.Get())
        marking->Play();
    else
        Core::Missing(OWNER, "ActivateLocked3Pts", "Locked3PtsAnimationController");
}

void ShootAreaController::DeActivateLocked3Pts() {
    if (ShootAreaAnimationController* marking = _locked3PtsAnimationController.Get())
        marking->Stop();
    else
        Core::Missing(OWNER, "DeActivateLocked3Pts", "Locked3PtsAnimationController");
}

}  // namespace Tessaly::Swishvale::Game
