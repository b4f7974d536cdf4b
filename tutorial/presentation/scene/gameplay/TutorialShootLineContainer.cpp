/*
 * Shows and hides the floor lines that mark the scoring zones, mapping a ball's point value to a
 * place in the line list.
 */
#include "tutorial/presentation/scene/gameplay/TutorialShootLineContainer.h"

#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Tutorial {

int TutorialShootLineContainer::LineIndex(Data::TutorialBallPoint ballPoint) {
    switch (ballPoint) {
        case Data::TutorialBallPoint::TwoPts:
            return 1;
        case Data::TutorialBallPoint::ThreePts:
            return 2;
        // Any other value falls back to the first line.
        default:
            return 0;
    }
}

void TutorialShootLineContainer::ShowShootLine(Data::TutorialBallPoint ballPoint) {
    const auto index = static_cast<std::size_t>(LineIndex(ballPoint));
    // A list shorter than the index, or an empty entry, shows nothing.
    if (index < _shootLineList.size() && _shootLineList[index] != nullptr)
        _shootLineList[index]->SetActive(true);
}

void TutorialShootLineContainer::HideShootLine() {
    for (Platform::SceneObject* line : _shootLineList)
        if (line != nullptr) line->SetActive(false);
}

}  // namespace Tessaly::Swishvale::Tutorial
