#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "boxes/application/calculators/BoxRewardContent.h"
#include "boxes/application/data/BoxRewardData.h"
#include "common/CardConfigData.h"

namespace Tessaly::Swishvale::Application::Calculators {

// Where the box rolls take their draws: uniform whole numbers with both ends included.
// The game draws from the shared generator; tests hand in a scripted source.
class BoxRollRandom {
public:
    virtual ~BoxRollRandom() = default;

    // A value from min to max, both included; called only with min < max.
    virtual int Range(int min, int max) = 0;

    // The game's shared generator (Platform::Random::Shared()).
    static BoxRollRandom& Shared();
};

// The box contents rolled on the device: cards with counts, gold and gems, from a box's prize
// table. Static and stateless; the configs it reads are never changed. Main thread only.
//
// Every draw goes through one helper that answers a range of one value (or none) with its
// lower end and draws nothing, so a roll consumes draws only where there is a choice.
class BoxRewardCalculator {
public:
    BoxRewardCalculator() = delete;

    using CardConfigList = std::vector<std::unique_ptr<Data::CardConfigData>>;

    // The older roll gives a level-1 player at most this many distinct cards.
    static constexpr int LEVEL_ONE_UNIQUE_CARD_COUNT = 3;
    // A bound on the older roll's extra picks, far above what any sound table needs, so a
    // table whose picks keep failing still ends.
    static constexpr int MAX_EXTRA_PICK_ATTEMPTS = 10000;

    // Cards (normal roll), then gold, then gems, each line logged. These three read the game's
    // card configs and the shared generator.
    static Data::BoxRewardContent GetBoxRewardContents(const Data::BoxContentRollRequestData& request);
    // The tutorial box: the older roll, each card starting at T / U.
    static Data::BoxRewardContent GetTutorialBoxRewardContents(
        const Data::BoxContentRollRequestData& request);
    // Free TV's repeatable boxes: the older roll, each card starting at 1.
    static Data::BoxRewardContent GetFreeTVRepeatableBoxRewardContents(
        const Data::BoxContentRollRequestData& request);

    // The same with the card configs (in the game's order) and the draws given.
    static Data::BoxRewardContent GetBoxRewardContents(const Data::BoxContentRollRequestData& request,
                                                       const CardConfigList& cards, BoxRollRandom& random);
    static Data::BoxRewardContent GetTutorialBoxRewardContents(const Data::BoxContentRollRequestData& request,
                                                               const CardConfigList& cards,
                                                               BoxRollRandom& random);
    static Data::BoxRewardContent GetFreeTVRepeatableBoxRewardContents(
        const Data::BoxContentRollRequestData& request, const CardConfigList& cards, BoxRollRandom& random);

    // The first "GO" (or "GM") entry of the table, its amount drawn from MinAmount to
    // MaxAmount; nothing when the table has no such entry.
    static std::optional<Data::BoxCurrencyRewardData> RollBoxRewardGold(
        const Data::BoxPrizeDropRateConfigData& table, BoxRollRandom& random);
    static std::optional<Data::BoxCurrencyRewardData> RollBoxRewardGem(
        const Data::BoxPrizeDropRateConfigData& table, BoxRollRandom& random);

    // The card rolls. Each ends: without an eligible card, or with more chosen cards than the
    // table's total, it gives the cards chosen so far.
    static std::vector<Data::BoxCardRewardData> RollBoxRewardCards_v2(
        const Data::BoxContentRollRequestData& request, const CardConfigList& cards, BoxRollRandom& random);
    static std::vector<Data::BoxCardRewardData> RollTutorialBoxRewardCards(
        const Data::BoxContentRollRequestData& request, const CardConfigList& cards, BoxRollRandom& random);
    static std::vector<Data::BoxCardRewardData> RollFreeTVRepeatableBoxRewardCards(
        const Data::BoxContentRollRequestData& request, const CardConfigList& cards, BoxRollRandom& random);
};

// The shown rewards of a rolled box: each currency entry in order ("GO" as Coin, any other as
// Gem), then each card in order. The content is left as it was. The box manager's
// CalculateBoxRewards.
std::vector<Data::BoxRewardData> CalculateBoxRewards(const Data::BoxRewardContent& rewardContent);

}  // namespace Tessaly::Swishvale::Application::Calculators
