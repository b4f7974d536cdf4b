#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Matchmaking {

using GameEndScreenBlacktopPlayersContainerUIData = GameEndScreenNormalModePlayersContainerUIData;

// Both players on the Blacktop end screen: the winner's panel full, the loser's faded, the
// names, and the player's crowns on the match's own court ("Crown_Blacktop_" + the mode
// record's court id; 0 until the backend reports it), set again whenever the statistics come.
class GameEndScreenBlacktopPlayersContainerUI
    : public Core::Behaviours::KBehaviour<GameEndScreenBlacktopPlayersContainerUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr float LOSER_ALPHA = 0.5f;

    struct SceneReferences {
        Platform::CanvasGroup* CanvasGroupPlayer = nullptr;
        Platform::CanvasGroup* CanvasGroupOpponent = nullptr;
        BorderedText* TxtPlayerName = nullptr;
        BorderedText* TxtOpponentName = nullptr;
        BorderedText* TxtPlayerCrown = nullptr;
        Platform::SceneObject* PlayerCharacterAvatarView = nullptr;
        Platform::SceneObject* OpponentCharacterAvatarView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The statistic the crown text shows.
    static std::string CrownStatisticName();
    void SetCrownText();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { _subscriptions.Clear(); }

private:
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
