#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/LeaderboardData.h"
#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntity.h"
#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Events {

class LeaderboardLerpAnimationEntityPanelModel : public Tessaly::Mvc::KModel {
public:
    using RewardRows = std::vector<std::unique_ptr<Data::LeaderboardRewardData>>;
    static constexpr float Padding = 3.0f;

    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    bool IsMatchEnd = false;
    // The entries around the player after the match; holds the player's.
    std::vector<Data::LeaderboardEntryData> NewEntryDataList;
    // The player's entry before the match: the old position and value.
    Data::LeaderboardEntryData CachedPlayerEntryData;
    const RewardRows* RewardDataList = nullptr;
    // Invoked once, when the climb's last step has ended.
    std::function<void()> OnAllAnimationsCompleted;

    float EntityHeight = 0.0f;
    float SeparatorHeight = 0.0f;
    float MoveAnimation_OneIndexMovementDuration = 0.35f;
    float MoveAnimation_MaxTotalDuration = 2.0f;

    // One slot: a row, its separator and the padding on both sides of the separator.
    float OnePlacementTotalHeight() const { return EntityHeight + SeparatorHeight + 2.0f * Padding; }
    void SetEntityHeight(float height) { EntityHeight = height; }
    void SetSeparatorHeight(float height) { SeparatorHeight = height; }
    void SetMoveAnimation_OneIndexMovementDuration(float seconds) {
        MoveAnimation_OneIndexMovementDuration = seconds;
    }
    void SetMoveAnimation_MaxTotalDuration(float seconds) { MoveAnimation_MaxTotalDuration = seconds; }
};

// The rows' window of the match end: the entity container under a viewport of five slots,
// and the separator line between two rows.
class LeaderboardLerpAnimationEntityPanelView
    : public Tessaly::Mvc::KView<LeaderboardLerpAnimationEntityPanelModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LeaderboardLerpAnimationEntityPanelView"
    static constexpr const char* SEPARATOR_TEMPLATE = "LeaderboardLerpAnimationSeparator";

    struct SceneReferences {
        Platform::SceneObject* EntityContainer = nullptr;
        // The separator template's height.
        float SeparatorHeight = 0.0f;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    Platform::SceneObject* TransformEntityContainer() const { return _references.EntityContainer; }
    float SeparatorHeight() const { return _references.SeparatorHeight; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

// Builds the window of rows around the player as they stood before the match, and plays the
// player's climb when the host asks: the row pops out, dips, slides up past the rows it
// overtook (each bounces one place down and takes its new placement and reward, halfway),
// pops back in and shows its lights; the container follows so the row stays in the window.
class LeaderboardLerpAnimationEntityPanelController
    : public Tessaly::Mvc::KController<LeaderboardLerpAnimationEntityPanelModel,
                                       LeaderboardLerpAnimationEntityPanelView> {
public:
    static constexpr float WAIT_SECONDS = 0.3f;
    static constexpr float DIP_SECONDS = 0.4f;
    static constexpr int WINDOW_ROWS = 5;

    LeaderboardLerpAnimationEntityPanelController();
    ~LeaderboardLerpAnimationEntityPanelController() override;

    // The rows before the match, sorted, with their slots.
    std::vector<std::shared_ptr<LeaderboardLerpAnimationEntityModel>> CreateEntityModels(
        const std::vector<Data::LeaderboardEntryData>& newEntries, const Data::LeaderboardEntryData& cached);
    // The container's y that shows five slots with the player third from the top, clamped to
    // the list's ends.
    float CalculateContentYPosition(int playerIndex, float playerRowY) const;
    // The container's y while the player's row is at `playerRowY`.
    float CalculateFollowYPosition(float playerRowY) const;

    Platform::Transform* GetPlayerEntityStatImgTransform() const;
    void PlayPlayerEntityStatBounceAndTextAnimation();
    void PlayPlayerEntityStatShineAnimation(std::function<void()> onComplete);
    bool AllowPlayPlayerEntityPopOutAnimation() const;
    void PlayPlayerEntityPopOutAnimation();
    void PlayPlayerEntityPopInAnimation();

    const std::vector<std::unique_ptr<LeaderboardLerpAnimationEntityController>>& EntityControllers() const {
        return _entityControllerList;
    }
    LeaderboardLerpAnimationEntityController* PlayerEntityController() const {
        return _playerEntityController;
    }
    // The move's length, known once the climb has started.
    float MoveDuration() const { return _moveDuration; }

protected:
    void OnShow() override;
    void OnHide() override { ResetEntityMVCs(); }
    void OnDeInit() override { ResetEntityMVCs(); }
    void OnAddEvents() override {}
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void InitTable();
    void MoveContentToCenterPlayer();
    void ResetEntityMVCs();
    void PlayEntityMoveAnimation();
    void OnPlayerEntityMoveUpdate();
    void MovePassingEntity(int slot);
    void MoveEntityContainer();
    void OnPlayerEntityAllAnimationsCompleted();
    float H() const { return _model ? _model->OnePlacementTotalHeight() : 0.0f; }

    std::vector<std::unique_ptr<LeaderboardLerpAnimationEntityController>> _entityControllerList;
    LeaderboardLerpAnimationEntityController* _playerEntityController = nullptr;
    std::optional<Data::LeaderboardEntryData> _playerNewLeaderboardEntryData;
    float _moveDuration = 0.0f;
    // The slot the climb ends at: a row above it is never overtaken.
    int _targetSlot = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
