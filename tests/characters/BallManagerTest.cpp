// Ball skins on the device: the "Ball" file filled from the configuration at every load, the
// ball manager's queries and the store's fulfilment.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CharacterDataTestSupport.h"
#include "characters/application/BallManager.h"
#include "characters/application/data/BallDataRepository.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/AtomicFile.h"

namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Application::Managers::BallManager;
using Application::Managers::BallPurchasedEventArgs;

// Three balls: "free" without a price, "gold" for GO 1500 and "gem" for GM 80.
Platform::Json ThreeBalls() {
    // Each ProductId is "ball_" plus the Id; the first test relies on this to check that every
    // record was joined with its own configuration.
    return Platform::Json::parse(R"({"BallConfigDataList": [
        {"Id": "free", "ProductId": "ball_free", "BallPurchaseRequirementsConfigData": null},
        {"Id": "gold", "ProductId": "ball_gold", "BallPurchaseRequirementsConfigData": {"VCType": "GO", "Amount": 1500}},
        {"Id": "gem", "ProductId": "ball_gem", "BallPurchaseRequirementsConfigData": {"VCType": "GM", "Amount": 80}}]})");
}

// Cuts a record down to its id and flag, so that a whole list can be compared in one expectation,
// order included.
struct Owned {
    std::string id;
    bool purchased;
    bool operator==(const Owned&) const = default;
};
// GoogleTest finds this operator in the type's own namespace and uses it to print readable lists
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Owned& o) {
    return out << o.id << (o.purchased ? " owned" : " not owned");
}

class BallManagerTest : public CharacterDataTest {
protected:
    void SetUp() override {
        CharacterDataTest::SetUp();
        title.Set("BallConfig", ThreeBalls());
    }

    // Both containers loaded, with the player's saved "Ball" file when one is given.
    std::vector<BallUserData>& LoadBalls(const std::string& saved = "") {
        // The saved text has to be on disk before Load reads it. The list comes back by reference,
        // so callers see the manager's own records.
        if (!saved.empty()) {
            EXPECT_TRUE(
                Platform::AtomicFile::WriteText(Platform::DataFolder::Join("Data/Common/Ball.json"), saved));
        }
        Load();
        return manager.BallUserDataList();
    }
    static std::vector<Owned> States(const std::vector<BallUserData>& balls) {
        std::vector<Owned> states;
        for (const BallUserData& ball : balls) states.push_back({ball.Id, ball.IsPurchased});
        return states;
    }
    // Reads the file itself, not the manager's list. Should it be missing, the expectation fails
    // and the "{}" keeps the parse from throwing as well.
    static Platform::Json SavedFile() {
        const std::optional<std::string> text =
            Platform::AtomicFile::ReadText(Platform::DataFolder::Join("Data/Common/Ball.json"));
        EXPECT_TRUE(text.has_value());
        return Platform::Json::parse(text.value_or("{}"));
    }

    BallManager manager;
};

TEST_F(BallManagerTest, AFileWithoutAListIsFilledInConfigOrderWithTheFreeBallOwnedAndSaved) {
    std::vector<BallUserData>& balls = LoadBalls(R"({"Version": "1.0"})");
    // Only "free" has null requirements, and that makes it owned; the two priced balls start
    // unowned.
    EXPECT_EQ(States(balls), (std::vector<Owned>{{"free", true}, {"gold", false}, {"gem", false}}));
    for (const BallUserData& ball : balls) {
        ASSERT_TRUE(ball.Config.has_value()) << ball.Id;
        EXPECT_EQ(ball.Config->ProductId, "ball_" + ball.Id);
    }
    // The filled list is on disk at once, with only the stored fields.
    const Platform::Json saved = SavedFile();
    ASSERT_EQ(saved["BallUserDataList"].size(), 3u);
    for (const Platform::Json& entry : saved["BallUserDataList"]) {
        // The two fields are Id and IsPurchased; the configuration is joined on at load and must
        // not end up in the player's file.
        EXPECT_EQ(entry.size(), 2u) << entry.dump();
        EXPECT_FALSE(entry.contains("Config"));
    }
}

