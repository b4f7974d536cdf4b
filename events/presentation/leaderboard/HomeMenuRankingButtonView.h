#pragma once

#include "events/presentation/leaderboard/LeaderboardMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

// The Home screen's ranking button "HomeMenuRankingButtonView", right of the box slots: a
// press raises OnBtnRankingClickedEvent (the controller plays the feedback).
class HomeMenuRankingButtonView : public Tessaly::Mvc::KView<HomeMenuRankingButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuRankingButtonView"
    static constexpr const char* BTN_RANKING = "BtnRanking";

    Core::KEventHandler<> OnBtnRankingClickedEvent;

    void SetSceneReferences(UI::Controls::KButton* btnRanking) { _btnRanking = btnRanking; }
    UI::Controls::KButton* BtnRanking() const { return _btnRanking; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    UI::Controls::KButton* _btnRanking = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
