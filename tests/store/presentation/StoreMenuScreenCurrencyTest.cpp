// The store's gem and gold screens: one card per pack in list order, rebuilt on each show and
// refresh and gone on hide; the gem title with its no-ads badge; one light sweep per card.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoreMenuCurrencyTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/random/Random.h"
#include "services/application/ads/NoAdsManager.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

using Backend::GemStoreProductData;
using Backend::GoldStoreProductData;

// Feeds pack lists to the gem and gold screens and watches the cards they build, replace and drop,
// then follows the attention sweeps frame by frame. A gem screen is placed once per test and
// reused, so a repeated show works on the same view with new data. Hiding or refreshing takes the
// old cards out of play, and the checks on the container's full child list run a frame first. The
// sweep tests sample the cards' animation state after each tick and compare the start times with
// the screen's wait limits.
class StoreMenuScreenCurrencyTest : public StoreMenuCurrencyTest {
protected:
    // Places the screen on the first call and reuses it later, so hiding and showing again act on
    // one object. New data is set before the show, which builds the cards from it.
    StoreMenuScreenGemUI* ShowGemScreen(const std::vector<Pack>& packs) {
        StoreMenuScreenGemUI* screen =
            gemScreen != nullptr ? gemScreen : (gemScreen = Place<StoreMenuScreenGemUI>());
        auto data = std::make_shared<StoreMenuScreenGemUIData>();
        data->ProductList = Products<GemStoreProductData>(packs, "RM");
        screen->SetData(std::move(data));
        screen->Show();
        return screen;
    }

    // The cards under the product container that are still in play, by object name.
    template <typename TScreen>
    static std::vector<std::string> CardNames(const TScreen& screen) {
        std::vector<std::string> names;
        Platform::SceneObject* row = screen.Object().FindChild("ProductContainer");
        if (row == nullptr) return names;
        // Skips inactive children, so a card that has been taken out of play is not counted even
        // if it still hangs under the container.
        for (const auto& child : row->Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }

    // The card made for the pack `id` (the attention routine shuffles the screen's own list).
    template <typename TScreen>
    static const typename TScreen::Card* Card(const TScreen& screen, const std::string& id) {
        // Cards are named after their pack's id, so the lookup does not depend on their order. The
        // result is null when there is no such card.
        Platform::SceneObject* object = screen.Object().FindChild("ProductContainer/" + id);
        return object != nullptr ? object->template Get<typename TScreen::Card>() : nullptr;
    }

    StoreMenuScreenGemUI* gemScreen = nullptr;
};

std::vector<std::string> Ids(const std::vector<Pack>& packs) {
    std::vector<std::string> ids;
    for (const Pack& pack : packs) ids.push_back(pack.id);
    return ids;
}

TEST_F(StoreMenuScreenCurrencyTest, EachShowAndRefreshRebuildsOneCardPerPackInListOrder) {
    StoreMenuScreenGemUI* screen = ShowGemScreen(GEM_PACKS);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CardNames(*screen), Ids(GEM_PACKS));
    ASSERT_EQ(screen->Cards().size(), GEM_PACKS.size());
    EXPECT_EQ(Amount(*Card(*screen, "gem_pack_1")).first, "80") << "each card holds its own pack";
    // A copy of the old pointers. They serve for comparison and must not be followed after the
    // refresh, as those cards are gone by then.
    const std::vector<StoreMenuProductPackGemUI*> first = screen->Cards();

    screen->Refresh();
    Run(FRAME);
    EXPECT_EQ(CardNames(*screen), Ids(GEM_PACKS)) << "the old cards go, new ones take their places";
    // Counts inactive children too: the old cards must have left the container, not just been
    // hidden.
    EXPECT_EQ(screen->Object().FindChild("ProductContainer")->Children().size(), GEM_PACKS.size());
    for (StoreMenuProductPackGemUI* card : screen->Cards())
        EXPECT_EQ(std::count(first.begin(), first.end(), card), 0);

    screen->Hide();
    Run(FRAME);
    EXPECT_TRUE(screen->Object().FindChild("ProductContainer")->Children().empty());
    EXPECT_TRUE(screen->Cards().empty());

    // A second show takes the list it is given now.
    ShowGemScreen({GEM_PACKS[0], GEM_PACKS[3]});
    EXPECT_EQ(CardNames(*screen), (std::vector<std::string>{"gem_pack_1", "gem_pack_4"}));
}

// The gold screen follows the same course as the gem screen: data first, then the show, then one
// card per pack in list order.
TEST_F(StoreMenuScreenCurrencyTest, TheGoldScreenShowsTheGoldPacksUnderItsTitle) {
    auto* screen = Place<StoreMenuScreenGoldUI>();
    ASSERT_NE(screen, nullptr);
    auto data = std::make_shared<StoreMenuScreenGoldUIData>();
    data->ProductList = Products<GoldStoreProductData>(GOLD_PACKS, "GM");
    screen->SetData(std::move(data));
    screen->Show();
    EXPECT_EQ(CardNames(*screen), Ids(GOLD_PACKS));
    EXPECT_EQ(Text(*screen, "TxtTitle"), "COIN PACKS");
    EXPECT_EQ(Amount(*Card(*screen, "gold_pack_6")).first, "75,000");
}

