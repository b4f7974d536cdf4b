#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/LevelData.h"

namespace Tessaly::Swishvale::Data {

// The XP targets of the level table. A level with a row of its own needs that row's
// TargetXp; any other level L needs T + R × (L − N), where T and N are the TargetXp and Level
// of the last row in list order and R is RepeatingIncreaseXp, so the level has no upper
// bound. Stateless.
class LevelTable {
public:
    LevelTable() = delete;

    // Why no level could be reckoned with the table, or none when it is sound: a table needs
    // at least one row, every TargetXp at least 1 and an R of at least 0 (otherwise a level
    // has no target, or the load's turning of XP into levels would never end).
    static std::optional<std::string> Fault(const std::vector<LevelInfoData>& rows,
                                            const LevelInfoConfigData& config);

    // The target of `level`, never below 1 (a level below the last row without a row of its
    // own could otherwise be given a target of 0 or less) and capped at the largest int. A
    // table with a fault gives the largest int: such a level is never reached.
    static int TargetXp(const std::vector<LevelInfoData>& rows, const LevelInfoConfigData& config, int level);

    // Turns XP over the target into levels, one level at a time, as far as the XP pays for;
    // a level below 1 starts over from 1. The number of levels gained; none with a faulty
    // table.
    static int Normalise(PlayerLevelData& player, const std::vector<LevelInfoData>& rows,
                         const LevelInfoConfigData& config);
};

}  // namespace Tessaly::Swishvale::Data
