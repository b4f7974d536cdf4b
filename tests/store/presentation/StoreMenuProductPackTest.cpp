// The store's gem and gold pack cards: amount, price, bonus over the smallest pack of their
// list, and the purchase their button asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreMenuCurrencyTestSupport.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

using Backend::GemStoreProductData;
using Backend::GoldStoreProductData;

// Places one gem or gold card at a time from a catalogue pack and compares the texts and flags on
// it with the expected ones. The bonus compares a pack's amount per price with that of the
// smallest pack in the catalogue's list for the same currency, so it depends on what the fixture
// put on sale as well as on the card's own data. The fixture sells the shipped packs before each
// test; a test that needs another catalogue replaces it before it shows its card.
class StoreMenuProductPackTest : public StoreMenuCurrencyTest {};

// A pack with the exact texts its card must show; the percentages are written after rounding.
struct CardCase {
    Pack pack;
    const char* amount;
    const char* price;
    // Empty: the bonus tag is hidden.
    const char* bonus;
};

// A bonus that rounds to 0 hides the tag, but a negative one is shown. For the third pack the
// reference gives 80 / 1.99 * 9.99 = 401.6 gems, and 450 is 12.05 % more.
TEST_F(StoreMenuProductPackTest, TheGemCardShowsItsPackAndItsBonusOverTheSmallestGemPack) {
    // 80 gems for 1.99 is the reference rate: 4.99 would give 200.6 gems.
    const CardCase cases[] = {
        {GEM_PACKS[0], "80", "USD 1.99", ""},                 // the reference itself
        {GEM_PACKS[1], "200", "USD 4.99", ""},                // -0.3 % rounds to 0
        {GEM_PACKS[2], "450", "USD 9.99", "12%"},             // 12.05 %
        {GEM_PACKS[5], "5,500", "USD 99.99", "37%"},          // thousands separated
        {{"gem_cheap", 499, 190}, "190", "USD 4.99", "-5%"},  // -5.3 % below the reference
    };
    // Cards from earlier rounds stay in the scene, which does no harm because each lookup starts
    // from the card just placed.
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.pack.id);
        auto* card = ShowCard<StoreMenuProductPackGemUI, StoreMenuProductPackGemUIData>(
            Product<GemStoreProductData>(c.pack, "RM"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Amount(*card), std::make_pair(std::string(c.amount), std::string("Icon_Gem_Bordered_S")));
        EXPECT_EQ(Text(*card, "BtnPurchase/TxtPrice"), c.price);
        EXPECT_EQ(Active(*card, "BonusContainer"), *c.bonus != '\0');
        if (*c.bonus != '\0') {
            EXPECT_EQ(Text(*card, "BonusContainer/TxtBonusGemPercent"), c.bonus);
        }
        EXPECT_FALSE(Active(*card, "BestOfferContainer"));
        EXPECT_EQ(Text(*card, "TxtAmount"), "") << "the gem card's own amount text is never written";
    }
}

// The reference is 20 coins per gem. 120 gems would give 2400 coins, so 2500 is 4.17 % more; 2900
// gems would give 58000, so 75000 is 29.3 % more. Amounts get a thousands separator, prices do
// not.
TEST_F(StoreMenuProductPackTest, TheGoldCardMeasuresItsBonusAgainstTheSmallestGoldPack) {
    // 1000 coins for 50 gems is the reference rate.
    const CardCase cases[] = {
        {GOLD_PACKS[0], "1,000", " 50", ""},
        {GOLD_PACKS[1], "2,500", " 120", "4%"},     // 4.17 %
        {GOLD_PACKS[5], "75,000", " 2900", "29%"},  // 29.3 %
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.pack.id);
        auto* card = ShowCard<StoreMenuProductPackGoldUI, StoreMenuProductPackGoldUIData>(
            Product<GoldStoreProductData>(c.pack, "GM"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Amount(*card), std::make_pair(std::string(c.amount), std::string("Icon_Coin_Bordered_S")));
        EXPECT_EQ(Text(*card, "BtnPurchase/TxtPrice"), c.price)
            << "no currency code: a blank, then the price";
        EXPECT_EQ(Active(*card, "BonusContainer"), *c.bonus != '\0');
        if (*c.bonus != '\0') {
            EXPECT_EQ(Text(*card, "BonusContainer/TxtBonusGoldPercent"), c.bonus);
        }
    }
}

TEST_F(StoreMenuProductPackTest, WithoutPacksInTheCatalogueNoBonusIsShown) {
    // Empties the catalogue that the fixture filled. This pack shows 12% when there is a
    // reference, so the hidden tag comes from the missing list and not from the pack.
    SellPacks({}, {});
    auto* card = ShowCard<StoreMenuProductPackGemUI, StoreMenuProductPackGemUIData>(
        Product<GemStoreProductData>(GEM_PACKS[2], "RM"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Active(*card, "BonusContainer"));
    EXPECT_EQ(Amount(*card).first, "450");
}

TEST_F(StoreMenuProductPackTest, TheLightSweepPlaysItsAnimationOnceAcrossTheCard) {
    auto* card = ShowCard<StoreMenuProductPackGemUI, StoreMenuProductPackGemUIData>(
        Product<GemStoreProductData>(GEM_PACKS[0], "RM"));
    ASSERT_NE(card, nullptr);
    // The bar has to stay hidden for a frame after the show, so that its later appearance is due
    // to the call alone.
    Run(FRAME);
    EXPECT_FALSE(Active(*card, "Lightsweep"));
    card->PlayAnimationLightsweep();
    Run(FRAME * 2);
    EXPECT_TRUE(Sweeping(*card));
    EXPECT_TRUE(Active(*card, "Lightsweep"));
    Run(1.0);
    EXPECT_FALSE(Active(*card, "Lightsweep")) << "the bar goes when it has crossed";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
