#pragma once

#include <concepts>
#include <type_traits>

#include "framework/core/KManager.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Application::Managers {
class AdManager;
class DurationManager;
class OverlayManager;
class PopupManager;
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

// The type of a slot whose manager's subsystem is not built yet. The game makes none, so the
// slot stays empty; a test may set a manager derived from it to watch the walks.
class NotBuiltManager : public Core::Managers::KManager {};

// What each slot holds: `Type` is its manager's type (NotBuiltManager until the manager is
// built), `Scene` marks the two managers taken from the scene. The container's default
// maker, its typed Get and Set and the check of a test's manager all come from this table,
// so adding a manager is its type written on its row (and its header in the container's
// source, where the default maker makes it).
template <AppManagerSlot S>
struct AppManagerOf;

#define TESSALY_APP_MANAGER_SLOT(slot, scene, type) \
    template <>                                     \
    struct AppManagerOf<AppManagerSlot::slot> {     \
        using Type = type;                          \
        static constexpr bool Scene = scene;        \
    };

TESSALY_APP_MANAGER_SLOT(AI, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Ad, true, Application::Managers::AdManager)
TESSALY_APP_MANAGER_SLOT(Currency, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Deck, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Reward, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Level, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Court, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(AppState, true, AppStateManager)
TESSALY_APP_MANAGER_SLOT(Stats, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(PlayerProfile, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Opponent, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Tutorial, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Review, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Popup, false, Application::Managers::PopupManager)
TESSALY_APP_MANAGER_SLOT(Overlay, false, Application::Managers::OverlayManager)
TESSALY_APP_MANAGER_SLOT(Purchase, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Card, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Duration, false, Application::Managers::DurationManager)
TESSALY_APP_MANAGER_SLOT(Box, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Matchmaking, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Offer, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Leaderboard, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(SkAdNetwork, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(FreeTVReward, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(SeasonPass, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(NoAds, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(CardBurn, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(NormalMode, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Blacktop, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(DezaZevor, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(DailyPass, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Character, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(DailyRewards, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Events, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Tasks, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(MenuState, false, NotBuiltManager)
TESSALY_APP_MANAGER_SLOT(Ball, false, NotBuiltManager)

#undef TESSALY_APP_MANAGER_SLOT

template <AppManagerSlot S>
using AppManagerType = typename AppManagerOf<S>::Type;

// A slot the container makes itself (not one of the two scene slots).
template <AppManagerSlot S>
concept MadeAppManagerSlot = !AppManagerOf<S>::Scene;

// A slot whose manager is built (its type is its own, not the stand-in).
template <AppManagerSlot S>
concept BuiltAppManagerSlot = !std::is_same_v<AppManagerType<S>, NotBuiltManager>;

// A manager of type T may stand in a made slot S: it is the slot's type or derives from it.
template <AppManagerSlot S, typename T>
concept FitsAppManagerSlot = MadeAppManagerSlot<S> && std::derived_from<T, AppManagerType<S>>;

}  // namespace Tessaly::Swishvale::App
