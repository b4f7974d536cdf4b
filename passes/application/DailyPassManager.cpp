/*
 * Keeps each daily pass's record in step with its configured cycle, adds match results to its
 * tiers and pays out completed tiers. Init renews records and derives their states; it runs at
 * start, on a level increase, and on a timer tick once CheckDailyPassStates finds a state
 * outdated. Progress fills tiers in order, while the snapshots taken before a match keep the
 * earlier tier for comparison. A claim marks its tiers, Grant turns their rewards into currency
 * lines and cached boxes and cards, and GrantSucceeded or GrantFailed closes it. One claim is open
 * at a time, because those caches are shared.
 */
#include "passes/application/DailyPassManager.h"

#include <algorithm>

#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxRewardData.h"
#include "cards/application/CardManager.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/time/Clock.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Data::DailyPassConfigData;
using Data::DailyPassState;
using Data::DailyPassTierUserData;
using Data::DailyPassType;
using Data::DailyPassUserData;
using Extensions::KExtensions;
using Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData;
using Platform::DateTime;
using Platform::Log;

namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "DailyPassManager";

// The cycle index k >= 1 of `now` in cycles of `length` ticks from `from`: cycle k ends at
// from + k × length, its last instant included.
std::int64_t CycleIndex(const DateTime& from, const DateTime& now, std::int64_t length) {
    // With a length of 7 days, 7 days elapsed still gives 1, 8 days gives 1 + 1 = 2, 14 days gives
    // 2 + 0 = 2, and 15 days gives 3. A `now` before `from` makes the elapsed time negative and
    // also gives 1.
    const std::int64_t elapsed = now.Ticks() - from.Ticks();
    if (elapsed <= length) return 1;
    return elapsed / length + (elapsed % length != 0 ? 1 : 0);
}

// The length of one whole cycle, active days plus inactive days: 5 and 2 give 7 days of ticks. The
// floor of one day keeps CycleIndex from dividing by zero, and the cast makes the sum and the
// product 64-bit.
std::int64_t CycleTicks(const DailyPassConfigData& config) {
    // The config load leaves out passes of less than one day.
    return std::max<std::int64_t>(
               1, static_cast<std::int64_t>(config.ActiveDayCount) + config.InactiveDayCount) *
           DateTime::TICKS_PER_DAY;
}

// Keeps one line per currency code, so a tier's 50 "GM" and a box's 20 "GM" become a single line
// of 70. Codes are matched by exact text, and new codes keep the order in which they first appear.
void AddLine(std::vector<GrantVirtualCurrencyRewardRequestData>& lines, const std::string& code, int amount) {
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.VirtualCurrency == code; });
    if (line != lines.end())
        line->Amount += amount;
    else
        lines.push_back({code, amount});
}

}  // namespace

// --- life cycle ---

void DailyPassManager::OnBegin() {
    // Rewards rolled for a claim before this start must not be paid out with a later one, so the
    // three caches are emptied before the records are refreshed.
    _cachedTierRewardBoxIdList.clear();
    _cachedTierRewardBoxContentList.clear();
    _cachedTierRewardCardList.clear();
    Init();
}

// Clearing first means a second registration replaces the subscriptions instead of doubling them,
// which would otherwise run each handler twice per event. A manager that is not available just
// leaves its own subscription out.
void DailyPassManager::OnRegister() {
    _subscriptions.Clear();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &DailyPassManager::OnDurationManagerTimerTicked);
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "OnRegister"))
        _subscriptions.Add(level->OnLevelIncreasedEvent, this, &DailyPassManager::OnLevelIncreased);
    if (auto* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "OnRegister")) {
        // Ties the outcome of a sent grant to this manager. The subscriptions live in the same set
        // as the others, so OnUnRegister drops them too.
        _grant.Listen(_subscriptions, this, *reward);
    }
}

void DailyPassManager::OnUnRegister() {
    _subscriptions.Clear();
}

void DailyPassManager::OnDurationManagerTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // The check only reads the records, so a tick on which no state has run out costs no reset, no
    // save and no event. The event follows Init so that listeners read the new states.
    if (!CheckDailyPassStates()) return;
    Init();
    KExtensions::Raise(OnDailyPassUpdatedEvent, this);
}

void DailyPassManager::OnLevelIncreased(Core::KEventSender, const LevelIncreasedEventArgs&) {
    // A Locked pass is not reported by CheckDailyPassStates, since its lock depends on the level
    // and not on time. This handler is what opens it when the player reaches the unlock level.
    Init();
}

