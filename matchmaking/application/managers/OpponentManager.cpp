/*
 * Makes up a computer opponent from configuration tables and random draws, and answers how
 * strongly its shooting is adjusted. CreateOpponentInfo draws the level first, since character,
 * win streak, shot values and shown ratios all depend on it, and stores the finished record in
 * _opponentInfo. The card draw reads that record and so needs an opponent to have been created.
 * The queries at the end combine the shot configuration with the player's career and streak
 * figures. Missing configuration leads to a default value rather than a failure.
 */
#include "matchmaking/application/managers/OpponentManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/ICards.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "common/CardConfigData.h"
#include "common/CharacterData.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "game/application/data/OpponentNameConfigDataRepository.h"
#include "game/application/data/OpponentNameDataRepository.h"
#include "game/application/data/OpponentStatsConfigDataRepository.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Common::CharacterPeriod;

constexpr const char* OWNER = "OpponentManager";
// The generated names "Player_{n}" take n from [1, 100000).
constexpr int NAME_NUMBER_MIN = 1;
constexpr int NAME_NUMBER_MAX = 100000;
// A toss at or above this value asks for a name from the list, one below it for a numbered name.
constexpr float PREDEFINED_NAME_TOSS = 0.5f;
// The integer range leaves out its upper end, so a draw runs from 0 to 99.
constexpr int RATIO_DRAW_MAX = 100;

// Searches in order, so the first of two entries for one court wins. The result is an iterator
// into the caller's list, equal to its end() when the court is absent, and must be compared with
// that before use.
template <typename TList>
auto FindCourt(const TList& list, const std::string& courtId) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& entry) { return entry.CourtId == courtId; });
}

// The row of a by-level table: the last row from its level on, else the row of exactly this
// level. A table with a gap falls back to the nearest lower row (or the lowest one) and says
// so, rather than leaving the opponent without values.
template <typename TRow>
const TRow* RowForLevel(const std::vector<TRow>& rows, int level, const char* step) {
    // The one case that yields nullptr; any table with a row gives some row.
    if (rows.empty()) return nullptr;
    // Takes the last row as the highest one, so the table has to end with its top level. With rows
    // 1, 2 and 5, level 9 uses row 5 and level 2 its own row, while level 4 falls back to row 2
    // and level 0 to row 1.
    if (level >= rows.back().Level) return &rows.back();
    for (const TRow& row : rows)
        if (row.Level == level) return &row;
    const TRow* nearest = nullptr;
    // Keeps the highest level found below the wanted one, so the rows before the last need no
    // order.
    for (const TRow& row : rows)
        if (row.Level < level && (nearest == nullptr || row.Level > nearest->Level)) nearest = &row;
    if (nearest == nullptr)
        nearest = &*std::min_element(rows.begin(), rows.end(),
                                     [](const TRow& a, const TRow& b) { return a.Level < b.Level; });
    Platform::Log::Warning("[OpponentManager] - {0}: no row for level {1}, the row of level {2} is used",
                           step, level, nearest->Level);
    return nearest;
}

int PlayerWinStreakOf(const StatsManager& stats) {
    return stats.Stats().RecentData.WinStreak;
}

}  // namespace

// --- generation ---

