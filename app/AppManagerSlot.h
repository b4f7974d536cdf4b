#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "framework/core/KManager.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Application::Managers {
class AIManager;
class BallManager;
class BlacktopManager;
class BoxManager;
class AdManager;
class CardBurnManager;
class CardManager;
class CharacterManager;
class CourtManager;
class CurrencyManager;
class DeckManager;
class DezaZevorManager;
class DurationManager;
class LevelManager;
class MenuStateManager;
class OpponentManager;
class OverlayManager;
class PlayerProfileManager;
class PopupManager;
class PurchaseManager;
class RewardManager;
class StatsManager;
class TasksManager;
class DailyPassManager;
class DailyRewardsManager;
class FreeTVRewardManager;
class EventsManager;
class SeasonPassManager;
class MatchmakingManager;
class NoAdsManager;
class OfferManager;
class ReviewManager;
class SkAdNetworkManager;
class TutorialManager;
class LeaderboardManager;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::App {

class AppStateManager;

// The 37 application managers of the app manager container, numbered in its walk order
// (the order of build, begin, register, re-begin, unregister and end). `Ad` and `AppState`
// are the two scene managers; the container makes the other 35.
enum class AppManagerSlot : int {
    AI = 0,
    Ad,
    Currency,
    Deck,
    Reward,
    Level,
    Court,
    AppState,
    Stats,
    PlayerProfile,
    Opponent,
    Tutorial,
    Review,
    Popup,
    Overlay,
    Purchase,
    Card,
    Duration,
    Box,
    Matchmaking,
    Offer,
    Leaderboard,
    SkAdNetwork,
    FreeTVReward,
    SeasonPass,
    NoAds,
    CardBurn,
    NormalMode,
    Blacktop,
    DezaZevor,
    DailyPass,
    Character,
    DailyRewards,
    Events,
    Tasks,
    MenuState,
    Ball,
};
TESSALY_ENUM_NAMES(AppManagerSlot, AI, Ad, Currency, Deck, Reward, Level, Court, AppState, Stats,
                   PlayerProfile, Opponent, Tutorial, Review, Popup, Overlay, Purchase, Card, Duration, Box,
                   Matchmaking, Offer, Leaderboard, SkAdNetwork, FreeTVReward, SeasonPass, NoAds, CardBurn,
                   NormalMode, Blacktop, DezaZevor, DailyPass, Character, DailyRewards, Events, Tasks,
                   MenuState, Ball)

// The stand-in of a slot whose manager's subsystem is not built yet.
using NotBuiltManager = NotBuilt<Core::Managers::KManager>;
template <>
struct SlotContainer<AppManagerSlot> {
    static Core::Managers::IKManager* At(AppManagerSlot slot);
    // The slot's name with "Manager" after it ("CurrencyManager").
    static std::string_view Name(AppManagerSlot slot);
    // The live container's part in slot S seen as I, an interface of it declared below the
    // part's own layer, for a caller that must not include the part's header (see NeedAs);
    // nullptr while the slot is empty. Each slot and interface pair is one explicit
    // instantiation in the container's source.
    template <AppManagerSlot S, typename I>
    static I* As();
};
template <>
struct SlotStandIn<AppManagerSlot> {
    using Type = NotBuiltManager;
};

// The built managers (see SlotOf); every other slot holds NotBuiltManager and stays empty.
// Adding a manager is its row here (and its header in the container's source, where the
// default maker makes it).
TESSALY_SLOT(AppManagerSlot::AI, false, Application::Managers::AIManager)
TESSALY_SLOT(AppManagerSlot::Ad, true, Application::Managers::AdManager)
TESSALY_SLOT(AppManagerSlot::Currency, false, Application::Managers::CurrencyManager)
TESSALY_SLOT(AppManagerSlot::Deck, false, Application::Managers::DeckManager)
TESSALY_SLOT(AppManagerSlot::Reward, false, Application::Managers::RewardManager)
TESSALY_SLOT(AppManagerSlot::Level, false, Application::Managers::LevelManager)
TESSALY_SLOT(AppManagerSlot::Court, false, Application::Managers::CourtManager)
TESSALY_SLOT(AppManagerSlot::AppState, true, AppStateManager)
TESSALY_SLOT(AppManagerSlot::Stats, false, Application::Managers::StatsManager)
TESSALY_SLOT(AppManagerSlot::PlayerProfile, false, Application::Managers::PlayerProfileManager)
TESSALY_SLOT(AppManagerSlot::Opponent, false, Application::Managers::OpponentManager)
TESSALY_SLOT(AppManagerSlot::Popup, false, Application::Managers::PopupManager)
TESSALY_SLOT(AppManagerSlot::Overlay, false, Application::Managers::OverlayManager)
TESSALY_SLOT(AppManagerSlot::Purchase, false, Application::Managers::PurchaseManager)
TESSALY_SLOT(AppManagerSlot::Card, false, Application::Managers::CardManager)
TESSALY_SLOT(AppManagerSlot::Duration, false, Application::Managers::DurationManager)
TESSALY_SLOT(AppManagerSlot::Box, false, Application::Managers::BoxManager)
TESSALY_SLOT(AppManagerSlot::Matchmaking, false, Application::Managers::MatchmakingManager)
TESSALY_SLOT(AppManagerSlot::NoAds, false, Application::Managers::NoAdsManager)
TESSALY_SLOT(AppManagerSlot::Offer, false, Application::Managers::OfferManager)
TESSALY_SLOT(AppManagerSlot::SkAdNetwork, false, Application::Managers::SkAdNetworkManager)
TESSALY_SLOT(AppManagerSlot::Tutorial, false, Application::Managers::TutorialManager)
TESSALY_SLOT(AppManagerSlot::Character, false, Application::Managers::CharacterManager)
TESSALY_SLOT(AppManagerSlot::Review, false, Application::Managers::ReviewManager)
TESSALY_SLOT(AppManagerSlot::Tasks, false, Application::Managers::TasksManager)
TESSALY_SLOT(AppManagerSlot::DailyPass, false, Application::Managers::DailyPassManager)
TESSALY_SLOT(AppManagerSlot::SeasonPass, false, Application::Managers::SeasonPassManager)
TESSALY_SLOT(AppManagerSlot::CardBurn, false, Application::Managers::CardBurnManager)
TESSALY_SLOT(AppManagerSlot::MenuState, false, Application::Managers::MenuStateManager)
TESSALY_SLOT(AppManagerSlot::DezaZevor, false, Application::Managers::DezaZevorManager)
TESSALY_SLOT(AppManagerSlot::Leaderboard, false, Application::Managers::LeaderboardManager)
TESSALY_SLOT(AppManagerSlot::FreeTVReward, false, Application::Managers::FreeTVRewardManager)
TESSALY_SLOT(AppManagerSlot::DailyRewards, false, Application::Managers::DailyRewardsManager)
TESSALY_SLOT(AppManagerSlot::Events, false, Application::Managers::EventsManager)
TESSALY_SLOT(AppManagerSlot::Blacktop, false, Application::Managers::BlacktopManager)
TESSALY_SLOT(AppManagerSlot::Ball, false, Application::Managers::BallManager)

}  // namespace Tessaly::Swishvale::App