// --- records ---

Data::DailyPassDataRepository* DailyPassManager::Repository(const char* step) const {
    return App::NeedLoaded<App::RepositorySlot::DailyPass>(OWNER, step);
}

// Points into the repository's own collection, so changes made through it are what SaveRecords
// later writes. Null when the repository or its collection is absent, and callers treat that as
// having no passes.
Data::DailyPassData* DailyPassManager::DailyPassData() const {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyPass>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->DailyPassData : nullptr;
}

const std::vector<DailyPassConfigData>& DailyPassManager::DailyPassConfigDataList() const {
    // The function returns a reference, so the empty fallback has to outlive the call; a local
    // list would leave the caller with a dangling reference.
    static const std::vector<DailyPassConfigData> NONE;
    auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyPassConfig>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? collection->DailyPassConfigDataList : NONE;
}

// The extra claim time is in seconds: Init and CheckDailyPassStates add it to a pass's end date
// with AddSeconds. Zero, also the fallback, leaves no Claimable period at all.
int DailyPassManager::DailyPassExtraClaimTime() const {
    auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyPassConfig>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? collection->DailyPassExtraClaimTime : 0;
}

std::vector<Data::DailyPassAnimationData>* DailyPassManager::DailyPassAnimationDataList() const {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyPassAnimation>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->DailyPassAnimationDataList : nullptr;
}

int DailyPassManager::PlayerLevel() const {
    auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "PlayerLevel");
    // Without the level manager the player counts as level 1, so passes with a higher unlock level
    // are locked by Init.
    return level != nullptr ? level->Level() : 1;
}

void DailyPassManager::SaveRecords(const char* step) const {
    if (auto* repository = Repository(step)) repository->Save();
}

// --- queries ---

DailyPassUserData* DailyPassManager::GetDailyPassUserData(DailyPassType type) const {
    // The result points at an element of the record list, not at a copy. It allows changes in
    // place, but it must not be kept across anything that adds or removes records.
    Data::DailyPassData* data = DailyPassData();
    if (data == nullptr) return nullptr;
    for (DailyPassUserData& record : data->UserDataList)
        if (record.DailyPassType == type) return &record;
    return nullptr;
}

const DailyPassConfigData* DailyPassManager::GetDailyPassConfigData(DailyPassType type) const {
    for (const DailyPassConfigData& config : DailyPassConfigDataList())
        if (config.DailyPassType == type) return &config;
    return nullptr;
}

Data::DailyPassAnimationData* DailyPassManager::GetDailyPassAnimationData(DailyPassType type) const {
    auto* list = DailyPassAnimationDataList();
    if (list == nullptr) return nullptr;
    for (Data::DailyPassAnimationData& record : *list)
        if (record.Type == type) return &record;
    return nullptr;
}

// Null means either that the pass has no animation record or that the record has no such tier;
// callers cannot tell the two apart.
Data::DailyPassTierAnimationData* DailyPassManager::GetDailyPassTierRewardAnimationData(DailyPassType type,
                                                                                        int tierId) const {
    Data::DailyPassAnimationData* record = GetDailyPassAnimationData(type);
    if (record == nullptr) return nullptr;
    for (Data::DailyPassTierAnimationData& tier : record->TierAnimationDataList)
        if (tier.Id == tierId) return &tier;
    return nullptr;
}

// The current tier is the first one not completed. When all are completed the last one stands in,
// so a finished pass still shows its final tier; null is left for a missing record or one without
// tiers.
DailyPassTierUserData* DailyPassManager::GetCurrentTierUserData(DailyPassType type) const {
    DailyPassUserData* record = GetDailyPassUserData(type);
    if (record == nullptr || record->TierUserDataList.empty()) return nullptr;
    for (DailyPassTierUserData& tier : record->TierUserDataList)
        if (!tier.IsCompleted) return &tier;
    return &record->TierUserDataList.back();
}

std::optional<Data::DailyPassCachedTierUserData> DailyPassManager::GetCachedTierUserData(
    DailyPassType type) const {
    // Searched from the back, so the latest entry would win if a type were stored twice. The
    // caller gets a copy, which stays valid after the snapshot is cleared.
    const auto& list = _cachedBeforeTheMatchDailyPassTierUserDataList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->DailyPassType == type) return *it;
    return std::nullopt;
}