void OpponentManager::CreateOpponentInfo(const std::string& courtId, int playerWinStreak,
                                         int minOpponentLevel) {
    // Filled in as a local and stored at the end, so the previous opponent stays in place until
    // the new one is complete.
    Data::OpponentInfo info;
    info.ProfileData.Name = DrawName();
    info.ProfileData.AvatarId = GetRandomAvatarId();
    if (auto* balls = App::NeedData<App::ConfigRepositorySlot::BallConfig>(OWNER, "CreateOpponentInfo")) {
        const auto& list = balls->BallConfigDataList;
        if (!list.empty())
            info.ProfileData.BallId =
                list[static_cast<std::size_t>(_random.Range(0, static_cast<int>(list.size())))].Id;
    }
    // The minimum is applied before anything else uses the level. A draw of 3 with a minimum of 5
    // gives 5, and character, streak, shots and ratios are then all drawn for level 5.
    info.Level = std::max(DrawLevel(courtId), minOpponentLevel);
    DrawCharacter(info);
    info.WinStreak = DrawWinStreak(playerWinStreak, info.Level);
    info.ShotConfigData = DrawShotConfig(courtId, info.Level);
    DrawShownRatios(info);
    info.ShootTimeRange = ShootTimeRange(courtId);

    Platform::Log::Info(
        "[OpponentManager] - CreateOpponentInfo: Name {0}, AvatarId {1}, BallId {2}, Character {3} ({4} "
        "{5}/{6}), "
        "Level {7}, "
        "WinStreak {8}, Shown ratios {9}/{10}/{11}, ShootTimeRange {12}..{13}",
        info.ProfileData.Name.value_or(""), info.ProfileData.AvatarId, info.ProfileData.BallId,
        info.CharacterData ? info.CharacterData->Id : std::string("none"),
        info.CharacterData ? Platform::EnumName(info.CharacterData->ActivePeriod) : std::string_view("none"),
        info.CharacterData ? info.CharacterData->PeriodLevel : 0,
        info.CharacterData ? info.CharacterData->TotalLevel : 0, info.Level, info.WinStreak,
        info.ShotCount1PointRatio, info.ShotCount2PointRatio, info.ShotCount3PointRatio,
        info.ShootTimeRange.Min, info.ShootTimeRange.Max);
    // Must follow the log, which still reads the fields that this moves away.
    _opponentInfo = std::move(info);
}

// Avatar ids are the numbers from 0 to TOTAL_AVATAR_COUNT - 1, written as text.
std::string OpponentManager::GetRandomAvatarId() {
    return std::to_string(_random.Range(0, TOTAL_AVATAR_COUNT));
}

// Draws within the row's own bounds for this shot value; a value outside the three gives 0.
float OpponentManager::GetRandomShotCountRatio(Common::BallPoint point,
                                               const Data::OpponentStatsShotRatioConfigData& row) {
    switch (point) {
        case Common::BallPoint::OnePt:
            return _random.Range(row.Pts1.MinRatio, row.Pts1.MaxRatio);
        case Common::BallPoint::TwoPts:
            return _random.Range(row.Pts2.MinRatio, row.Pts2.MaxRatio);
        case Common::BallPoint::ThreePts:
            return _random.Range(row.Pts3.MinRatio, row.Pts3.MaxRatio);
    }
    return 0.0f;
}

// Either returns a numbered name from inside the loop or leaves the loop to pick from the list.
// List names are recorded in the repository so that none comes back before the others were used;
// numbered names are not recorded.
std::string OpponentManager::DrawName() {
    std::string playerName;
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "DrawName"))
        playerName = profile->PlayerProfileData().Name.value_or("");

    const auto* config = App::NeedData<App::ConfigRepositorySlot::OpponentNameConfig>(OWNER, "DrawName");
    // A named empty list lets the reference below bind to either vector without copying the
    // configured names.
    const std::vector<std::string> noNames;
    const std::vector<std::string>& names = config ? config->OpponentNameConfigData.NameList : noNames;

    // The break is reached only with a filled list, so the draws further down can rely on at least
    // one name. With an empty list every round ends in a numbered name or another try.
    while (true) {
        const bool predefined = _random.Value() >= PREDEFINED_NAME_TOSS;
        if (predefined && !names.empty()) break;
        if (predefined)
            Platform::Log::Warning(
                "[OpponentManager] - DrawName: the name list is empty, a numbered name is used");
        // Any run of digits in the player's name counts: "Player_123" rules out 1, 2, 3, 12, 23
        // and 123. A rejected number repeats the toss as well, so the next round may take a list
        // name. An empty player name rejects nothing.
        const int n = _random.Range(NAME_NUMBER_MIN, NAME_NUMBER_MAX);
        // A number the player's own name holds would read as the player's twin.
        if (playerName.find(std::to_string(n)) != std::string::npos) continue;
        return "Player_" + std::to_string(n);
    }

    Data::OpponentNameDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::OpponentName>(OWNER, "DrawName");
    // Without the store the used names are unknown, so any name may come, even the last one again.
    if (repository == nullptr)
        return names[static_cast<std::size_t>(_random.Range(0, static_cast<int>(names.size())))];
    std::vector<std::string>& given = repository->DataCollection()->OpponentNameSelectedDataList;
    // A new round starts once as many names were given as the list holds. With the names A, A and
    // B, giving A and B makes just 2 of 3, so this check does not fire and the empty candidate
    // list below restarts the round instead.
    if (given.size() >= names.size()) given.clear();
    const auto unused = [&] {
        std::vector<std::string> list;
        // Skips names already given and repeats within the list, so a name listed twice is no
        // likelier than the others.
        for (const std::string& name : names)
            if (std::find(given.begin(), given.end(), name) == given.end() &&
                std::find(list.begin(), list.end(), name) == list.end())
                list.push_back(name);
        return list;
    };
    std::vector<std::string> candidates = unused();
    if (candidates.empty()) {
        // A list with repeated names runs out of distinct ones before the used list is as long.
        Platform::Log::Warning(
            "[OpponentManager] - DrawName: every distinct name is used, the used list starts over");
        given.clear();
        candidates = unused();
    }
    // Never an empty range: the list has a name, and a used-up round was cleared just above.
    std::string chosen =
        candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
    // Recorded as soon as it is drawn, so the name counts as used whether or not a match follows.
    given.push_back(chosen);
    repository->Save();
    return chosen;
}

