#include "boxes/application/calculators/BoxRewardCalculator.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Application::Calculators {

using Data::BoxCardRewardData;
using Data::BoxContentRollRequestData;
using Data::BoxCurrencyRewardData;
using Data::BoxPrizeCardsDropRateConfigData;
using Data::BoxPrizeDropRateConfigData;
using Data::BoxRewardContent;
using Data::CardConfigData;
using CardList = std::vector<BoxCardRewardData>;
using Candidates = std::vector<const CardConfigData*>;

namespace {

class SharedRollRandom final : public BoxRollRandom {
public:
    int Range(int min, int max) override {
        Platform::Random& random = Platform::Random::Shared();
        if (max < INT_MAX) return random.Range(min, max + 1);
        // The generator's upper end is exclusive; its mirrored form reaches INT_MAX.
        if (min > INT_MIN) return random.Range(max, min - 1);
        return static_cast<int>(random.NextUInt());
    }
};

// A range of one value, or none, gives its lower end without a draw.
int Draw(BoxRollRandom& random, int min, int max) {
    if (max <= min) return min;
    return random.Range(min, max);
}

int DrawIndex(BoxRollRandom& random, std::size_t count) {
    return Draw(random, 0, static_cast<int>(count) - 1);
}

// The cards of a rarity the player can win, in the configs' order.
Candidates CardsOfRarity(const BoxRewardCalculator::CardConfigList& cards, int playerLevel,
                         Common::CardRarity rarity) {
    Candidates result;
    for (const auto& card : cards) {
        if (card != nullptr && card->UnlockLevel <= playerLevel && card->Rarity == rarity)
            result.push_back(card.get());
    }
    return result;
}

bool IsChosen(const CardList& chosen, Common::CardId id) {
    return std::any_of(chosen.begin(), chosen.end(),
                       [id](const BoxCardRewardData& entry) { return entry.CardId == id; });
}

// Two guaranteed rates of one rarity, or a pool card the chance pass already took, must not
// list a card twice: the box promises that many distinct cards.
void ChooseOnce(CardList& chosen, Common::CardId id, int count) {
    if (!IsChosen(chosen, id)) chosen.push_back({id, count});
}

std::size_t ClampedCount(int value) {
    return static_cast<std::size_t>(std::max(0, value));
}

// Each rate in order, up to `unique` cards: a chance draw from chanceMin to 99 against the
// rate's percentage, then one of its rarity's cards, kept when it is new. Guaranteed rates
// were handled before and cause no draw here.
void ChancePass(const BoxContentRollRequestData& request, const BoxRewardCalculator::CardConfigList& cards,
                std::size_t unique, int chanceMin, int startCount, CardList& chosen, BoxRollRandom& random) {
    for (const BoxPrizeCardsDropRateConfigData& rate : request.BoxPrizeDropRateConfig.CardRewards.DropRates) {
        if (chosen.size() >= unique) return;
        if (rate.Percentage == 100) continue;
        const int x = Draw(random, chanceMin, 99);
        if (rate.Percentage < x) continue;
        const Candidates ofRarity = CardsOfRarity(cards, request.PlayerLevel, rate.Rarity);
        if (ofRarity.empty()) continue;
        const CardConfigData* card = ofRarity[DrawIndex(random, ofRarity.size())];
        if (IsChosen(chosen, card->Id)) continue;
        chosen.push_back({card->Id, startCount});
    }
}

// Spreads the copies still missing over the chosen cards in turn, never past the total. With
// no chosen card, or more copies than the total already, the list stays as it is.
void TopUp(CardList& chosen, int total, BoxRollRandom& random) {
    if (chosen.empty()) return;
    std::int64_t sum = 0;
    for (const BoxCardRewardData& entry : chosen) sum += entry.Count;
    std::size_t i = 0;
    while (sum < total) {
        const int missing = static_cast<int>(total - sum);
        const int g = Draw(random, 1, missing - 1);
        chosen[i].Count += g;
        sum += g;
        i = (i + 1) % chosen.size();
    }
}

// Whether an extra pick could still succeed: a rate whose chance draw can pass and whose
// rarity has an eligible card not chosen yet.
bool CanStillPick(const BoxContentRollRequestData& request, const BoxRewardCalculator::CardConfigList& cards,
                  int chanceMin, const CardList& chosen) {
    for (const BoxPrizeCardsDropRateConfigData& rate : request.BoxPrizeDropRateConfig.CardRewards.DropRates) {
        if (rate.Percentage < chanceMin) continue;
        for (const CardConfigData* card : CardsOfRarity(cards, request.PlayerLevel, rate.Rarity)) {
            if (!IsChosen(chosen, card->Id)) return true;
        }
    }
    return false;
}

// The tutorial's and Free TV's roll: guaranteed cards, the chance pass, then random extra picks
// up to the (level-1 capped) unique count, then the top-up.
CardList OlderRoll(const BoxContentRollRequestData& request, const BoxRewardCalculator::CardConfigList& cards,
                   BoxRollRandom& random, bool freeTV) {
    const Data::BoxPrizeCardsConfigData& table = request.BoxPrizeDropRateConfig.CardRewards;
    const int total = std::max(0, table.TotalCardsCount);
    const int unique = std::max(0, table.UniqueCardCount);
    CardList chosen;
    if (freeTV && total == 0) return chosen;
    // The tutorial shares the total out evenly first; with no unique count there is nothing
    // to share it by, and the top-up hands it all out.
    const int startCount = freeTV ? 1 : (unique > 0 ? total / unique : 0);
    const int chanceMin = freeTV ? 1 : 0;

    const BoxPrizeCardsDropRateConfigData* firstGuaranteed = nullptr;
    for (const BoxPrizeCardsDropRateConfigData& rate : table.DropRates) {
        if (rate.Percentage != 100) continue;
        if (firstGuaranteed == nullptr) firstGuaranteed = &rate;
        const Candidates ofRarity = CardsOfRarity(cards, request.PlayerLevel, rate.Rarity);
        if (ofRarity.empty()) continue;
        ChooseOnce(chosen, ofRarity[DrawIndex(random, ofRarity.size())]->Id, startCount);
    }

    ChancePass(request, cards, ClampedCount(unique), chanceMin, startCount, chosen, random);

    const std::size_t capped =
        ClampedCount(request.PlayerLevel == 1 && unique > BoxRewardCalculator::LEVEL_ONE_UNIQUE_CARD_COUNT
                         ? BoxRewardCalculator::LEVEL_ONE_UNIQUE_CARD_COUNT
                         : unique);
    // Picks only add cards, so they run while cards are missing and some pick can still work.
    int counter = 0;
    bool possible = CanStillPick(request, cards, chanceMin, chosen);
    for (int attempt = 0;
         possible && chosen.size() < capped && attempt < BoxRewardCalculator::MAX_EXTRA_PICK_ATTEMPTS;
         ++attempt) {
        const BoxPrizeCardsDropRateConfigData* rate = nullptr;
        if (counter >= 6) {
            // Every sixth failure falls back on the guaranteed rarity; a table without one
            // keeps drawing rates.
            counter = 0;
            rate = firstGuaranteed;
        }
        if (rate == nullptr) rate = &table.DropRates[DrawIndex(random, table.DropRates.size())];
        const int x = Draw(random, chanceMin, 99);
        if (rate->Percentage >= x) {
            const Candidates ofRarity = CardsOfRarity(cards, request.PlayerLevel, rate->Rarity);
            const int index = DrawIndex(random, ofRarity.size());
            if (!ofRarity.empty() && !IsChosen(chosen, ofRarity[index]->Id)) {
                chosen.push_back({ofRarity[index]->Id, startCount});
                if (chosen.size() >= capped) break;
                possible = CanStillPick(request, cards, chanceMin, chosen);
            }
        }
        ++counter;
    }

    TopUp(chosen, total, random);
    return chosen;
}

std::optional<BoxCurrencyRewardData> RollCurrency(const BoxPrizeDropRateConfigData& table, const char* vcType,
                                                  BoxRollRandom& random) {
    for (const Data::BoxPrizeCurrencyConfigData& entry : table.CurrencyRewards) {
        if (entry.VCType != vcType) continue;
        // Bounds written the wrong way round still mean the range between them.
        const int low = std::min(entry.MinAmount, entry.MaxAmount);
        const int high = std::max(entry.MinAmount, entry.MaxAmount);
        return BoxCurrencyRewardData{entry.VCType, Draw(random, low, high)};
    }
    return std::nullopt;
}

BoxRewardContent Contents(const BoxPrizeDropRateConfigData& table, CardList cards, BoxRollRandom& random) {
    BoxRewardContent content;
    content.CardRewardDataList = std::move(cards);
    if (auto gold = BoxRewardCalculator::RollBoxRewardGold(table, random))
        content.CurrencyRewardDataList.push_back(*gold);
    if (auto gem = BoxRewardCalculator::RollBoxRewardGem(table, random))
        content.CurrencyRewardDataList.push_back(*gem);
    for (const BoxCardRewardData& card : content.CardRewardDataList) {
        Platform::Log::Info("CardRewardData - CardId: {0} - Count: {1}", Platform::EnumName(card.CardId),
                            card.Count);
    }
    for (const BoxCurrencyRewardData& currency : content.CurrencyRewardDataList) {
        Platform::Log::Info("CurrencyRewardData - VCType: {0} - Amount: {1}", currency.VCType,
                            currency.Amount);
    }
    return content;
}

// The game's card configs; none when the config repositories are not there.
const BoxRewardCalculator::CardConfigList& GameCardConfigs(const char* step) {
    static const BoxRewardCalculator::CardConfigList none;
    const Data::CardConfigDataRepository* repository = App::Need<App::ConfigRepositorySlot::CardConfig>("BoxRewardCalculator", step);
    if (repository == nullptr) return none;
    return repository->GetCardConfigDataList();
}

}  // namespace