const Data::DailyPassTierConfigData* DailyPassManager::GetTierConfigData(DailyPassType type,
                                                                         int tierId) const {
    const DailyPassConfigData* config = GetDailyPassConfigData(type);
    if (config == nullptr) return nullptr;
    for (const Data::DailyPassTierConfigData& tier : config->TierDataList)
        if (tier.Id == tierId) return &tier;
    return nullptr;
}

// Reads the ladders noted before the match, so a pass that was not Active at that time has no
// result here even if GetTierConfigData finds its tier.
const Data::DailyPassTierConfigData* DailyPassManager::GetTierCachedConfigData(DailyPassType type,
                                                                               int tierId) const {
    for (const Data::DailyPassCachedConfigData& cached : _cachedBeforeTheMatchDailyPassConfigDataList) {
        if (cached.DailyPassType != type || cached.TierDataList == nullptr) continue;
        for (const Data::DailyPassTierConfigData& tier : *cached.TierDataList)
            if (tier.Id == tierId) return &tier;
    }
    return nullptr;
}

std::vector<DailyPassType> DailyPassManager::GetDailyPassActiveTypeList() {
    std::vector<DailyPassType> active;
    if (Data::DailyPassData* data = DailyPassData())
        for (const DailyPassUserData& record : data->UserDataList)
            if (record.State == DailyPassState::Active) active.push_back(record.DailyPassType);
    // The result is also kept in the manager, which is why this query is not const. The caller's
    // list is separate, so later calls do not change it.
    _activeDailyPassTypeList = active;
    return active;
}

// Counts tiers whose reward is still open. A tier leaves the count as soon as a claim marks it,
// before the grant has been answered, and comes back if the grant fails.
int DailyPassManager::GetDailyPassClaimableRewardCount(DailyPassType type) const {
    const DailyPassUserData* record = GetDailyPassUserData(type);
    if (record == nullptr) return 0;
    return static_cast<int>(
        std::count_if(record->TierUserDataList.begin(), record->TierUserDataList.end(),
                      [](const auto& tier) { return tier.IsCompleted && !tier.IsRewardClaimed; }));
}

// Progress over the whole ladder: completed tiers at 10 and 20 and an open one at 5 give 35. The
// walk stops after the first open tier, whose partial value is included. An Inactive pass shows 0
// although its record may still hold values.
int DailyPassManager::CalculateTotalCurrentValue(DailyPassType type) const {
    const DailyPassUserData* record = GetDailyPassUserData(type);
    if (record == nullptr || record->State == DailyPassState::Inactive) return 0;
    int total = 0;
    for (const DailyPassTierUserData& tier : record->TierUserDataList) {
        total += tier.Value;
        if (!tier.IsCompleted) break;
    }
    return total;
}

int DailyPassManager::CalculateTotalCachedValue(DailyPassType type) const {
    int total = 0;
    // CacheTierUserDataBeforeTheMatch stores just the current tier of a pass, so this adds that
    // tier's value and not those of tiers completed earlier.
    for (const Data::DailyPassCachedTierUserData& cached : _cachedBeforeTheMatchDailyPassTierUserDataList)
        if (cached.DailyPassType == type) total += cached.DailyPassTierUserData.Value;
    return total;
}

int DailyPassManager::CalculateTotalRequiredValue(DailyPassType type, int tierId) const {
    const DailyPassConfigData* config = GetDailyPassConfigData(type);
    if (config == nullptr) return 0;
    int total = 0;
    for (const Data::DailyPassTierConfigData& tier : config->TierDataList) {
        // Stopping at the first larger id relies on the ladder being ordered by ascending id. With
        // tiers 1, 2 and 3 requiring 10, 20 and 30, tier 2 gives 10 + 20 = 30.
        if (tier.Id > tierId) break;
        total += tier.TierRequiredValue;
    }
    return total;
}

// Looks up each open tier's reward as a gem reward, so tiers paying gold or a box add nothing.
// Gems that a box may contain are not included, since its contents are rolled only in Grant.
int DailyPassManager::CalculateTotalClaimableGemReward(DailyPassType type) const {
    const DailyPassUserData* record = GetDailyPassUserData(type);
    if (record == nullptr) return 0;
    int total = 0;
    for (const DailyPassTierUserData& tier : record->TierUserDataList)
        if (tier.IsCompleted && !tier.IsRewardClaimed)
            if (const auto* gems = GetRewardData<Data::DailyPassTierGemRewardConfigData>(type, tier.Id))
                total += gems->Amount;
    return total;
}

