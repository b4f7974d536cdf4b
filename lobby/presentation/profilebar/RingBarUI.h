#pragma once

#include "lobby/presentation/profilebar/StatisticBarUI.h"

namespace Tessaly::Swishvale::Lobby {

// The player's ring count (the backend statistic "Ring") on the lobby's top strip.
class RingBarUI : public StatisticBarUI {
public:
    static constexpr const char* OBJECT_NAME = "RingBarUI";

    struct SceneReferences {
        BorderedText* TxtRing = nullptr;
    };

    RingBarUI();

    void SetSceneReferences(const SceneReferences& references) {
        _references = references;
        SetText(references.TxtRing);
    }
    const SceneReferences& References() const { return _references; }

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