// Looks for a table of weighted levels, first the one for this court and the player's level, then
// the court's plain one, and draws from it. Without a usable table the level is 1.
int OpponentManager::DrawLevel(const std::string& courtId) {
    const auto* config = App::NeedData<App::ConfigRepositorySlot::AILevelCourtConfig>(OWNER, "DrawLevel");
    const std::vector<Data::AILevelConfigData>* table = nullptr;
    if (config != nullptr) {
        const auto& ranges = config->AILevelRangeCourtConfigDataList;
        const auto range = FindCourt(ranges, courtId);
        if (range != ranges.end()) {
            // This is the player's level, used to choose the table; the opponent's level is what
            // the table then yields.
            const float level = static_cast<float>(Helpers::PlayerLevel::Current());
            // Both ends belong to the range. A player outside it gets the court's plain table.
            if (level >= range->PlayerLevelRange.Min && level <= range->PlayerLevelRange.Max)
                table = &range->LevelConfigDataList;
        }
        if (table == nullptr) {
            const auto& plain = config->AILevelCourtConfigDataList;
            const auto court = FindCourt(plain, courtId);
            if (court != plain.end()) table = &court->LevelConfigDataList;
        }
    }
    if (table == nullptr) {
        Platform::Log::Warning("[OpponentManager] - DrawLevel: court {0} has no level table, level 1 is used",
                               courtId);
        return 1;
    }
    // The roll is scaled to the sum of the weights, so they need not add up to 1 or 100. With
    // weights 20, 30 and 50 and a roll of 35, the running sum goes 20, then 50, and the second
    // entry is taken.
    float total = 0.0f;
    for (const Data::AILevelConfigData& entry : *table) total += entry.Possibility;
    const float roll = _random.Range(0.0f, total);
    // Adds in the same order as the total, so the last running sum equals it in float too and a
    // roll up to the total finds an entry. An empty table is what passes through to the warning.
    float sum = 0.0f;
    for (const Data::AILevelConfigData& entry : *table) {
        sum += entry.Possibility;
        if (sum >= roll) return entry.Level;
    }
    Platform::Log::Warning(
        "[OpponentManager] - DrawLevel: court {0} has an empty level table, level 1 is used", courtId);
    return 1;
}