// The gold counterpart of CalculateTotalClaimableGemReward, with the same tier condition, so the
// two sums cover different tiers and can be shown side by side.
int DailyPassManager::CalculateTotalClaimableGoldReward(DailyPassType type) const {
    const DailyPassUserData* record = GetDailyPassUserData(type);
    if (record == nullptr) return 0;
    int total = 0;
    for (const DailyPassTierUserData& tier : record->TierUserDataList)
        if (tier.IsCompleted && !tier.IsRewardClaimed)
            if (const auto* gold = GetRewardData<Data::DailyPassTierGoldRewardConfigData>(type, tier.Id))
                total += gold->Amount;
    return total;
}

// --- cycles and states ---

int DailyPassManager::CalculateId(const DailyPassConfigData& config) const {
    // The id is the number of the pass's cycle counted from the player's register day. With 5
    // active and 2 inactive days, day 6 is still id 1 and day 8 is id 2. Init compares it with the
    // stored id to decide whether the record belongs to an earlier cycle.
    DateTime registerDay;
    if (auto* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "CalculateId"))
        registerDay = stats->Stats().CareerData.RegisterDay;
    // The register day is a UTC instant; the cycles run on the local clock.
    const DateTime start = registerDay.AddMinutes(Platform::Clock::LocalOffsetMinutes());
    const DateTime now = DateTime::Now();
    if (now < start.AddDays(config.ActiveDayCount)) return 1;
    return static_cast<int>(CycleIndex(start, now, CycleTicks(config)));
}

DateTime DailyPassManager::CalculateEndDate(DailyPassUserData& record,
                                            const DailyPassConfigData& config) const {
    const DateTime now = DateTime::Now();
    // MinValue marks a record whose first cycle has not begun. The date is written into the
    // caller's record, so it is fixed from then on, and Init's save at the end stores it.
    if (record.InitialDate == DateTime::MinValue()) record.InitialDate = now;
    const DateTime firstEnd = record.InitialDate.AddDays(config.ActiveDayCount);
    if (now < firstEnd) return firstEnd;
    // Outside the first active period the end is moved on by whole cycles. With 5 active and 2
    // inactive days, day 6 is in cycle 1 and gives day 5, an end already past; day 8 is in cycle 2
    // and gives 5 + 7 = day 12.
    const std::int64_t k = CycleIndex(record.InitialDate, now, CycleTicks(config));
    return firstEnd.AddTicks((k - 1) * CycleTicks(config));
}

// The order matters: records are renewed first, then their states are derived, and the animation
// records are matched last against the ids that result. Without a loaded repository nothing is
// changed or saved.
void DailyPassManager::Init() {
    Data::DailyPassDataRepository* repository = Repository("Init");
    if (repository == nullptr || repository->DataCollection() == nullptr) return;
    const std::vector<DailyPassConfigData>& configs = DailyPassConfigDataList();

    for (const DailyPassConfigData& config : configs) {
        const int id = CalculateId(config);
        const DailyPassUserData* record = GetDailyPassUserData(config.DailyPassType);
        // A missing record and one from another cycle are handled alike. The record is looked up
        // anew for each pass, so no pointer is held across a reset that may change the list.
        if (record == nullptr || record->Id != id) repository->ResetDailyPassUserData(id, &config);
    }

    const int level = PlayerLevel();
    const DateTime now = DateTime::Now();
    const int extra = DailyPassExtraClaimTime();
    for (DailyPassUserData& record : repository->DataCollection()->DailyPassData.UserDataList) {
        const DailyPassConfigData* config =
            record.Config != nullptr ? record.Config : GetDailyPassConfigData(record.DailyPassType);
        // A record whose pass is no longer configured keeps its old state and end date, because
        // neither can be worked out without the day counts.
        if (config == nullptr) continue;
        // The lock is decided before any dates. A locked pass therefore does not reach
        // CalculateEndDate, and a record with no initial date yet gets one at the first Init after
        // the unlock.
        if (level < config->UnlockLevel) {
            record.State = DailyPassState::Locked;
            continue;
        }
        record.EndDate = CalculateEndDate(record, *config);
        // With 5 active and 2 inactive days from day 0 and an extra claim time of one day: day 4
        // is Active, day 5.5 is Claimable until day 6, day 6.5 is Inactive, and on day 7.5 the end
        // moves to day 12, making it Active again. Each period includes its start and excludes its
        // end.
        const DateTime start = record.EndDate.AddDays(-config->ActiveDayCount);
        if (start <= now && now < record.EndDate)
            record.State = DailyPassState::Active;
        else if (record.EndDate <= now && now < record.EndDate.AddSeconds(extra))
            record.State = DailyPassState::Claimable;
        else
            record.State = DailyPassState::Inactive;
    }

    auto* animations = App::NeedLoaded<App::RepositorySlot::DailyPassAnimation>(OWNER, "Init");
    if (animations != nullptr) {
        for (const DailyPassUserData& record : repository->DataCollection()->DailyPassData.UserDataList) {
            const Data::DailyPassAnimationData* animation = GetDailyPassAnimationData(record.DailyPassType);
            // The animation record carries the id of the cycle it belongs to. One left from
            // another cycle would report tiers as already played, so it is reset whenever its id
            // differs from the user record's.
            if (animation == nullptr || animation->Id != record.Id)
                animations->ResetDailyPassAnimationData(record.Id,
                                                        GetDailyPassConfigData(record.DailyPassType));
        }
    }
    // One save covers the resets, the initial dates and the states set above.
    repository->Save();
}

