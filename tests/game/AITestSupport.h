#pragma once

// The computer opponent with its draws scripted: each float draw takes the next of `rolls`
// and each whole-number draw the next of `wholeRolls`; once a list is used up the draws come
// from the shared generator as in the game. And an opponent manager holding a given record.

#include <deque>
#include <utility>

#include "game/application/modules/GameAIModule.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Game::Testing {

class ScriptedAIModule : public GameAIModule {
public:
    std::deque<float> rolls;
    std::deque<int> wholeRolls;
    // Every float draw's range, in order, to check what was asked for.
    std::deque<std::pair<float, float>> asked;

private:
    float RandomRange(float min, float max) override {
        asked.emplace_back(min, max);
        if (rolls.empty()) return Platform::Random::Shared().Range(min, max);
        const float roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    int RandomRange(int min, int maxExclusive) override {
        if (wholeRolls.empty()) return Platform::Random::Shared().Range(min, maxExclusive);
        const int roll = wholeRolls.front();
        wholeRolls.pop_front();
        return roll;
    }
};

class ReadyOpponent : public Application::Managers::OpponentManager {
public:
    explicit ReadyOpponent(Data::OpponentInfo info) { SetOpponentInfo(std::move(info)); }
};

// An accuracy record: the same percentage for every ball value.
inline Data::AIShotConfigData Accuracy(float percent, float cleanShotPossibility,
                                       float backwardsPossibility) {
    Data::AIShotConfigData shot;
    shot.PointSuccessfulShotMap = {{Common::BallPoint::OnePt, percent},
                                   {Common::BallPoint::TwoPts, percent},
                                   {Common::BallPoint::ThreePts, percent}};
    shot.CleanShotPossibility = cleanShotPossibility;
    shot.BackwardsShotPossibility = backwardsPossibility;
    return shot;
}

}  // namespace Tessaly::Swishvale::Game::Testing
