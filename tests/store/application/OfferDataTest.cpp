// The offer configuration taken from the title data "OfferConfig_v2", and the player's offer
// group rebuilt from the backend's offer states.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "store/application/OfferTestSupport.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Data::OfferAssetType;
using Data::OfferType;

// Runs the config container against title data chosen by the test. The container reads the title
// data while it starts, so a test that wants its own offers has to go through LoadWith instead of
// saving the table afterwards.
class OfferConfigTest : public ProgressionTest {
protected:
    // The config container loaded after the title data arrived.
    static const Data::OfferConfigDataRepositoryCollection& LoadWith(const char* offerConfig) {
        // The order matters: the table is saved first, then Init and Launch run, because the
        // offers are parsed during those two calls. The reference returned points into the
        // container's singleton, so a later load changes what it shows.
        const std::map<std::string, std::string> table = {{"OfferConfig_v2", offerConfig}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::OfferConfig>()
                    ->DataCollection();
    }
};

// Each entry of the JSON covers one parsing rule. "Nope" falls out of the priority list, leaving
// Permanent then OneTime. Entries a and f land in the one-time list, b in the permanent and c in
// the limited one, while e has a Type that does not parse and appears in none of the three. An
// AssetType that does not parse is milder: the entry stays and falls back to Starter.
TEST_F(OfferConfigTest, TheTitleDataSortsTheOffersByTypeAndDropsWhatDoesNotParse) {
    const auto& config = LoadWith(R"({"OfferTypePriority": ["Permanent", "Nope", "OneTime"],
        "RemainingGameOpenCountToShowPopup": 4, "OfferConfigList": [
        {"Id": "a", "Name": "A", "Type": "OneTime", "AssetType": "Foo", "SaleMultiplierValue": 3,
         "RequiredGameCountToShowPopup": 2, "State": true},
        {"Id": "b", "Type": "Permanent", "AssetType": "MegaDeal", "RequiredGameCountToShowPopup": 8,
         "RequiredAlternateGameCountToShowPopup": 4, "State": true},
        {"Id": "c", "Type": "Limited", "AssetType": "Daily", "Duration": 60, "State": true},
        {"Id": "d", "Type": "LimitedOneTime", "AssetType": "Starter"},
        {"Id": "e", "Type": "Bogus", "AssetType": "Starter"},
        {"Id": "f", "Type": "OneTime", "AssetType": "Daily", "State": false}]})");
    EXPECT_EQ(config.OfferTypePriority, (std::vector<OfferType>{OfferType::Permanent, OfferType::OneTime}));
    EXPECT_EQ(config.RemainingGameOpenCountToShowPopup, 4);
    // A fatal check, since the lines below index into the list. The two entries are a and f in the
    // order of the JSON, which is why index 1 is the disabled daily offer.
    ASSERT_EQ(config.OneTimeOfferConfigList.size(), 2u);
    const Data::OfferConfigData& a = config.OneTimeOfferConfigList[0];
    EXPECT_EQ(a.Id, "a");
    EXPECT_EQ(a.Name, "A");
    EXPECT_EQ(a.AssetType, OfferAssetType::Starter) << "an AssetType that does not parse";
    EXPECT_EQ(a.SaleMultiplierValue, 3);
    EXPECT_EQ(a.RequiredGameCountToShowPopup, 2);
    EXPECT_TRUE(a.State);
    EXPECT_EQ(config.OneTimeOfferConfigList[1].AssetType, OfferAssetType::Daily);
    EXPECT_FALSE(config.OneTimeOfferConfigList[1].State) << "kept, disabled";
    ASSERT_EQ(config.PermanentOfferConfigList.size(), 1u);
    EXPECT_EQ(config.PermanentOfferConfigList[0].Type, OfferType::Permanent);
    EXPECT_EQ(config.PermanentOfferConfigList[0].RequiredAlternateGameCountToShowPopup, 4);
    ASSERT_EQ(config.LimitedOfferConfigList.size(), 1u);
    // Entry c names "Daily" as its asset type, yet a limited config keeps the default Starter, so
    // Duration is the field that shows the entry was really read.
    EXPECT_EQ(config.LimitedOfferConfigList[0].Duration, 60);
    EXPECT_EQ(config.LimitedOfferConfigList[0].AssetType, OfferAssetType::Starter)
        << "limited: no asset type";
}

