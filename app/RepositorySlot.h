/*
 * Ties each player repository's number to its name and its C++ type at compile time. The enum
 * gives the number, the name list gives the text for it, and the TESSALY_SLOT rows give the type.
 * SlotContainer is the run-time side: it turns a slot into the live object or into a class name
 * for messages. The repository classes are declared but not defined here, so code can name a
 * slot's type without including that repository's header.
 */
#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {
// These declarations are enough for pointers and for the rows below. Code that calls a
// repository's members, or converts its pointer to a base class, must include the full definition.
class AppStateDataRepository;
class PlayerProfileDataRepository;
class CurrencyDataRepository;
class LevelDataRepository;
class StatsDataRepository;
class TutorialDataRepository;
class ReviewDataRepository;
class OpponentNameDataRepository;
class CourtStateDataRepository;
class CardDataRepository;
class BoxDataRepository;
class OfferDataRepository;
class LeaderboardDataRepository;
class FreeTVRewardDataRepository;
class MenuStateDataRepository;
class SeasonPassDataRepository;
class NoAdsDataRepository;
class BlacktopDataRepository;
class DezaZevorDataRepository;
class DailyPassDataRepository;
class DailyPassAnimationDataRepository;
class CharacterDataRepository;
class DailyRewardsDataRepository;
class EventsDataRepository;
class AIDataRepository;
class TasksDataRepository;
class SettingsDataRepository;
class BallDataRepository;
class RewardOutboxDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::App {

// The 29 player repositories of the repository container, numbered in its order (the order
// of creation, load, save and the mirror). Each slot's repository is the enum name +
// "DataRepository"; its key is RepositoryName's.
enum class RepositorySlot : int {
    // The values after this one are implicit, so Box is 10 and RewardOutbox is 28. Inserting or
    // moving an enumerator renumbers those behind it and changes the order of load and save.
    AppState = 0,
    PlayerProfile,
    Currency,
    Level,
    Stats,
    Tutorial,
    Review,
    OpponentName,
    CourtState,
    Card,
    Box,
    Offer,
    Leaderboard,
    FreeTVReward,
    MenuState,
    SeasonPass,
    NoAds,
    Blacktop,
    DezaZevor,
    DailyPass,
    DailyPassAnimation,
    Character,
    DailyRewards,
    Events,
    AI,
    Tasks,
    Settings,
    Ball,
    RewardOutbox,
};
// The names are listed by hand a second time, so a new slot needs an entry here too, as well as
// its key and its TESSALY_SLOT row.
TESSALY_ENUM_NAMES(RepositorySlot, AppState, PlayerProfile, Currency, Level, Stats, Tutorial, Review,
                   OpponentName, CourtState, Card, Box, Offer, Leaderboard, FreeTVReward, MenuState,
                   SeasonPass, NoAds, Blacktop, DezaZevor, DailyPass, DailyPassAnimation, Character,
                   DailyRewards, Events, AI, Tasks, Settings, Ball, RewardOutbox)

// How Need reaches a repository: At(slot) is the live set's repository (nullptr while the slot
// is empty), Name(slot) its class name ("BoxDataRepository").
template <>
struct SlotContainer<RepositorySlot> {
    // The void* carries no type. It must be cast back to the very type it was converted from,
    // because a base and a derived pointer to one object can hold different addresses.
    static void* At(RepositorySlot slot);
    // The result is a view, so the text behind it must outlive the call; a string built locally
    // would leave it dangling.
    static std::string_view Name(RepositorySlot slot);
};

// Each slot's repository type (see SlotOf).
TESSALY_SLOT(RepositorySlot::AppState, false, Data::AppStateDataRepository)
TESSALY_SLOT(RepositorySlot::PlayerProfile, false, Data::PlayerProfileDataRepository)
TESSALY_SLOT(RepositorySlot::Currency, false, Data::CurrencyDataRepository)
TESSALY_SLOT(RepositorySlot::Level, false, Data::LevelDataRepository)
TESSALY_SLOT(RepositorySlot::Stats, false, Data::StatsDataRepository)
TESSALY_SLOT(RepositorySlot::Tutorial, false, Data::TutorialDataRepository)
TESSALY_SLOT(RepositorySlot::Review, false, Data::ReviewDataRepository)
TESSALY_SLOT(RepositorySlot::OpponentName, false, Data::OpponentNameDataRepository)
TESSALY_SLOT(RepositorySlot::CourtState, false, Data::CourtStateDataRepository)
TESSALY_SLOT(RepositorySlot::Card, false, Data::CardDataRepository)
TESSALY_SLOT(RepositorySlot::Box, false, Data::BoxDataRepository)
TESSALY_SLOT(RepositorySlot::Offer, false, Data::OfferDataRepository)
TESSALY_SLOT(RepositorySlot::Leaderboard, false, Data::LeaderboardDataRepository)
TESSALY_SLOT(RepositorySlot::FreeTVReward, false, Data::FreeTVRewardDataRepository)
TESSALY_SLOT(RepositorySlot::MenuState, false, Data::MenuStateDataRepository)
TESSALY_SLOT(RepositorySlot::SeasonPass, false, Data::SeasonPassDataRepository)
TESSALY_SLOT(RepositorySlot::NoAds, false, Data::NoAdsDataRepository)
TESSALY_SLOT(RepositorySlot::Blacktop, false, Data::BlacktopDataRepository)
TESSALY_SLOT(RepositorySlot::DezaZevor, false, Data::DezaZevorDataRepository)
TESSALY_SLOT(RepositorySlot::DailyPass, false, Data::DailyPassDataRepository)
TESSALY_SLOT(RepositorySlot::DailyPassAnimation, false, Data::DailyPassAnimationDataRepository)
TESSALY_SLOT(RepositorySlot::Character, false, Data::CharacterDataRepository)
TESSALY_SLOT(RepositorySlot::DailyRewards, false, Data::DailyRewardsDataRepository)
TESSALY_SLOT(RepositorySlot::Events, false, Data::EventsDataRepository)
TESSALY_SLOT(RepositorySlot::AI, false, Data::AIDataRepository)
TESSALY_SLOT(RepositorySlot::Tasks, false, Data::TasksDataRepository)
TESSALY_SLOT(RepositorySlot::Settings, false, Data::SettingsDataRepository)
TESSALY_SLOT(RepositorySlot::Ball, false, Data::BallDataRepository)
TESSALY_SLOT(RepositorySlot::RewardOutbox, false, Data::RewardOutboxDataRepository)

}  // namespace Tessaly::Swishvale::App