TEST_F(BallManagerTest, StoredRecordsKeepTheirPlaceAndFlagAndNewBallsGoAtTheEnd) {
    // "gem" was bought; "old" left the configuration; "free" was stored not owned.
    std::vector<BallUserData>& balls = LoadBalls(R"({"Version": "1.0", "BallUserDataList": [
        {"Id": "gem", "IsPurchased": true}, {"Id": "old", "IsPurchased": true},
        {"Id": "free", "IsPurchased": false}]})");
    // The three stored records keep their order, with "old" still owned though no longer sold.
    // "free" turns owned because it has no price, and "gold", the one ball not stored, is appended
    // unowned.
    EXPECT_EQ(States(balls),
              (std::vector<Owned>{{"gem", true}, {"old", true}, {"free", true}, {"gold", false}}));
    EXPECT_TRUE(balls[0].Config.has_value());
    EXPECT_FALSE(balls[1].Config.has_value()) << "a ball the configuration dropped has no configuration";
}

TEST_F(BallManagerTest, ABallThatGainsAPriceStaysOwned) {
    // The new configuration has to be set before LoadBalls. A price of GO 1 would leave a new ball
    // unowned, but here the stored flag wins.
    title.Set("BallConfig", Platform::Json::parse(R"({"BallConfigDataList": [
        {"Id": "free", "ProductId": "ball_free", "BallPurchaseRequirementsConfigData": {"VCType": "GO", "Amount": 1}}]})"));
    std::vector<BallUserData>& balls =
        LoadBalls(R"({"Version": "1.0", "BallUserDataList": [{"Id": "free", "IsPurchased": true}]})");
    EXPECT_EQ(States(balls), (std::vector<Owned>{{"free", true}}));
}

TEST_F(BallManagerTest, AllowPurchaseBallOnlyForAPricedBallNotOwnedYet) {
    LoadBalls(R"({"Version": "1.0", "BallUserDataList": [{"Id": "gem", "IsPurchased": true}]})");
    struct Case {
        const char* id;
        bool allowed;
    };
    // "gold" has a price and is not owned. "gem" was bought, "free" has no price and is owned from
    // the start, and "unknown" has no record at all, which gives false, not an error.
    for (const Case& c :
         std::vector<Case>{{"gold", true}, {"gem", false}, {"free", false}, {"unknown", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(manager.AllowPurchaseBall(c.id), c.allowed);
    }
    EXPECT_EQ(manager.GetBallUserData("unknown"), nullptr);
}

TEST_F(BallManagerTest, PurchaseBallMarksTheBallOfTheProductAndSurvivesAReload) {
    LoadBalls(R"({"Version": "1.0"})");
    std::vector<std::string> heard;
    manager.OnBallPurchasedEvent.Add([&](Core::KEventSender sender, const BallPurchasedEventArgs& e) {
        EXPECT_EQ(sender, &manager);
        heard.push_back(e.BallId);
    });
    // The argument is a product id, while the event carries the ball id: "ball_gold" goes in and
    // "gold" is heard.
    manager.PurchaseBall("ball_gold");
    EXPECT_EQ(heard, (std::vector<std::string>{"gold"}));
    EXPECT_TRUE(manager.GetBallUserData("gold")->IsPurchased);

    // A product no ball has changes nothing and raises nothing.
    manager.PurchaseBall("ball_unknown");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Warnings("PurchaseBall: no ball is sold as ball_unknown"), 1);

    // Loading again takes the list from the file, so "gold" is still owned only if the purchase
    // was saved.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::Ball>()->Load();
    EXPECT_EQ(States(manager.BallUserDataList()),
              (std::vector<Owned>{{"free", true}, {"gold", true}, {"gem", false}}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