// No "OfferConfig_v2" is saved here, so the container has to keep its built-in offers. The
// priority and the two list sizes are those other tests build on, for example the one-time type
// being tried before the permanent one.
TEST_F(OfferConfigTest, WithoutTheTitleDataTheShippedOffersStay) {
    App::ConfigRepositoryContainer::Instance().Init();
    App::ConfigRepositoryContainer::Instance().Launch();
    const auto& config = *App::ConfigRepositoryContainer::Instance()
                              .Get<App::ConfigRepositorySlot::OfferConfig>()
                              ->DataCollection();
    EXPECT_EQ(config.OfferTypePriority, (std::vector<OfferType>{OfferType::OneTime, OfferType::Permanent}));
    EXPECT_EQ(config.OneTimeOfferConfigList.size(), 2u);
    EXPECT_EQ(config.PermanentOfferConfigList.size(), 3u);
}

// The group over the shipped config and the test's catalogue of the five offers.
class OfferGroupTest : public OfferTest {
protected:
    // The repository is fetched after the base set-up, which also puts the five products on sale.
    // Without a product an offer would not enter the group.
    void SetUp() override {
        OfferTest::SetUp();
        repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Offer>();
    }
    // Feeds a reply straight into the repository, with no manager or request involved. isInitial
    // tells a launch reply, which starts the counters from the config, from a later one, which
    // keeps the counters of offers already in the group.
    void Create(const Contracts::OfferGroupData& group, bool isInitial) {
        repository->CreateOfferGroupData(group, isInitial, OfferConfig());
    }
    static Contracts::OfferGroupData Reply(std::vector<Contracts::OfferData> oneTime,
                                           std::vector<Contracts::PermanentOfferData> permanent) {
        return {std::move(oneTime), std::move(permanent)};
    }
    static Contracts::OfferData OneTimeEntry(const char* id,
                                             Data::OfferState state = Data::OfferState::Initialized) {
        return {id, state};
    }
    // Filled member by member so that whatever else the contract type holds keeps its default.
    static Contracts::PermanentOfferData PermanentEntry(
        const char* id, Data::OfferState state = Data::OfferState::Initialized) {
        Contracts::PermanentOfferData entry;
        entry.Id = id;
        entry.State = state;
        return entry;
    }
    // Lists one-time offers before permanent ones, each in group order, so one comparison checks
    // membership and order together. It reads the stored group, so Create must have run first.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& offer : OneTime()) ids.push_back(offer.Config.Id);
        for (const auto& offer : Permanent()) ids.push_back(offer.Config.Id);
        return ids;
    }

    // Borrowed from the repository container, which the tests never release through this pointer.
    Data::OfferDataRepository* repository = nullptr;
};

// Each entry left out fails one condition: the starter is already purchased, "offer_unknown" has
// no config, the super deal's config is disabled, the chest deal's product is gone and the second
// mega deal entry is expired. That leaves the daily offer and the first mega deal.
TEST_F(OfferGroupTest, OnlyInitializedOffersWithAnEnabledConfigAndAProductEnter) {
    OfferConfig().PermanentOfferConfigList[0].State = false;  // the super deal
    // The erase needs a real match, because erasing the end iterator is undefined. The fixture's
    // set-up sells "offer_chest_deal", so the search finds it.
    Backend::PlayFabDataStore::OfferProducts.erase(
        std::ranges::find_if(Backend::PlayFabDataStore::OfferProducts,
                             [](const auto& product) { return product.ProductId == "offer_chest_deal"; }));
    Create(Reply({OneTimeEntry("offer_starter", Data::OfferState::Purchased), OneTimeEntry("offer_daily"),
                  OneTimeEntry("offer_unknown")},
                 {PermanentEntry("offer_super_deal"), PermanentEntry("offer_mega_deal"),
                  PermanentEntry("offer_chest_deal"),
                  PermanentEntry("offer_mega_deal", Data::OfferState::Expired)}),
           true);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"offer_daily", "offer_mega_deal"}));
    EXPECT_EQ(OneTime()[0].OfferState, Data::OfferState::Initialized);
    // The product is reached through a pointer that can be null, so this check has to stop the
    // test before the price is read.
    ASSERT_NE(OneTime()[0].OfferProductData(), nullptr);
    EXPECT_EQ(OneTime()[0].OfferProductData()->Price, 199);
}