BoxRollRandom& BoxRollRandom::Shared() {
    static SharedRollRandom shared;
    return shared;
}

BoxRewardContent BoxRewardCalculator::GetBoxRewardContents(const BoxContentRollRequestData& request) {
    return GetBoxRewardContents(request, GameCardConfigs("GetBoxRewardContents"), BoxRollRandom::Shared());
}

BoxRewardContent BoxRewardCalculator::GetTutorialBoxRewardContents(const BoxContentRollRequestData& request) {
    return GetTutorialBoxRewardContents(request, GameCardConfigs("GetTutorialBoxRewardContents"),
                                        BoxRollRandom::Shared());
}

BoxRewardContent BoxRewardCalculator::GetFreeTVRepeatableBoxRewardContents(
    const BoxContentRollRequestData& request) {
    return GetFreeTVRepeatableBoxRewardContents(
        request, GameCardConfigs("GetFreeTVRepeatableBoxRewardContents"), BoxRollRandom::Shared());
}

BoxRewardContent BoxRewardCalculator::GetBoxRewardContents(const BoxContentRollRequestData& request,
                                                           const CardConfigList& cards,
                                                           BoxRollRandom& random) {
    CardList rolled = RollBoxRewardCards_v2(request, cards, random);
    return Contents(request.BoxPrizeDropRateConfig, std::move(rolled), random);
}

