#pragma once

#include <memory>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "common/GameStatsData.h"
#include "common/LevelData.h"
#include "common/PlayerProfileData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
struct StatsData;
}

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Platform {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Backend {
class PlayFabService;
struct PlayFabGetPlayerStatisticsSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Matchmaking {

// The screen's model records, copied for the players panel.
struct GameEndScreenNormalModePlayersContainerUIData : Core::Behaviours::KBehaviourData {
    const Data::GameStatsData* GameStatsData = nullptr;
    const Data::PlayerProfileData* PlayerProfileData = nullptr;
    std::shared_ptr<const Data::CharacterData> PlayerCharacterData;
    const Data::PlayerLevelData* PlayerLevelData = nullptr;
    const Data::StatsData* PlayerStatsData = nullptr;
    const Data::PlayerProfileData* OpponentProfileData = nullptr;
    std::shared_ptr<const Data::CharacterData> OpponentCharacterData;
};

// Both players of the end screen: names, the loser's panel dimmed, and the player's crown or
// ring count (whichever the court's board counts). The counts are read again whenever the
// backend reports the player's statistics, since the end-match reply asks for them.
class GameEndScreenNormalModePlayersContainerUI
    : public Core::Behaviours::KBehaviour<GameEndScreenNormalModePlayersContainerUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr float LOSER_ALPHA = 0.5f;

    struct SceneReferences {
        Platform::CanvasGroup* CanvasGroupPlayer = nullptr;
        Platform::CanvasGroup* CanvasGroupOpponent = nullptr;
        BorderedText* TxtPlayerName = nullptr;
        BorderedText* TxtOpponentName = nullptr;
        BorderedText* TxtPlayerCrown = nullptr;
        BorderedText* TxtPlayerRing = nullptr;
        Platform::SceneObject* GoPlayerCrownContainer = nullptr;
        Platform::SceneObject* GoPlayerRingContainer = nullptr;
        Platform::RectTransform* RtPlayerRingAnimationTarget = nullptr;
        // Where the character avatars go once they are built.
        Platform::SceneObject* PlayerCharacterAvatarView = nullptr;
        Platform::SceneObject* OpponentCharacterAvatarView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    Platform::RectTransform* RtPlayerRingAnimationTarget() const {
        return _references.RtPlayerRingAnimationTarget;
    }
    Platform::SceneObject* PlayerCharacterAvatarView() const { return _references.PlayerCharacterAvatarView; }
    Platform::SceneObject* OpponentCharacterAvatarView() const {
        return _references.OpponentCharacterAvatarView;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void SetLeaderboardTexts();
    void OnPlayFabGetPlayerStatisticsSuccess(Core::KEventSender sender,
                                             const Backend::PlayFabGetPlayerStatisticsSuccessEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