// Tells whether a state has outlived its period, using the same limits as Init: the end date for
// Active, the end of the extra claim time for Claimable, and the end of the inactive days for
// Inactive. It returns at the first hit, since Init refreshes every record anyway. Changing a
// limit here means changing it there too.
bool DailyPassManager::CheckDailyPassStates() const {
    Data::DailyPassData* data = DailyPassData();
    if (data == nullptr) return false;
    const DateTime now = DateTime::Now();
    const int extra = DailyPassExtraClaimTime();
    for (const DailyPassUserData& record : data->UserDataList) {
        const DailyPassConfigData* config = record.Config;
        switch (record.State) {
            case DailyPassState::Active:
                if (record.EndDate <= now) return true;
                break;
            case DailyPassState::Claimable:
                if (record.EndDate.AddSeconds(extra) <= now) return true;
                break;
            case DailyPassState::Inactive:
                if (config != nullptr && record.EndDate.AddDays(config->InactiveDayCount) <= now) return true;
                break;
            case DailyPassState::Locked:
                break;
        }
    }
    return false;
}

// --- progress ---

void DailyPassManager::DistributeGameData(int usedCardCount) {
    Data::DailyPassData* data = DailyPassData();
    if (data == nullptr) return;
    // The gains are collected before they are applied, because IncreaseDailyPassProgress raises an
    // event, and a listener could change the record list while it was being walked.
    std::vector<std::pair<DailyPassType, int>> gains;
    for (const DailyPassUserData& record : data->UserDataList) {
        if (record.State != DailyPassState::Active) continue;
        // A match is worth 1 to WorldTour however it was played, and the number of cards used to
        // CasinoRoyale: with 12 cards used they gain 1 and 12. Other types get 0, which adds
        // nothing but still goes through the save and the event.
        const int value = record.DailyPassType == DailyPassType::WorldTour      ? 1
                          : record.DailyPassType == DailyPassType::CasinoRoyale ? usedCardCount
                                                                                : 0;
        gains.emplace_back(record.DailyPassType, value);
    }
    for (const auto& [type, value] : gains) IncreaseDailyPassProgress(type, value);
}

