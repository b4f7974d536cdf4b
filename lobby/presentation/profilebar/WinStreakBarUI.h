#pragma once

#include "framework/core/KBehaviour.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Lobby {

// The player's current run of wins on the lobby's top strip, read when shown. The strip hides
// it whenever it is shown itself, and nothing shows it again.
class WinStreakBarUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr const char* OBJECT_NAME = "WinStreakBarUI";

    struct SceneReferences {
        BorderedText* TxtWinStreak = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init() { InitTexts(); }
    void InitTexts();

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override { InitTexts(); }
    void OnRefresh() override {}
    void OnHide() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
