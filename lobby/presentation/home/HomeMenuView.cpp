/*
 * Holds the Home tab's references to its main screen, buttons and sub-screens, which the template
 * hands over in one call. The accessors read them through weak handles, so callers must expect
 * null. It also finds the object placed for a declared part and reports presses on locked buttons.
 */
#include "lobby/presentation/home/HomeMenuView.h"

#include "boxes/presentation/area/BoxAreaView.h"
#include "characters/presentation/CharacterMenu.h"
#include "characters/presentation/HomeMenuCharacterButton.h"
#include "events/presentation/eventsmenu/EventsMenuButtonViews.h"
#include "events/presentation/eventsmenu/EventsMenuView.h"
#include "events/presentation/leaderboard/HomeMenuRankingButtonView.h"
#include "events/presentation/leaderboard/LeaderboardMenuView.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonView.h"
#include "lobby/presentation/home/HomeMenuOfferButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "passes/presentation/HomeMenuSeasonPassButtonView.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "HomeMenuView";
}

// A view that the template could not place arrives as null and is read back as null. The list of
// parts is copied, so it outlives the struct passed in.
void HomeMenuView::SetSceneReferences(const SceneReferences& r) {
    _mainContainer = r.MainContainer;
    _boxAreaView = r.BoxAreaView;
    _offerButtonView = r.OfferButtonView;
    _seasonPassButtonView = r.SeasonPassButtonView;
    _characterButtonView = r.CharacterButtonView;
    _dailyRewardsButtonView = r.DailyRewardsButtonView;
    _playAreaMenuView = r.PlayAreaMenuView;
    _characterMenuView = r.CharacterMenuView;
    _eventsButtonView = r.EventsButtonView;
    _eventsMenuView = r.EventsMenuView;
    _seasonPassMenuView = r.SeasonPassMenuView;
    _rankingButtonView = r.RankingButtonView;
    _leaderboardMenuView = r.LeaderboardMenuView;
    _parts = r.Parts;
}

Platform::SceneObject* HomeMenuView::PlacedObject(
    const Tessaly::UI::ScreenPartRegistry::Declaration& declaration) const {
    for (const auto& part : _parts)
        if (part.Declared == &declaration) return part.Object.Get();
    return nullptr;
}

void HomeMenuView::OnLockedBtnClicked(const std::string& btnName) {
    namespace Analytics = Infrastructure::Services::Analytics;
    // Without the analytics module the press is dropped silently.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "OnLockedBtnClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(btnName));
}

}  // namespace Tessaly::Swishvale::Lobby
