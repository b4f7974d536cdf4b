/*
 * Supplies the hooks by which the two timed events differ: which stored record they use, when a
 * window may start, when a match counts and for how much, and which curve set shapes the
 * opponents' scores. The base module calls the hooks while it opens, scores and closes a window.
 * The slot hooks hand out pointers into the repository's collection or replace what a slot holds.
 * King's Cup scores by a configured step, GOAT by the match's total score; GOAT also keeps an
 * install date that delays its first window.
 */
#include "app/Config.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "events/application/data/EventsConfigDataRepository.h"
#include "events/application/data/EventsDataRepository.h"
#include "events/application/modules/GOATEventModule.h"
#include "events/application/modules/KingsCupEventModule.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/modules/GameStatsModule.h"

// What King's Cup and GOAT do differently; the shared steps are LeaderboardEventModule's.
namespace Tessaly::Swishvale::Application::Modules {
namespace {

template <typename TRecord>
Data::EventUserData* In(std::optional<TRecord>& slot) {
    // Points into the optional itself, so the pointer is dead once Store empties the slot.
    return slot ? &*slot : nullptr;
}

template <typename TRecord>
void Store(std::optional<TRecord>& slot, const Data::EventUserData* record) {
    if (record == nullptr) {
        slot.reset();
        return;
    }
    // The copy is complete before the slot is assigned, so record may point into the same slot.
    // Fields that TRecord adds to the shared part start from their defaults.
    TRecord typed;
    static_cast<Data::EventUserData&>(typed) = *record;
    slot = std::move(typed);
}

}  // namespace

// --- King's Cup ---

bool KingsCupEventModule::AllowDistributeGameData(const Data::GameStatsData& gameStats) const {
    // ExtraDuration fails this test: the board is still held then, but a win no longer counts.
    const Data::EventUserData* active = ActiveUserData();
    return gameStats.Winner == Common::UserType::Player && ConfigData() != nullptr && active != nullptr &&
           active->State == Data::EventState::Active;
}

Data::CourtLeaderboardStatisticsConfig KingsCupEventModule::GetLeaderboardStatisticsConfig() const {
    // A dropped window counts nothing.
    const std::optional<EventWindowConfig> config = WindowConfig();
    const int value = config && ActiveUserData() != nullptr ? config->StatIncreaseAmountForWin : 0;
    return {App::Config::LEADERBOARD_STATISTICS_CROWN, value};
}

Data::EventUserData* KingsCupEventModule::ActiveIn(Data::EventsDataRepositoryCollection& c) const {
    return In(c.KingsCupUserActiveData);
}
Data::EventUserData* KingsCupEventModule::FinishedIn(Data::EventsDataRepositoryCollection& c) const {
    return In(c.KingsCupUserFinishedData);
}
void KingsCupEventModule::StoreActive(Data::EventsDataRepositoryCollection& c,
                                      const Data::EventUserData* record) const {
    Store(c.KingsCupUserActiveData, record);
}
void KingsCupEventModule::StoreFinished(Data::EventsDataRepositoryCollection& c,
                                        const Data::EventUserData* record) const {
    Store(c.KingsCupUserFinishedData, record);
}

Platform::DateTime KingsCupEventModule::FirstWindowStart(const EventWindowConfig&) const {
    // Cutting the time of day means that a window opened at 15:00 already has 15 hours behind it,
    // and the opponents' progress is counted from that midnight.
    return RefDateTime().Date();
}

int KingsCupEventModule::MatchAmount(const Data::GameStatsData&) const {
    const std::optional<EventWindowConfig> config = WindowConfig();
    // The match result is not looked at here; AllowDistributeGameData is what turns a lost match
    // away.
    return config ? config->StatIncreaseAmountForWin : 0;
}

const App::EventConfigConfiguratorObject* KingsCupEventModule::CurveSet() const {
    const App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance();
    return configurator != nullptr ? &configurator->KingsCupConfiguratorObject() : nullptr;
}

// --- GOAT ---

bool GOATEventModule::AllowDistributeGameData(const Data::GameStatsData&) const {
    const Data::EventUserData* active = ActiveUserData();
    return ConfigData() != nullptr && active != nullptr && active->State == Data::EventState::Active;
}

Data::CourtLeaderboardStatisticsConfig GOATEventModule::GetLeaderboardStatisticsConfig() const {
    int score = 0;
    if (ActiveUserData() == nullptr) return {App::Config::LEADERBOARD_STATISTICS_CROWN, score};
    if (const auto* stats = Game::GameManagerContainer::FindModule<Game::GameModuleSlot::GameStats>())
        score = stats->GameStats().TotalScore;
    return {App::Config::LEADERBOARD_STATISTICS_CROWN, score};
}

Data::EventUserData* GOATEventModule::ActiveIn(Data::EventsDataRepositoryCollection& c) const {
    return In(c.GOATUserActiveData);
}
Data::EventUserData* GOATEventModule::FinishedIn(Data::EventsDataRepositoryCollection& c) const {
    return In(c.GOATUserFinishedData);
}
void GOATEventModule::StoreActive(Data::EventsDataRepositoryCollection& c,
                                  const Data::EventUserData* record) const {
    Store(c.GOATUserActiveData, record);
}
void GOATEventModule::StoreFinished(Data::EventsDataRepositoryCollection& c,
                                    const Data::EventUserData* record) const {
    Store(c.GOATUserFinishedData, record);
}

void GOATEventModule::OnInitData() {
    Data::EventsDataRepository* events = Repository("InitData");
    if (events == nullptr) return;
    Data::EventsDataRepositoryCollection& collection = *events->DataCollection();
    // MinValue stands for a date not yet set. InitData runs again after a window opens or closes,
    // and this test keeps the stored day from moving. Saving at once lets the next start count
    // from the same day.
    if (collection.DateOnGOATEventInstalled == Platform::DateTime::MinValue()) {
        collection.DateOnGOATEventInstalled = RefDateTime().Date();
        events->Save();
    }
    _dateOnGOATEventInstalled = collection.DateOnGOATEventInstalled;
}

bool GOATEventModule::AllowFirstWindow(const Platform::DateTime& now) const {
    const auto* goat = dynamic_cast<const Data::GOATEventConfigData*>(ConfigData());
    if (goat == nullptr) return false;
    // Both durations are in seconds and are added as double, so the sum cannot overflow an
    // integer. With a gap of 172800 and an offset of 36000, the first window may open from 58
    // hours after the install day's midnight.
    const double wait =
        static_cast<double>(goat->FirstInitializeGapDuration) + goat->RefDateTimeAdditiveDuration;
    return _dateOnGOATEventInstalled.AddSeconds(wait) <= now;
}

Platform::DateTime GOATEventModule::FirstWindowStart(const EventWindowConfig&) const {
    const auto* goat = dynamic_cast<const Data::GOATEventConfigData*>(ConfigData());
    // The gap plays no part in the start date, which is taken from the current day: an offset of
    // 36000 gives 10:00 today.
    return RefDateTime().Date().AddSeconds(goat != nullptr ? goat->RefDateTimeAdditiveDuration : 0);
}

int GOATEventModule::MatchAmount(const Data::GameStatsData& gameStats) const {
    return gameStats.TotalScore;
}

const App::EventConfigConfiguratorObject* GOATEventModule::CurveSet() const {
    const App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance();
    // Without a configurator there is no curve set, and EvaluateCurve then falls back to a
    // straight line.
    return configurator != nullptr ? &configurator->GOATConfiguratorObject() : nullptr;
}

}  // namespace Tessaly::Swishvale::Application::Modules
