#pragma once

#include <memory>

#include "events/presentation/leaderboard/LeaderboardEntityDrawing.h"
#include "events/presentation/leaderboard/LeaderboardEntityModel.h"
#include "framework/core/KView.h"
#include "ui/controls/RecyclingListItemView.h"

namespace Tessaly::Swishvale::Events {

// A leaderboard row standing on its own: the pinned row of the player outside the list.
// Showing it draws the whole row.
class LeaderboardEntityView : public Tessaly::Mvc::KView<LeaderboardEntityModel> {
public:
    void SetSceneReferences(const LeaderboardEntityReferences& references) { _references = references; }
    const LeaderboardEntityReferences& References() const { return _references; }

    void Init();

protected:
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    LeaderboardEntityReferences _references;
};

// The row template of the panel's recycled list ("LeaderboardRecyclingEntityView"): the list
// hands it a row each time it comes into view.
class LeaderboardRecyclingEntityView : public Tessaly::UI::Controls::RecyclingListItemView {
public:
    static constexpr const char* TEMPLATE_NAME = "LeaderboardRecyclingEntityView";

    void SetSceneReferences(const LeaderboardEntityReferences& references) { _references = references; }
    const LeaderboardEntityReferences& References() const { return _references; }

    void SetData(std::shared_ptr<LeaderboardEntityModel> model) { _model = std::move(model); }
    const std::shared_ptr<LeaderboardEntityModel>& Model() const { return _model; }
    // Draws the row it holds; nothing without one.
    void Init();
    void DeInit() {}

private:
    LeaderboardEntityReferences _references;
    std::shared_ptr<LeaderboardEntityModel> _model;
};

}  // namespace Tessaly::Swishvale::Events
