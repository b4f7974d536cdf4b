#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "framework/core/KManager.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Data {
struct OpponentStatsShotRatioConfigData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// Generates the match's opponent, `Opponent` of the app manager container: there is no
// network opponent, so each match entry invents one from the AI configuration (name, avatar,
// ball, character, level, shown streak and shot percentages, hidden accuracy and pace) and
// keeps it until the next entry. Also deals the opponent's cards and answers the opponent's
// play about the early-match manipulation and the player-streak adjustment.
//
// Configuration gaps never leave a field unset: each is given a sound value and logged.
// All draws come from the generator given at construction. Main thread only.
class OpponentManager : public Core::Managers::KManager {
public:
    static constexpr int TOTAL_AVATAR_COUNT = 4;

    explicit OpponentManager(Platform::Random& random = Platform::Random::Shared()) : _random(random) {}

    // The last generated opponent; nullptr until the first match entry.
    const Data::OpponentInfo* OpponentInfo() const { return _opponentInfo ? &*_opponentInfo : nullptr; }

    // Generates and stores a new opponent for the court; its level is at least
    // `minOpponentLevel` (1 for normal matches, the Blacktop unlock level for Blacktop).
    virtual void CreateOpponentInfo(const std::string& courtId, int playerWinStreak, int minOpponentLevel);

    // Up to `count` distinct cards unlocked at the current opponent's level, shuffled.
    virtual std::vector<Common::CardId> GetRandomCardIdList(int count);

    // The coming (or current) match's number is one of the overridden matches.
    bool IsManipulatedAIDataOverridden() const;
    // Not overridden, and the career match count is at most the manipulated match count.
    bool IsManipulatedAIDataActive() const;
    int GetRequiredMatchCountForAIShotRatioManipulation() const;
    int GetRequiredAIScoreBeforeManipulation() const;
    // The tutorial difference in the player's first match ever, otherwise the normal one.
    int GetRequiredScoreDifferenceForAIShotRatioManipulation() const;
    // Multipliers of the opponent's success percentage on the player's win and lose streaks;
    // 1 where the configuration has none.
    float GetShotManipulationWinStreakRatio() const;
    float GetShotManipulationLoseStreakRatio() const;

    // "0" to "3".
    std::string GetRandomAvatarId();
    // A percentage drawn over the row's range for that ball value; 0 for any other value.
    float GetRandomShotCountRatio(Common::BallPoint point, const Data::OpponentStatsShotRatioConfigData& row);

    // The premium character id a ratio draw (0 to 99) picks: the first entry, in the list's
    // order, whose running sum of weights reaches the draw; empty when none does.
    template <typename TRatioList>
    static std::string ChooseRatioListEntry(const TRatioList& ratioList, int draw) {
        int sum = 0;
        for (const auto& [id, weight] : ratioList) {
            sum += weight;
            if (sum >= draw) return id;
        }
        return {};
    }

protected:
    // Stores a ready record in place of a generation (for fakes that stand in for one).
    void SetOpponentInfo(Data::OpponentInfo info) { _opponentInfo = std::move(info); }

    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    std::string DrawName();
    int DrawLevel(const std::string& courtId);
    void DrawCharacter(Data::OpponentInfo& info);
    int DrawWinStreak(int playerWinStreak, int level);
    Data::AIShotConfigData DrawShotConfig(const std::string& courtId, int level);
    void DrawShownRatios(Data::OpponentInfo& info);
    Utilities::MinMaxEntity ShootTimeRange(const std::string& courtId) const;
    // The player's career match count; 0 (logged) without the statistics manager.
    int CareerMatchCount(const char* step) const;

    Platform::Random& _random;
    std::optional<Data::OpponentInfo> _opponentInfo;
};

}  // namespace Tessaly::Swishvale::Application::Managers
