/*
 * Ties each config repository's slot number to its C++ type, so that a caller can ask for a
 * repository by enum value and get a typed pointer. The enum gives the number, the names list its
 * text, the TESSALY_SLOT rows the type, and SlotContainer the way to the live object at run time.
 * These lists are written out by hand in the same order. A new repository therefore needs a
 * forward declaration, an enumerator, an entry in the names list and a TESSALY_SLOT row here, plus
 * its key in ConfigRepositoryName.
 */
#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {
// Forward declarations are enough to name the types in the slot rows below, so including this
// header does not pull in the repository headers. Code that calls a method on a repository must
// include that class's own header, since the type is incomplete here.
class AICardConfigDataRepository;
class AIShotConfigDataRepository;
class AILevelCourtConfigDataRepository;
class OpponentNameConfigDataRepository;
class OpponentStatsConfigDataRepository;
class CourtConfigDataRepository;
class CharacterConfigDataRepository;
class CharacterCardPackConfigDataRepository;
class CardConfigDataRepository;
class BoxConfigDataRepository;
class TutorialConfigDataRepository;
class OfferConfigDataRepository;
class LeaderboardConfigDataRepository;
class FreeTVRewardConfigDataRepository;
class SeasonPassConfigDataRepository;
class StoreConfigDataRepository;
class BlacktopConfigDataRepository;
class DezaZevorConfigDataRepository;
class DailyPassConfigDataRepository;
class RateConfigDataRepository;
class AdConfigDataRepository;
class MatchmakingConfigDataRepository;
class LevelUpConfigDataRepository;
class ProfileConfigDataRepository;
class AICharacterConfigDataRepository;
class DailyRewardsConfigDataRepository;
class EventsConfigDataRepository;
class AIConfigDataRepository;
class TasksConfigDataRepository;
class BallConfigDataRepository;
class HoopBlockConfigDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::App {

// The 31 config repositories of the config repository container, numbered in its load order
// (also a dependency order). Each slot's repository is the enum name + "DataRepository"; its
// key is ConfigRepositoryName's.
enum class ConfigRepositorySlot : int {
    // Counting starts at 0 and each later enumerator is one more than the one before: CourtConfig
    // is 5 and BoxConfig is 9. Inserting an entry in the middle renumbers all that follow and
    // moves them in the load order, so a repository has to stand after those it depends on.
    AICardConfig = 0,
    AIShotConfig,
    AILevelCourtConfig,
    OpponentNameConfig,
    OpponentStatsConfig,
    CourtConfig,
    CharacterConfig,
    CharacterCardPackConfig,
    CardConfig,
    BoxConfig,
    TutorialConfig,
    OfferConfig,
    LeaderboardConfig,
    FreeTVRewardConfig,
    SeasonPassConfig,
    StoreConfig,
    BlacktopConfig,
    DezaZevorConfig,
    DailyPassConfig,
    RateConfig,
    AdConfig,
    MatchmakingConfig,
    LevelUpConfig,
    ProfileConfig,
    AICharacterConfig,
    DailyRewardsConfig,
    EventsConfig,
    AIConfig,
    TasksConfig,
    BallConfig,
    // The last slot has the value 30, one less than the number of repositories, because the first
    // is 0. An entry added after it leaves the existing numbers as they are.
    HoopBlockConfig,
};
// Repeats the enumerators one for one, in the enum's order. The enumerator names carry the
// "Config" ending, so BoxConfig is listed here, not the key "ConfigBox".
TESSALY_ENUM_NAMES(ConfigRepositorySlot, AICardConfig, AIShotConfig, AILevelCourtConfig, OpponentNameConfig,
                   OpponentStatsConfig, CourtConfig, CharacterConfig, CharacterCardPackConfig, CardConfig,
                   BoxConfig, TutorialConfig, OfferConfig, LeaderboardConfig, FreeTVRewardConfig,
                   SeasonPassConfig, StoreConfig, BlacktopConfig, DezaZevorConfig, DailyPassConfig,
                   RateConfig, AdConfig, MatchmakingConfig, LevelUpConfig, ProfileConfig, AICharacterConfig,
                   DailyRewardsConfig, EventsConfig, AIConfig, TasksConfig, BallConfig, HoopBlockConfig)

// How Need reaches a config repository: At(slot) is the live set's repository (nullptr while
// the slot is empty), Name(slot) its class name ("BoxConfigDataRepository").
template <>
struct SlotContainer<ConfigRepositorySlot> {
    // The void* carries no type, so the pointer must be made from exactly the class that the
    // slot's TESSALY_SLOT row names. Casting it back to a different class would be undefined, and
    // the compiler cannot notice the mismatch. Callers must allow for nullptr.
    static void* At(ConfigRepositorySlot slot);
    // The view does not own its characters, so the text behind it must outlive the call, as a
    // string literal does.
    static std::string_view Name(ConfigRepositorySlot slot);
};

// Each slot's repository type (see SlotOf).
TESSALY_SLOT(ConfigRepositorySlot::AICardConfig, false, Data::AICardConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::AIShotConfig, false, Data::AIShotConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::AILevelCourtConfig, false, Data::AILevelCourtConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::OpponentNameConfig, false, Data::OpponentNameConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::OpponentStatsConfig, false, Data::OpponentStatsConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::CourtConfig, false, Data::CourtConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::CharacterConfig, false, Data::CharacterConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::CharacterCardPackConfig, false,
             Data::CharacterCardPackConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::CardConfig, false, Data::CardConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::BoxConfig, false, Data::BoxConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::TutorialConfig, false, Data::TutorialConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::OfferConfig, false, Data::OfferConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::LeaderboardConfig, false, Data::LeaderboardConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::FreeTVRewardConfig, false, Data::FreeTVRewardConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::SeasonPassConfig, false, Data::SeasonPassConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::StoreConfig, false, Data::StoreConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::BlacktopConfig, false, Data::BlacktopConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::DezaZevorConfig, false, Data::DezaZevorConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::DailyPassConfig, false, Data::DailyPassConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::RateConfig, false, Data::RateConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::AdConfig, false, Data::AdConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::MatchmakingConfig, false, Data::MatchmakingConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::LevelUpConfig, false, Data::LevelUpConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::ProfileConfig, false, Data::ProfileConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::AICharacterConfig, false, Data::AICharacterConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::DailyRewardsConfig, false, Data::DailyRewardsConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::EventsConfig, false, Data::EventsConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::AIConfig, false, Data::AIConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::TasksConfig, false, Data::TasksConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::BallConfig, false, Data::BallConfigDataRepository)
TESSALY_SLOT(ConfigRepositorySlot::HoopBlockConfig, false, Data::HoopBlockConfigDataRepository)

}  // namespace Tessaly::Swishvale::App