BoxRewardContent BoxRewardCalculator::GetTutorialBoxRewardContents(const BoxContentRollRequestData& request,
                                                                   const CardConfigList& cards,
                                                                   BoxRollRandom& random) {
    CardList rolled = RollTutorialBoxRewardCards(request, cards, random);
    return Contents(request.BoxPrizeDropRateConfig, std::move(rolled), random);
}

BoxRewardContent BoxRewardCalculator::GetFreeTVRepeatableBoxRewardContents(
    const BoxContentRollRequestData& request, const CardConfigList& cards, BoxRollRandom& random) {
    CardList rolled = RollFreeTVRepeatableBoxRewardCards(request, cards, random);
    return Contents(request.BoxPrizeDropRateConfig, std::move(rolled), random);
}

std::optional<BoxCurrencyRewardData> BoxRewardCalculator::RollBoxRewardGold(
    const BoxPrizeDropRateConfigData& table, BoxRollRandom& random) {
    return RollCurrency(table, "GO", random);
}

std::optional<BoxCurrencyRewardData> BoxRewardCalculator::RollBoxRewardGem(
    const BoxPrizeDropRateConfigData& table, BoxRollRandom& random) {
    return RollCurrency(table, "GM", random);
}

CardList BoxRewardCalculator::RollBoxRewardCards_v2(const BoxContentRollRequestData& request,
                                                    const CardConfigList& cards, BoxRollRandom& random) {
    const Data::BoxPrizeCardsConfigData& table = request.BoxPrizeDropRateConfig.CardRewards;
    const int total = std::max(0, table.TotalCardsCount);
    const std::size_t unique = ClampedCount(table.UniqueCardCount);
    CardList chosen;
    if (total == 0) return chosen;

    // One card of each guaranteed rarity; the rest of those rarities fill up to the unique count.
    Candidates pool;
    for (const BoxPrizeCardsDropRateConfigData& rate : table.DropRates) {
        if (rate.Percentage != 100) continue;
        const Candidates ofRarity = CardsOfRarity(cards, request.PlayerLevel, rate.Rarity);
        if (ofRarity.empty()) continue;
        const CardConfigData* card = ofRarity[DrawIndex(random, ofRarity.size())];
        ChooseOnce(chosen, card->Id, 1);
        pool.insert(pool.end(), ofRarity.begin(), ofRarity.end());
        pool.erase(std::find(pool.begin(), pool.end(), card));
    }

    ChancePass(request, cards, unique, 1, 1, chosen, random);

    if (chosen.size() < unique) {
        Candidates open;
        for (const CardConfigData* card : pool) {
            if (!IsChosen(chosen, card->Id) && std::find(open.begin(), open.end(), card) == open.end())
                open.push_back(card);
        }
        if (unique - chosen.size() < open.size()) {
            while (chosen.size() < unique) {
                const int index = DrawIndex(random, open.size());
                chosen.push_back({open[index]->Id, 1});
                open.erase(open.begin() + index);
            }
        } else {
            for (const CardConfigData* card : open) chosen.push_back({card->Id, 1});
        }
    }

    TopUp(chosen, total, random);
    return chosen;
}