// Picks one of three ways by level: a default character below the premium unlock level, any
// unlocked premium one above the selection's MaxLevel, and a premium one by configured ratio in
// between. Each early return leaves both character pointers as they were, and CreateOpponentInfo
// logs a missing character as "none".
void OpponentManager::DrawCharacter(Data::OpponentInfo& info) {
    // The characters manager only hands on its configuration, so the configuration is read here.
    const auto* characters =
        App::NeedData<App::ConfigRepositorySlot::CharacterConfig>(OWNER, "DrawCharacter");
    if (characters == nullptr) return;
    const int level = info.Level;

    if (level < characters->RequiredLevelToUnlock) {
        std::vector<const Data::DefaultCharacterConfigData*> unlocked;
        for (const auto& config : characters->DefaultCharacterConfigDataList)
            if (config.UnlockLevel <= level) unlocked.push_back(&config);
        if (unlocked.empty()) {
            Platform::Log::Warning(
                "[OpponentManager] - DrawCharacter: no default character is unlocked at level {0}", level);
            return;
        }
        const Data::DefaultCharacterConfigData& config =
            *unlocked[static_cast<std::size_t>(_random.Range(0, static_cast<int>(unlocked.size())))];
        auto character = std::make_shared<Data::DefaultCharacterData>();
        character->Id = config.Id;
        character->CardId = config.CardId;
        character->Link(Data::CharacterType::Default);
        character->IsPurchased = true;
        character->ActivePeriod = CharacterPeriod::Rookie;
        // Level 1 stands if the character has no Rookie entry; otherwise the loop replaces it.
        character->PeriodLevel = character->TotalLevel = 1;
        for (const auto& period : config.CharacterPeriodConfigDataList) {
            if (period.Period != CharacterPeriod::Rookie) continue;
            // The 1 is added because the range leaves out its upper end: an amount of 10 gives
            // levels 1 to 10. Total and period level are equal because Rookie is the only period
            // used here.
            character->PeriodLevel = character->TotalLevel = _random.Range(1, period.TotalLevelAmount + 1);
            break;
        }
        info.CharacterData = std::move(character);
        // The configuration is copied, so the opponent does not point into the repository's list.
        info.CharacterConfigData = std::make_shared<Data::DefaultCharacterConfigData>(config);
        return;
    }

    const auto* rule = App::NeedData<App::ConfigRepositorySlot::AICharacterConfig>(OWNER, "DrawCharacter");
    if (rule == nullptr) return;
    const Data::PremiumCharacterSelectionConfig& selection = rule->PremiumCharacterSelectionConfigData;
    const auto& premiums = characters->PremiumCharacterConfigDataList;
    auto character = std::make_shared<Data::PremiumCharacterData>();

    if (level > selection.MaxLevel) {
        std::vector<const Data::PremiumCharacterConfigData*> unlocked;
        for (const auto& config : premiums)
            if (config.UnlockLevel <= level) unlocked.push_back(&config);
        if (unlocked.empty()) {
            Platform::Log::Warning(
                "[OpponentManager] - DrawCharacter: no premium character is unlocked at level {0}", level);
            return;
        }
        const Data::PremiumCharacterConfigData& config =
            *unlocked[static_cast<std::size_t>(_random.Range(0, static_cast<int>(unlocked.size())))];
        // Draws one level over all periods and then finds the period it falls in. With periods of
        // 10, 20 and 30 the total is 60; a drawn 25 leaves 15 after the first period and becomes
        // level 15 of the second.
        int total = 0;
        for (const auto& period : config.CharacterPeriodConfigDataList) total += period.TotalLevelAmount;
        character->TotalLevel = _random.Range(1, total + 1);
        int remainder = character->TotalLevel;
        for (const auto& period : config.CharacterPeriodConfigDataList) {
            // Strictly less, so a level equal to the amount stays in its period: a drawn 10 is
            // level 10 of the first, not level 0 of the second.
            if (period.TotalLevelAmount < remainder) {
                remainder -= period.TotalLevelAmount;
                continue;
            }
            character->ActivePeriod = period.Period;
            character->PeriodLevel = remainder;
            break;
        }
        // If no period takes the drawn level, as with an empty period list, the loop assigns
        // nothing and a level of 0 is lifted to 1.
        if (character->PeriodLevel == 0) {
            Platform::Log::Warning("[OpponentManager] - DrawCharacter: {0} has no period levels", config.Id);
            character->PeriodLevel = 1;
        }
        character->Id = config.Id;
        character->CardId = config.CardId;
        character->Link(Data::CharacterType::Premium);
        info.CharacterData = std::move(character);
        info.CharacterConfigData = std::make_shared<Data::PremiumCharacterConfigData>(config);
        return;
    }

    // The list turns a draw from 0 to 99 into a character id, which must still be found among the
    // premium characters.
    const int draw = _random.Range(0, RATIO_DRAW_MAX);
    const std::string id = ChooseRatioListEntry(selection.RatioList, draw);
    const auto config = std::find_if(premiums.begin(), premiums.end(),
                                     [&](const Data::PremiumCharacterConfigData& c) { return c.Id == id; });
    if (config == premiums.end()) {
        Platform::Log::Warning(
            "[OpponentManager] - DrawCharacter: the premium draw {0} names no premium character ('{1}')",
            draw, id);
        return;
    }
    character->Id = config->Id;
    character->CardId = config->CardId;
    character->Link(Data::CharacterType::Premium);
    // The period is fixed by the selection rule here, unlike above, where the drawn level decides
    // it.
    character->ActivePeriod = selection.Period;
    const auto& periods = config->CharacterPeriodConfigDataList;
    const auto period =
        std::find_if(periods.begin(), periods.end(),
                     [&](const Data::CharacterPeriodConfigData& p) { return p.Period == selection.Period; });
    if (period == periods.end()) {
        Platform::Log::Warning(
            "[OpponentManager] - DrawCharacter: {0} has no period {1}, level 1 of 1 is used", config->Id,
            Platform::EnumName(selection.Period));
        character->TotalLevel = character->PeriodLevel = 1;
    } else {
        character->TotalLevel = period->TotalLevelAmount;
        character->PeriodLevel = _random.Range(1, period->TotalLevelAmount);
    }
    info.CharacterData = std::move(character);
    info.CharacterConfigData = std::make_shared<Data::PremiumCharacterConfigData>(*config);
}