// Three replies in a row. The first sets the starter to 2 and the super deal to 6; the test then
// overwrites them with -1 and 1. The second reply keeps those two values, negative one included,
// and gives the newcomers their own 4 and 8. The third is a launch reply again and puts the
// starter back to 2.
TEST_F(OfferGroupTest, TheLaunchReplyCountsFromTheConfigLaterRepliesCarryTheCountersOver) {
    Create(Reply({OneTimeEntry("offer_starter")}, {PermanentEntry("offer_super_deal")}), true);
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, 2);
    EXPECT_EQ(Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup, 6);
    // Find returns a reference into the stored list, so this writes the group itself. The offer is
    // looked up anew after each Create, because the lists are rebuilt and an old reference could
    // dangle.
    Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup = -1;
    Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup = 1;

    Create(Reply({OneTimeEntry("offer_starter"), OneTimeEntry("offer_daily")},
                 {PermanentEntry("offer_super_deal"), PermanentEntry("offer_mega_deal")}),
           false);
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, -1);
    EXPECT_EQ(Find(OneTime(), "offer_daily").RemainingGameCountToShowPopup, 4) << "new: from its config";
    EXPECT_EQ(Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup, 1);
    EXPECT_EQ(Find(Permanent(), "offer_mega_deal").RemainingGameCountToShowPopup, 8);

    Create(Reply({OneTimeEntry("offer_starter")}, {PermanentEntry("offer_super_deal")}), true);
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, 2)
        << "a launch reply starts over";
}

// The purchased starter does not enter, so the group has no one-time offer and the mega deal
// starts at its alternate 4 instead of 8. In the second reply the chest deal gets 5 instead of 10,
// because the choice looks at the group being replaced and not at the one arriving.
TEST_F(OfferGroupTest, WithoutAOneTimeOfferPermanentOffersTakeTheirAlternateCount) {
    Create(Reply({OneTimeEntry("offer_starter", Data::OfferState::Purchased)},
                 {PermanentEntry("offer_mega_deal")}),
           true);
    EXPECT_TRUE(OneTime().empty());
    EXPECT_EQ(Find(Permanent(), "offer_mega_deal").RemainingGameCountToShowPopup, 4);
    // A later reply brings a one-time offer back: the previous group had none, so a new
    // permanent offer still takes the alternate count.
    Create(Reply({OneTimeEntry("offer_daily")},
                 {PermanentEntry("offer_mega_deal"), PermanentEntry("offer_chest_deal")}),
           false);
    EXPECT_EQ(Find(Permanent(), "offer_chest_deal").RemainingGameCountToShowPopup, 5);
}

// The product belongs to the catalogue and is looked up when needed, so it must not reach the
// player's file. Finding the offer's id first proves the text holds the group; otherwise the
// missing "VCItems" would prove nothing.
TEST_F(OfferGroupTest, TheGroupIsWrittenWithoutItsProducts) {
    Create(Reply({OneTimeEntry("offer_starter")}, {}), true);
    const std::string text = Platform::JsonCodec::ToText(OfferFile());
    EXPECT_NE(text.find("offer_starter"), std::string::npos);
    EXPECT_EQ(text.find("VCItems"), std::string::npos) << text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