TEST_F(StoreMenuScreenCurrencyTest, TheGemTitleTellsOfNoAdsForAValuablePlayerOrOneWhoBoughtNoAds) {
    // The repositories are brought up first, because the cases below write straight into the
    // player profile's data.
    App::RepositoryContainer::Instance().Init();
    App::RepositoryContainer::Instance().Launch();
    auto* profile = managers->Get<App::AppManagerSlot::PlayerProfile>();
    auto* noAds = managers->Get<App::AppManagerSlot::NoAds>();
    auto* profileData = App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(noAds, nullptr);
    ASSERT_NE(profileData, nullptr);
    struct Case {
        bool valuable;
        bool noAdsBought;
        bool badge;
    };
    // The four combinations of the two flags: the badge and the longer title appear as soon as
    // either is set.
    const Case cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "valuable " << c.valuable << ", no ads " << c.noAdsBought);
        profileData->DataCollection()->PlayerProfileData.CountryCode = "DE";
        profileData->DataCollection()->IsPlayerValuable = c.valuable;
        noAds->SetNoAdsPurchasedState(c.noAdsBought);
        // Read again on each refresh: a purchase while the store is open may change either.
        StoreMenuScreenGemUI* screen = ShowGemScreen(GEM_PACKS);
        screen->Refresh();
        EXPECT_EQ(Text(*screen, "TxtTitle"),
                  c.badge ? StoreMenuScreenGemUI::TITLE_NO_ADS : StoreMenuScreenGemUI::TITLE);
        EXPECT_EQ(Active(*screen, "NoAdsBadge"), c.badge);
    }
}

// Frame by frame, when each card's sweep started (seconds after the show).
template <typename TCard>
std::map<const TCard*, std::vector<double>> SweepStarts(const std::vector<TCard*>& cards,
                                                        Platform::Engine& engine, double seconds, float frame,
                                                        const std::function<void(double)>& at = {}) {
    // A card that never sweeps gets no entry here, so callers check the count before they read its
    // times.
    std::map<const TCard*, std::vector<double>> starts;
    std::map<const TCard*, bool> was;
    for (double t = 0.0; t < seconds; t += frame) {
        if (at) at(t);
        engine.Tick(frame);
        for (const TCard* card : cards) {
            auto* animator = card->Object().template Get<Platform::AnimationPlayer>();
            const bool now =
                animator != nullptr && animator->IsInState(StoreMenuProductPackGemUI::LIGHTSWEEP_ANIMATION);
            // Notes just the change from not sweeping to sweeping, so an animation that lasts many
            // frames counts as one start. The time is that after the tick: a sweep seen in the
            // first frame of 0.05 seconds starts at 0.05.
            if (now && !was[card]) starts[card].push_back(t + frame);
            was[card] = now;
        }
    }
    return starts;
}

TEST_F(StoreMenuScreenCurrencyTest, EachCardSweepsOnceInRandomOrderTwoToSevenSecondsApart) {
    // Three seeds try three different orders and sets of waits, each repeatable.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Platform::Random::SetSeed(seed);
        // The extensions keep a random source of their own, so both are reset to make a seed's run
        // repeatable.
        Tessaly::Extensions::KExtensions::ResetRandom();
        StoreMenuScreenGemUI* screen = ShowGemScreen(GEM_PACKS);
        // Copied before time runs, since the attention routine reorders the screen's own list.
        const std::vector<StoreMenuProductPackGemUI*> cards = screen->Cards();
        // Six cards with at most seven seconds before each make 42 seconds; one more leaves room
        // for the last start.
        const auto starts = SweepStarts(cards, engine, 6 * 7.0 + 1.0, FRAME);
        std::vector<double> times;
        for (const StoreMenuProductPackGemUI* card : cards) {
            ASSERT_EQ(starts.count(card), 1u) << "every card sweeps";
            ASSERT_EQ(starts.at(card).size(), 1u) << "once";
            times.push_back(starts.at(card).front());
        }
        // The cards sweep in random order, so the starts are sorted before the gaps are measured.
        // The first gap counts from the show at 0.
        std::sort(times.begin(), times.end());
        double previous = 0.0;
        for (double time : times) {
            // Starts are seen in whole frames, so a gap may look one frame too short or up to two
            // frames too long.
            EXPECT_GE(time - previous, StoreMenuScreenGemUI::ATTENTION_WAIT_MIN - FRAME);
            EXPECT_LE(time - previous, StoreMenuScreenGemUI::ATTENTION_WAIT_MAX + 2 * FRAME);
            previous = time;
        }
        // Ends this seed's cards and routine before the next seed shows the same screen again.
        screen->Hide();
        Run(FRAME);
    }
}

TEST_F(StoreMenuScreenCurrencyTest, HidingTheScreenDuringAWaitStopsTheSweeps) {
    StoreMenuScreenGemUI* screen = ShowGemScreen(GEM_PACKS);
    // One second lies inside the first wait of at least two, so the screen is hidden before any
    // sweep.
    Run(1.0);
    screen->Hide();
    // Shown again at once: only the new show's routine sweeps, once, after its own first wait.
    StoreMenuScreenGemUI* again = ShowGemScreen({GEM_PACKS[0]});
    const std::vector<StoreMenuProductPackGemUI*> cards = again->Cards();
    // Eight seconds outlast the longest wait of seven. A routine left over from the first show is
    // already a second into its wait, so it could show up as a second start or as one before the
    // shortest wait.
    const auto starts = SweepStarts(cards, engine, 8.0, FRAME);
    ASSERT_EQ(starts.count(cards.front()), 1u);
    EXPECT_EQ(starts.at(cards.front()).size(), 1u);
    EXPECT_GE(starts.at(cards.front()).front(), StoreMenuScreenGemUI::ATTENTION_WAIT_MIN - FRAME);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