// Draws from the row's least streak up to, but not including, a limit that follows the player's
// own streak, so the opponent's stays in reach of it.
int OpponentManager::DrawWinStreak(int playerWinStreak, int level) {
    const auto* stats = App::NeedData<App::ConfigRepositorySlot::OpponentStatsConfig>(OWNER, "DrawWinStreak");
    if (stats == nullptr) return 0;
    const auto& rows = stats->WinStreakConfigDataList;
    if (rows.empty()) {
        Platform::Log::Warning("[OpponentManager] - DrawWinStreak: no win-streak rows, the streak is 0");
        return 0;
    }
    const auto exact =
        std::find_if(rows.begin(), rows.end(),
                     [level](const Data::OpponentStatsWinStreakConfigData& r) { return r.Level == level; });
    // A level without its own row takes the last row; there is no search for the nearest one as in
    // RowForLevel.
    const Data::OpponentStatsWinStreakConfigData& row = exact != rows.end() ? *exact : rows.back();
    // With a player streak of 4, a limit value of 3 and a row from 2 to 10, the upper end is
    // min(7, 10) = 7 and the draw gives 2 to 6. The saturating sum keeps a huge streak from
    // wrapping round to a negative limit.
    const int upper =
        std::min(Platform::Saturating::Add(playerWinStreak, stats->WinStreakPlayerLimitValue), row.MaxValue);
    // Equal ends are an ordinary result and return the least streak without a warning.
    if (upper <= row.MinValue) {
        // An empty range: the row's least streak, never one drawn from below it.
        if (upper < row.MinValue)
            Platform::Log::Warning(
                "[OpponentManager] - DrawWinStreak: the range [{0}, {1}) is empty, {2} is used", row.MinValue,
                upper, row.MinValue);
        return row.MinValue;
    }
    return _random.Range(row.MinValue, upper);
}

// Tries four sources in turn: the court's manipulated values, the court's weighted roll, the row
// of the level, and default values. The first one that fits wins, so the level matters only for
// courts without a roll.
Data::AIShotConfigData OpponentManager::DrawShotConfig(const std::string& courtId, int level) {
    const auto* shots = App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, "DrawShotConfig");
    if (shots == nullptr) return {};
    if (IsManipulatedAIDataActive()) {
        const auto& list = shots->ManipulatedAIShotConfigData.CourtBasedAIShotConfigDataList;
        const auto court = FindCourt(list, courtId);
        // A court missing from the manipulated list goes on to the ordinary tables.
        if (court != list.end()) return court->ShotConfigData;
    }
    const auto& rolls = shots->ShotRollCourtConfigDataList;
    const auto roll = FindCourt(rolls, courtId);
    if (roll != rolls.end() && !roll->AIShotRollConfigDataList.empty()) {
        // The same weighted draw as in DrawLevel, here giving a whole shot configuration.
        float total = 0.0f;
        for (const auto& entry : roll->AIShotRollConfigDataList) total += entry.Possibility;
        const float r = _random.Range(0.0f, total);
        float sum = 0.0f;
        for (const auto& entry : roll->AIShotRollConfigDataList) {
            sum += entry.Possibility;
            if (sum >= r) return entry.ShotConfigData;
        }
    }
    if (const auto* row = RowForLevel(shots->ShotLevelConfigDataList, level, "DrawShotConfig"))
        return row->ShotConfigData;
    Platform::Log::Warning("[OpponentManager] - DrawShotConfig: the shot table is empty");
    return {};
}