void DailyPassManager::IncreaseDailyPassProgress(DailyPassType type, int value) {
    DailyPassUserData* record = GetDailyPassUserData(type);
    if (record == nullptr) return;
    // Finds the next open tier. The search restarts at the beginning after each completion, which
    // works because the tier just filled is marked completed and is skipped.
    auto nextOpen = [record](std::vector<DailyPassTierUserData>::iterator from) {
        return std::find_if(from, record->TierUserDataList.end(),
                            [](const auto& tier) { return !tier.IsCompleted; });
    };
    auto current = nextOpen(record->TierUserDataList.begin());
    if (current == record->TierUserDataList.end()) return;
    const Data::DailyPassTierConfigData* config = GetTierConfigData(type, current->Id);
    if (config == nullptr) return;
    // Carries a surplus into the following tiers. If tier 1 requires 10 and holds 7, a gain of 5
    // needs 3 to complete it, and the remaining 2 go to tier 2. A gain that exactly meets the need
    // completes the tier and ends the loop.
    while (value > 0) {
        const int need = config->TierRequiredValue - current->Value;
        if (value < need) {
            current->Value += value;
            break;
        }
        // The value stops at the requirement, so the surplus is not counted in two tiers when
        // CalculateTotalCurrentValue adds them up.
        current->Value = config->TierRequiredValue;
        current->IsCompleted = true;
        value -= need;
        current = nextOpen(record->TierUserDataList.begin());
        // After the last tier there is nowhere to put a surplus, so it is dropped. What was filled
        // up to here is still saved below.
        if (current == record->TierUserDataList.end()) break;
        config = GetTierConfigData(type, current->Id);
        if (config == nullptr) break;
    }
    SaveRecords("IncreaseDailyPassProgress");
    KExtensions::Raise(OnDailyPassProgressUpdatedEvent, this);
}

// Copies the current tier of each Active pass, since the record itself changes as soon as the
// match's progress is added. The old snapshot goes first, so that without data the list is empty
// and not outdated.
void DailyPassManager::CacheTierUserDataBeforeTheMatch() {
    _cachedBeforeTheMatchDailyPassTierUserDataList.clear();
    Data::DailyPassData* data = DailyPassData();
    if (data == nullptr) return;
    for (const DailyPassUserData& record : data->UserDataList) {
        if (record.State != DailyPassState::Active) continue;
        if (const DailyPassTierUserData* tier = GetCurrentTierUserData(record.DailyPassType))
            _cachedBeforeTheMatchDailyPassTierUserDataList.push_back({record.DailyPassType, *tier});
    }
}

void DailyPassManager::CacheTierConfigDataBeforeTheMatch() {
    _cachedBeforeTheMatchDailyPassConfigDataList.clear();
    Data::DailyPassData* data = DailyPassData();
    if (data == nullptr) return;
    for (const DailyPassUserData& record : data->UserDataList) {
        if (record.State != DailyPassState::Active) continue;
        // Keeps a pointer to the configured ladder instead of a copy, so the entry is valid as
        // long as the config repository keeps that list in place.
        if (const DailyPassConfigData* config = GetDailyPassConfigData(record.DailyPassType))
            _cachedBeforeTheMatchDailyPassConfigDataList.push_back(
                {record.DailyPassType, &config->TierDataList});
    }
}

void DailyPassManager::ClearCacheTierUserDataBeforeTheMatch() {
    _cachedBeforeTheMatchDailyPassTierUserDataList.clear();
}

void DailyPassManager::ClearCacheTierConfigDataBeforeTheMatch() {
    _cachedBeforeTheMatchDailyPassConfigDataList.clear();
}

void DailyPassManager::DailyPassTierRewardAnimationPlayed(DailyPassType type, int tierId) {
    Data::DailyPassTierAnimationData* tier = GetDailyPassTierRewardAnimationData(type, tierId);
    if (tier == nullptr) return;
    // The tier is part of the repository's own animation record, so setting the flag here is
    // enough for the save that follows to store it.
    tier->IsRewardAnimationPlayed = true;
    if (auto* animations = App::NeedLoaded<App::RepositorySlot::DailyPassAnimation>(
            OWNER, "DailyPassTierRewardAnimationPlayed"))
        animations->Save();
}

// --- claims ---

void DailyPassManager::DailyPassPopupClaimEvent() {
    KExtensions::Raise(OnDailyPassPopupClaimButtonClickedEvent, this);
}

// Sent when the tier is marked, before the grant is answered, so a claim that later fails has been
// reported as well. The current tier is the first open one and may differ from the claimed tier; 0
// means the pass has no tiers.
void DailyPassManager::SendClaimedAnalytics(DailyPassType type, int tierId) {
    Analytics::FirebaseAnalyticEventData_DailyPassRewardClaimed claimed;
    claimed.PassType = std::string(Platform::EnumName(type));
    claimed.Level = PlayerLevel();
    const DailyPassTierUserData* current = GetCurrentTierUserData(type);
    claimed.CurrentTier = current != nullptr ? current->Id : 0;
    claimed.RewardClaimedTier = tierId;
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "DailyPassRewardClaimed"))
        firebase->DailyPassRewardClaimed(claimed);
}

