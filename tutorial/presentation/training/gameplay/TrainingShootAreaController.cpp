/*
 * Switches the floor's shooting lines for the side the player shoots at. Showing the controller
 * picks the side's container and then turns that side's lines off, after which ShowShootLine
 * lights one line at a time. The side is asked of TutorialFieldLookups on each call and not
 * stored.
 */
#include "tutorial/presentation/training/gameplay/TrainingShootAreaController.h"

#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"

namespace Tessaly::Swishvale::Tutorial {

void TrainingShootAreaController::SetSceneReferences(const SceneReferences& references) {
    _leftHoopShootLineContainer = references.LeftHoopShootLineContainer;
    _rightHoopShootLineContainer = references.RightHoopShootLineContainer;
    // The raw pointers become weak references in the same order; ShowShootLine depends on that
    // order.
    _leftHoopShootLineList.assign(references.LeftHoopShootLineList.begin(),
                                  references.LeftHoopShootLineList.end());
    _rightHoopShootLineList.assign(references.RightHoopShootLineList.begin(),
                                   references.RightHoopShootLineList.end());
}

void TrainingShootAreaController::OnShow() {
    InitShootLines();
    HideShootLines();
}

void TrainingShootAreaController::InitShootLines() {
    const Common::HoopSide side = TutorialFieldLookups::PlayerHoopSide();
    if (Platform::SceneObject* left = _leftHoopShootLineContainer.Get())
        left->SetActive(side == Common::HoopSide::Left);
    if (Platform::SceneObject* right = _rightHoopShootLineContainer.Get())
        right->SetActive(side == Common::HoopSide::Right);
}

// Lines that no longer exist stay in the result as nullptr. Leaving them out would shift the later
// ones to a wrong index.
std::vector<Platform::SceneObject*> TrainingShootAreaController::PlayerSideLines() const {
    const auto& list = TutorialFieldLookups::PlayerHoopSide() == Common::HoopSide::Left
                           ? _leftHoopShootLineList
                           : _rightHoopShootLineList;
    std::vector<Platform::SceneObject*> lines;
    for (const auto& line : list) lines.push_back(line.Get());
    return lines;
}

void TrainingShootAreaController::HideShootLines() {
    for (Platform::SceneObject* line : PlayerSideLines())
        if (line != nullptr) line->SetActive(false);
}

// It lights one line and puts none out, so a change of zone needs HideShootLines first. ThreePts
// gives index 2, the list's third line; a value other than TwoPts or ThreePts gives 0. A list too
// short for the index lights nothing.
void TrainingShootAreaController::ShowShootLine(Common::BallPoint ballPoint) {
    const std::size_t index = ballPoint == Common::BallPoint::TwoPts     ? 1
                              : ballPoint == Common::BallPoint::ThreePts ? 2
                                                                         : 0;
    const std::vector<Platform::SceneObject*> lines = PlayerSideLines();
    if (index < lines.size() && lines[index] != nullptr) lines[index]->SetActive(true);
}

}  // namespace Tessaly::Swishvale::Tutorial