// Draws the ratios separately from the shot configuration, so the two need not agree. Without a
// table the fields keep their values.
void OpponentManager::DrawShownRatios(Data::OpponentInfo& info) {
    const auto* stats =
        App::NeedData<App::ConfigRepositorySlot::OpponentStatsConfig>(OWNER, "DrawShownRatios");
    if (stats == nullptr) return;
    const auto* row = RowForLevel(stats->ShotRatioConfigDataList, info.Level, "DrawShownRatios");
    if (row == nullptr) {
        Platform::Log::Warning("[OpponentManager] - DrawShownRatios: the statistics table is empty");
        return;
    }
    info.ShotCount1PointRatio = GetRandomShotCountRatio(Common::BallPoint::OnePt, *row);
    info.ShotCount2PointRatio = GetRandomShotCountRatio(Common::BallPoint::TwoPts, *row);
    info.ShotCount3PointRatio = GetRandomShotCountRatio(Common::BallPoint::ThreePts, *row);
}

// Follows DrawShotConfig in asking for manipulated values first, but depends on the court alone
// and draws nothing.
Utilities::MinMaxEntity OpponentManager::ShootTimeRange(const std::string& courtId) const {
    const auto* shots = App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, "ShootTimeRange");
    if (shots == nullptr) return {};
    if (IsManipulatedAIDataActive()) {
        const auto& list = shots->ManipulatedAIShotConfigData.ManipulatedCourtShotTimeConfigList;
        const auto court = FindCourt(list, courtId);
        if (court != list.end()) return court->ShootTimeRange;
    }
    const auto& list = shots->ShootTimeCourtConfigDataList;
    const auto court = FindCourt(list, courtId);
    if (court != list.end()) return court->ShootTimeRange;
    Platform::Log::Warning("[OpponentManager] - ShootTimeRange: court {0} has no shooting pace", courtId);
    return {};
}

// --- cards ---

std::vector<Common::CardId> OpponentManager::GetRandomCardIdList(int count) {
    // The level that limits the cards is the opponent's, so there is no answer before
    // CreateOpponentInfo has run.
    if (!_opponentInfo) {
        Platform::Log::Warning(
            "[OpponentManager] - GetRandomCardIdList: no opponent was generated, no cards");
        return {};
    }
    const ICards* cards = App::NeedAs<App::AppManagerSlot::Card, ICards>(OWNER, "GetRandomCardIdList");
    if (cards == nullptr) {
        return {};
    }
    // Each card gets a random text key, and sorting by it shuffles the cards without repeats.
    std::vector<std::pair<std::string, Common::CardId>> keyed;
    for (Common::CardId id : Platform::EnumValues<Common::CardId>()) {
        // Cards without a configuration or above the opponent's level are left out before the
        // shuffle, so they do not take up places.
        const Data::CardConfigData* config = cards->GetCardConfigData(id);
        if (config != nullptr && config->UnlockLevel <= _opponentInfo->Level)
            keyed.emplace_back(_random.NewGuid(), id);
    }
    // Pairs compare by key first; the card id decides only if two keys are equal.
    std::sort(keyed.begin(), keyed.end());
    std::vector<Common::CardId> ids;
    for (const auto& [key, id] : keyed) {
        // Fewer cards come back when fewer are unlocked, and a count of 0 or less gives none.
        if (static_cast<int>(ids.size()) >= count) break;
        ids.push_back(id);
    }
    return ids;
}

// --- manipulation ---

int OpponentManager::CareerMatchCount(const char* step) const {
    // Without the statistics manager the count is 0, which the callers cannot tell from a player
    // who has not finished a match.
    if (const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, step))
        return stats->Stats().CareerData.TotalMatchCount;
    return 0;
}