void DailyPassManager::ClaimReward(DailyPassType type, int tierId) {
    // One claim at a time: the cached rewards and the grant's ticket are the manager's one set.
    if (_claimInProgress) {
        Log::Info("[{0}] - ClaimReward: a claim waits for its grant; {1} tier {2} refused", OWNER,
                  Platform::EnumName(type), tierId);
        return;
    }
    DailyPassUserData* record = GetDailyPassUserData(type);
    DailyPassTierUserData* tier = nullptr;
    if (record != nullptr)
        for (DailyPassTierUserData& each : record->TierUserDataList)
            if (each.Id == tierId) tier = &each;
    // One refusal covers an unknown pass, an unknown tier, an unfinished tier and one already
    // claimed. Marking a claimed tier again would pay its reward twice.
    if (tier == nullptr || !tier->IsCompleted || tier->IsRewardClaimed) {
        Log::Warning("[{0}] - ClaimReward: {1} tier {2} is not a completed, unclaimed tier; refused", OWNER,
                     Platform::EnumName(type), tierId);
        return;
    }
    KExtensions::Raise(OnDailyPassOverlayRequestedEvent, this);
    // The tier is marked before the grant is sent, so it stops counting as claimable while the
    // answer is awaited. The claimed list remembers which mark to take back if the grant fails.
    tier->IsRewardClaimed = true;
    _claimInProgress = true;
    _claimedTierList = {{type, tierId}};
    SendClaimedAnalytics(type, tierId);
    std::vector<const Data::DailyPassTierRewardConfigData*> rewards;
    if (const Data::DailyPassTierConfigData* config = GetTierConfigData(type, tierId))
        if (config->RewardData != nullptr) rewards.push_back(config->RewardData.get());
    Grant(rewards);
}

void DailyPassManager::ClaimAvailableRewards() {
    if (_claimInProgress) {
        Log::Info("[{0}] - ClaimAvailableRewards: a claim waits for its grant; refused", OWNER);
        return;
    }
    // Set before the walk so that no other claim can start while tiers are being marked. The flag
    // stays set until the grant's outcome arrives.
    _claimInProgress = true;
    _claimedTierList.clear();
    std::vector<const Data::DailyPassTierRewardConfigData*> rewards;
    for (DailyPassType type : GetDailyPassActiveTypeList()) {
        DailyPassUserData* record = GetDailyPassUserData(type);
        if (record == nullptr) continue;
        for (DailyPassTierUserData& tier : record->TierUserDataList) {
            // Tiers are completed in order, so nothing after the first open one can be claimable.
            // Tiers already claimed are stepped over, because open rewards may follow them.
            if (!tier.IsCompleted) break;
            if (tier.IsRewardClaimed) continue;
            tier.IsRewardClaimed = true;
            _claimedTierList.push_back({type, tier.Id});
            SendClaimedAnalytics(type, tier.Id);
            // A tier without a configured reward stays marked as claimed and adds nothing to the
            // grant.
            if (const Data::DailyPassTierConfigData* config = GetTierConfigData(type, tier.Id))
                if (config->RewardData != nullptr) rewards.push_back(config->RewardData.get());
        }
    }
    // Everything collected goes out as one grant, so the tiers of all passes succeed or fail
    // together.
    Grant(rewards);
}

