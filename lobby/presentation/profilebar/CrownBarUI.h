#pragma once

#include "lobby/presentation/profilebar/StatisticBarUI.h"

namespace Tessaly::Swishvale::Lobby {

// The player's crown count (the backend statistic "Crown") on the lobby's top strip.
class CrownBarUI : public StatisticBarUI {
public:
    static constexpr const char* OBJECT_NAME = "CrownBarUI";

    struct SceneReferences {
        BorderedText* TxtCrown = nullptr;
    };

    CrownBarUI();

    void SetSceneReferences(const SceneReferences& references) {
        _references = references;
        SetText(references.TxtCrown);
    }
    const SceneReferences& References() const { return _references; }

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
