#pragma once

#include <string>
#include <vector>

#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/home/HomeMenuModel.h"
#include "platform/core/Lifetime.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Passes {
class HomeMenuSeasonPassButtonView;
class SeasonPassMenuView;
}  // namespace Tessaly::Swishvale::Passes

namespace Tessaly::Swishvale::FreeTV {
class HomeMenuDailyRewardsButtonView;
}
namespace Tessaly::Swishvale::Events {
class EventsMenuView;
class HomeMenuEventsButtonView;
class HomeMenuRankingButtonView;
class LeaderboardMenuView;
}  // namespace Tessaly::Swishvale::Events

namespace Tessaly::Swishvale::Lobby {

class BoxAreaView;
class HomeMenuOfferButtonView;
class PlayAreaMenuView;
namespace Presentation {
class CharacterMenuView;
class HomeMenuCharacterButtonView;
}  // namespace Presentation

// The Home tab "HomeMenuView": the main screen ("MainContainer": the game's title over the
// lobby's backdrop, the box slots ("BoxAreaView") across its middle, the mega deal button
// ("HomeMenuOfferButtonView") at its lower right, the season pass button
// ("HomeMenuSeasonPassButtonView") at its lower left, the daily rewards button
// ("HomeMenuDailyRewardsButtonView") left of the box slots, the ranking button
// ("HomeMenuRankingButtonView") right of them, the events button ("HomeMenuEventsButtonView")
// above the ranking button, the character button ("HomeMenuCharacterButtonView") in the upper
// left corner, then the buttons other features declare for it: the card features') and the sub-screens its controller shows one at a time: the play area
// ("PlayAreaMenuView"), the characters menu ("CharacterMenuView"), the events screen
// ("EventsMenuView", which holds the event and daily pass menus), the season pass menu
// ("SeasonPassMenuView") and the leaderboard menu ("LeaderboardMenuView"). Its own show, hide
// and event hooks do nothing.
class HomeMenuView : public Tessaly::Mvc::KView<HomeMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuView"
    static constexpr const char* MAIN_CONTAINER = "MainContainer";

    struct SceneReferences {
        Platform::SceneObject* MainContainer = nullptr;
        Lobby::BoxAreaView* BoxAreaView = nullptr;
        Lobby::HomeMenuOfferButtonView* OfferButtonView = nullptr;
        Presentation::HomeMenuCharacterButtonView* CharacterButtonView = nullptr;
        Passes::HomeMenuSeasonPassButtonView* SeasonPassButtonView = nullptr;
        FreeTV::HomeMenuDailyRewardsButtonView* DailyRewardsButtonView = nullptr;
        Lobby::PlayAreaMenuView* PlayAreaMenuView = nullptr;
        Presentation::CharacterMenuView* CharacterMenuView = nullptr;
        Events::HomeMenuEventsButtonView* EventsButtonView = nullptr;
        Events::EventsMenuView* EventsMenuView = nullptr;
        Passes::SeasonPassMenuView* SeasonPassMenuView = nullptr;
        Events::HomeMenuRankingButtonView* RankingButtonView = nullptr;
        Events::LeaderboardMenuView* LeaderboardMenuView = nullptr;
        // The parts declared for the main screen, as placed.
        std::vector<Tessaly::UI::ScreenPartRegistry::PlacedPart> Parts;
    };
    // --- scene references, set by the template ---
    void SetSceneReferences(const SceneReferences& references);

    Platform::SceneObject* MainContainer() const { return _mainContainer.Get(); }
    Lobby::BoxAreaView* BoxAreaView() const { return _boxAreaView.Get(); }
    Lobby::HomeMenuOfferButtonView* OfferButtonView() const { return _offerButtonView.Get(); }
    Passes::HomeMenuSeasonPassButtonView* SeasonPassButtonView() const { return _seasonPassButtonView.Get(); }
    Presentation::HomeMenuCharacterButtonView* CharacterButtonView() const {
        return _characterButtonView.Get();
    }
    FreeTV::HomeMenuDailyRewardsButtonView* DailyRewardsButtonView() const {
        return _dailyRewardsButtonView.Get();
    }
    Lobby::PlayAreaMenuView* PlayAreaMenuView() const { return _playAreaMenuView.Get(); }
    Presentation::CharacterMenuView* CharacterMenuView() const { return _characterMenuView.Get(); }
    Events::HomeMenuEventsButtonView* EventsButtonView() const { return _eventsButtonView.Get(); }
    Events::EventsMenuView* EventsMenuView() const { return _eventsMenuView.Get(); }
    Passes::SeasonPassMenuView* SeasonPassMenuView() const { return _seasonPassMenuView.Get(); }
    Events::HomeMenuRankingButtonView* RankingButtonView() const { return _rankingButtonView.Get(); }
    Events::LeaderboardMenuView* LeaderboardMenuView() const { return _leaderboardMenuView.Get(); }
    // The object placed for a part declared for Home; nullptr when none was placed.
    Platform::SceneObject* PlacedObject(
        const Tessaly::UI::ScreenPartRegistry::Declaration& declaration) const;

    // For home-screen buttons that are not tappable yet: only "Menu_Button_Click" with the
    // button's name.
    void OnLockedBtnClicked(const std::string& btnName);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    Platform::Weak<Platform::SceneObject> _mainContainer;
    Platform::Weak<Lobby::BoxAreaView> _boxAreaView;
    Platform::Weak<Lobby::HomeMenuOfferButtonView> _offerButtonView;
    Platform::Weak<Passes::HomeMenuSeasonPassButtonView> _seasonPassButtonView;
    Platform::Weak<Presentation::HomeMenuCharacterButtonView> _characterButtonView;
    Platform::Weak<FreeTV::HomeMenuDailyRewardsButtonView> _dailyRewardsButtonView;
    Platform::Weak<Lobby::PlayAreaMenuView> _playAreaMenuView;
    Platform::Weak<Presentation::CharacterMenuView> _characterMenuView;
    Platform::Weak<Events::HomeMenuEventsButtonView> _eventsButtonView;
    Platform::Weak<Events::EventsMenuView> _eventsMenuView;
    Platform::Weak<Passes::SeasonPassMenuView> _seasonPassMenuView;
    Platform::Weak<Events::HomeMenuRankingButtonView> _rankingButtonView;
    Platform::Weak<Events::LeaderboardMenuView> _leaderboardMenuView;
    std::vector<Tessaly::UI::ScreenPartRegistry::PlacedPart> _parts;
};

}  // namespace Tessaly::Swishvale::Lobby