// Gems and gold become currency lines at once. A box is rolled here, before the request: its
// currencies join the same lines, while its cards and contents wait in the caches until
// GrantSucceeded hands them over.
void DailyPassManager::Grant(const std::vector<const Data::DailyPassTierRewardConfigData*>& rewards) {
    std::vector<GrantVirtualCurrencyRewardRequestData> lines;
    for (const Data::DailyPassTierRewardConfigData* reward : rewards) {
        if (dynamic_cast<const Data::DailyPassTierGemRewardConfigData*>(reward) != nullptr) {
            AddLine(lines, "GM", reward->Amount);
            continue;
        }
        if (dynamic_cast<const Data::DailyPassTierGoldRewardConfigData*>(reward) != nullptr) {
            AddLine(lines, "GO", reward->Amount);
            continue;
        }
        const auto* box = dynamic_cast<const Data::DailyPassTierBoxRewardConfigData*>(reward);
        // A reward of another kind, or a null entry, fails all three casts and is left out without
        // stopping the rest.
        if (box == nullptr) continue;
        auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "Grant");
        if (boxes == nullptr) continue;
        // The roll needs the box's configuration; without it the box is left out of the claim.
        if (boxes->GetDefaultBoxConfigData(box->BoxId) == nullptr) {
            Log::Warning("[{0}] - Grant: box {1} has no box configuration; skipped", OWNER, box->BoxId);
            continue;
        }
        Data::BoxRewardContent content = boxes->GetDefaultBoxRewardContents(box->BoxId);
        for (const Data::BoxCurrencyRewardData& each : content.CurrencyRewardDataList)
            AddLine(lines, each.VCType, each.Amount);
        // Cards are pooled by id across all boxes of the claim: 3 of a card in one box and 2 in
        // another become one entry of 5.
        for (const Data::BoxCardRewardData& each : content.CardRewardDataList) {
            auto card = std::find_if(_cachedTierRewardCardList.begin(), _cachedTierRewardCardList.end(),
                                     [&](const auto& c) { return c.CardId == each.CardId; });
            if (card != _cachedTierRewardCardList.end())
                card->Count += each.Count;
            else
                _cachedTierRewardCardList.push_back({each.CardId, each.Count});
        }
        // The id and content lists run in parallel: entry i of one belongs to entry i of the
        // other, so they must be filled and cleared together. The content is moved last, after its
        // currencies and cards have been read.
        _cachedTierRewardBoxIdList.push_back(box->BoxId);
        _cachedTierRewardBoxContentList.push_back(std::move(content));
    }
    _grant.Send(std::move(lines));
}

void DailyPassManager::GrantSucceeded() {
    // An outcome that arrives with no claim open is ignored, so the same rewards cannot be handed
    // out twice.
    if (!_claimInProgress) return;
    _claimInProgress = false;
    _claimedTierList.clear();
    // Taken first: adding cards reports progress, which may run a nested fan-out.
    const std::vector<Data::CardData> cards = std::move(_cachedTierRewardCardList);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before the next
    // claim adds to it.
    _cachedTierRewardCardList.clear();
    if (!cards.empty())
        if (auto* manager = App::Need<App::AppManagerSlot::Card>(OWNER, "GrantSucceeded"))
            manager->AddCardListToPlayer(cards);
    // The popup shows the contents rolled in Grant, not a new roll, so what the player sees
    // matches the currencies and cards paid. Without the box manager there are no entries and no
    // popup.
    if (!_cachedTierRewardBoxIdList.empty() && !_cachedTierRewardBoxContentList.empty()) {
        std::vector<Data::BoxRewardPopupDataContent> entries;
        if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GrantSucceeded"))
            for (std::size_t i = 0;
                 i < _cachedTierRewardBoxIdList.size() && i < _cachedTierRewardBoxContentList.size(); ++i)
                entries.push_back({_cachedTierRewardBoxIdList[i],
                                   boxes->CalculateBoxRewards(_cachedTierRewardBoxContentList[i])});
        if (!entries.empty()) Helpers::PopupHelper::ShowBoxRewardPopup(entries);
    }
    // The caches are emptied before the event is raised, so a listener that starts the next claim
    // at once does not find the old boxes in them.
    DropCachedRewards();
    // The claimed flags go to the player file with the grant they were paid by.
    SaveRecords("GrantSucceeded");
    KExtensions::Raise(OnTierRewardClaimSucceededEvent, this);
}

void DailyPassManager::GrantFailed() {
    if (!_claimInProgress) return;
    _claimInProgress = false;
    // Nothing was paid: the tiers can be claimed again.
    for (const ClaimedTier& claimed : _claimedTierList)
        if (DailyPassUserData* record = GetDailyPassUserData(claimed.Type))
            for (DailyPassTierUserData& tier : record->TierUserDataList)
                if (tier.Id == claimed.TierId) tier.IsRewardClaimed = false;
    // No box or card of the failed claim may remain, or the next successful grant would hand them
    // out too. A repeated claim goes through Grant again and rolls its boxes anew.
    _claimedTierList.clear();
    _cachedTierRewardCardList.clear();
    DropCachedRewards();
    KExtensions::Raise(OnTierRewardClaimFailedEvent, this);
}

// Clears just the two parallel box lists. The card list is emptied by the callers themselves,
// since GrantSucceeded has to take it before the cards are added.
void DailyPassManager::DropCachedRewards() {
    _cachedTierRewardBoxIdList.clear();
    _cachedTierRewardBoxContentList.clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
