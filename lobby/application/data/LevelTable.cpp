/*
 * Reckons the XP a level needs and turns stored XP into levels. TargetXp and Normalise both ask
 * Fault first, and the loop in Normalise depends on that: with targets of at least 1, each level
 * gained lowers the XP, so it must end. Normalise changes the player record it is given.
 */
#include "lobby/application/data/LevelTable.h"

#include <algorithm>
#include <cstdint>

#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::Saturating;

// The first row wins when two share a level. The result points into `rows` and is valid only while
// that vector is unchanged.
const LevelInfoData* RowOf(const std::vector<LevelInfoData>& rows, int level) {
    auto row =
        std::find_if(rows.begin(), rows.end(), [level](const LevelInfoData& r) { return r.Level == level; });
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

std::optional<std::string> LevelTable::Fault(const std::vector<LevelInfoData>& rows,
                                             const LevelInfoConfigData& config) {
    if (rows.empty()) return "RequiredXpPerLevel is empty";
    for (const LevelInfoData& row : rows) {
        if (row.TargetXp < 1)
            return "TargetXp " + std::to_string(row.TargetXp) + " of level " + std::to_string(row.Level) +
                   " is below 1";
    }
    if (config.RepeatingIncreaseXp < 0)
        return "RepeatingIncreaseXp " + std::to_string(config.RepeatingIncreaseXp) + " is negative";
    return std::nullopt;
}

int LevelTable::TargetXp(const std::vector<LevelInfoData>& rows, const LevelInfoConfigData& config,
                         int level) {
    if (Fault(rows, config)) return Saturating::MAX;
    if (const LevelInfoData* row = RowOf(rows, level)) return row->TargetXp;
    // With a last row of level 10 and TargetXp 500, and an increase of 50, level 13 needs 500 + 50
    // × 3 = 650.
    const LevelInfoData& last = rows.back();
    // A high level times R overflows an int long before the level does.
    const int increase =
        Saturating::Multiply(config.RepeatingIncreaseXp, Saturating::Subtract(level, last.Level));
    // A level in a gap below the last row makes the increase negative: level 2 under a last row of
    // level 10 with TargetXp 100 and an increase of 50 gives 100 - 400 = -300, raised to 1.
    return std::max(1, Saturating::Add(last.TargetXp, increase));
}

int LevelTable::Normalise(PlayerLevelData& player, const std::vector<LevelInfoData>& rows,
                          const LevelInfoConfigData& config) {
    if (Fault(rows, config)) return 0;
    if (player.Level < 1) player.Level = 1;
    int highestRow = 0;
    for (const LevelInfoData& row : rows) highestRow = std::max(highestRow, row.Level);

    int gained = 0;
    while (player.Level < Saturating::MAX) {
        const int target = TargetXp(rows, config, player.Level);
        if (player.Xp < target) break;
        // Only past the highest row, as a row further up could bring a different target. With a
        // target of 100, 1050 XP gives 10 levels and leaves 50.
        if (config.RepeatingIncreaseXp == 0 && player.Level >= highestRow &&
            RowOf(rows, player.Level) == nullptr) {
            // Every level from here on needs the same target: all of them at once, so a large
            // stored XP costs one step rather than one per level.
            const std::int64_t levels =
                std::min<std::int64_t>(player.Xp / target, Saturating::MAX - player.Level);
            // The cap keeps the level within int, and levels × target never exceeds the XP held,
            // so neither cast loses anything.
            player.Level += static_cast<int>(levels);
            player.Xp -= static_cast<int>(levels * target);
            gained += static_cast<int>(levels);
            break;
        }
        ++player.Level;
        player.Xp -= target;
        ++gained;
    }
    return gained;
}

}  // namespace Tessaly::Swishvale::Data