CardList BoxRewardCalculator::RollTutorialBoxRewardCards(const BoxContentRollRequestData& request,
                                                         const CardConfigList& cards, BoxRollRandom& random) {
    return OlderRoll(request, cards, random, false);
}

CardList BoxRewardCalculator::RollFreeTVRepeatableBoxRewardCards(const BoxContentRollRequestData& request,
                                                                 const CardConfigList& cards,
                                                                 BoxRollRandom& random) {
    return OlderRoll(request, cards, random, true);
}

std::vector<Data::BoxRewardData> CalculateBoxRewards(const BoxRewardContent& rewardContent) {
    std::vector<Data::BoxRewardData> list;
    for (const BoxCurrencyRewardData& currency : rewardContent.CurrencyRewardDataList) {
        Data::BoxRewardData entry;
        entry.RewardType = currency.VCType == "GO" ? Data::BoxRewardType::Coin : Data::BoxRewardType::Gem;
        entry.CardId = std::string(Platform::EnumName(entry.RewardType));
        entry.RewardAmount = currency.Amount;
        list.push_back(std::move(entry));
    }
    for (const BoxCardRewardData& card : rewardContent.CardRewardDataList) {
        Data::BoxRewardData entry;
        entry.RewardType = Data::BoxRewardType::Card;
        entry.CardId = std::string(Platform::EnumName(card.CardId));
        entry.CardIdType = card.CardId;
        entry.RewardAmount = card.Count;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Tessaly::Swishvale::Application::Calculators