bool OpponentManager::IsManipulatedAIDataOverridden() const {
    const auto* shots =
        App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, "IsManipulatedAIDataOverridden");
    if (shots == nullptr) return false;
    const auto& overridden = shots->ManipulatedAIShotConfigData.ManipulationOverriddenMatches;
    // The list numbers matches from 1 while the career counts past ones: with 4 played, the match
    // looked up is 5.
    const int match = Platform::Saturating::Add(CareerMatchCount("IsManipulatedAIDataOverridden"), 1);
    return std::find(overridden.begin(), overridden.end(), match) != overridden.end();
}

bool OpponentManager::IsManipulatedAIDataActive() const {
    // Checked first, so a listed match uses ordinary values even within the manipulated count.
    if (IsManipulatedAIDataOverridden()) return false;
    const auto* shots =
        App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, "IsManipulatedAIDataActive");
    if (shots == nullptr) return false;
    // The comparison includes equality: a ManipulatedMatchCount of 3 is active for career counts 0
    // to 3.
    return shots->ManipulatedAIShotConfigData.ManipulatedMatchCount >=
           CareerMatchCount("IsManipulatedAIDataActive");
}

int OpponentManager::GetRequiredMatchCountForAIShotRatioManipulation() const {
    const auto* shots = App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(
        OWNER, "GetRequiredMatchCountForAIShotRatioManipulation");
    return shots ? shots->ManipulatedAIShotConfigData.ManipulatedMatchCount : 0;
}

int OpponentManager::GetRequiredAIScoreBeforeManipulation() const {
    const auto* shots =
        App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, "GetRequiredAIScoreBeforeManipulation");
    return shots ? shots->ManipulatedAIShotConfigData.RequiredAIScoreBeforeManipulation : 0;
}

int OpponentManager::GetRequiredScoreDifferenceForAIShotRatioManipulation() const {
    const char* step = "GetRequiredScoreDifferenceForAIShotRatioManipulation";
    const auto* shots = App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, step);
    if (shots == nullptr) return 0;
    const Data::ManipulatedAIShotConfigData& m = shots->ManipulatedAIShotConfigData;
    // A career count of 0 means the first match, which has its own tutorial limit.
    return CareerMatchCount(step) == 0 ? m.TutorialRequiredScoreDifference : m.RequiredScoreDifference;
}

// Grows in a straight line with the player's winning streak and has no upper bound here. With a
// base of 1.0 and a constant of 0.05, a streak of 4 gives 1.2.
float OpponentManager::GetShotManipulationWinStreakRatio() const {
    const char* step = "GetShotManipulationWinStreakRatio";
    const auto* shots = App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, step);
    // The result is 1.0 while the manipulated data is active, so the streak does not come on top
    // of it.
    if (shots == nullptr || !shots->MatchStreakConfigData || IsManipulatedAIDataActive()) return 1.0f;
    const auto& config = shots->MatchStreakConfigData->WinStreakConfig;
    if (!config) return 1.0f;
    const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, step);
    if (stats == nullptr) return 1.0f;
    return config->BaseValue + config->ManipulationConstant * static_cast<float>(PlayerWinStreakOf(*stats));
}

// Falls as the losing streak grows, and applies while the manipulated data is active too.
float OpponentManager::GetShotManipulationLoseStreakRatio() const {
    const char* step = "GetShotManipulationLoseStreakRatio";
    const auto* shots = App::NeedData<App::ConfigRepositorySlot::AIShotConfig>(OWNER, step);
    if (shots == nullptr || !shots->MatchStreakConfigData) return 1.0f;
    const auto& config = shots->MatchStreakConfigData->LoseStreakConfig;
    if (!config) return 1.0f;
    const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, step);
    if (stats == nullptr) return 1.0f;
    const float loseStreak = static_cast<float>(stats->Stats().RecentData.LoseStreak);
    // The minimum stops the fall. With a base of 1.0, a constant of 0.1 and a minimum of 0.6, a
    // streak of 3 gives 0.7, while a streak of 6 would give 0.4 and is held at 0.6.
    return std::max(config->MinimumValue, config->BaseValue - config->ManipulationConstant * loseStreak);
}

}  // namespace Tessaly::Swishvale::Application::Managers
