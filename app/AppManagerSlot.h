#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::App {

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

}  // namespace Tessaly::Swishvale::App
