/*
 * Checks how ConfigDataConfigurator carries values between tuning assets and the live card
 * configurations: Init writes assets into the live list, a reset brings the title data back
 * through the asset, and TakeCardAssetsFromTitleData builds assets from the title data. The
 * fixture feeds a JSON card table to the title-data source, launches the repository container and
 * then loads the scene that creates the configurator. Tests hand over assets, call the
 * configurator and compare JSON snapshots of the whole list, so a change to an unrelated field
 * also shows. Cards are addressed by enum value as list position, which relies on the list keeping
 * the enum's order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/configurator/CardConfigConfiguratorObject.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardConfigDataRepositoryHelper.h"
#include "common/CardConfigData.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Swishvale::App;
namespace KData = Tessaly::Data;
namespace Platform = Tessaly::Platform;
namespace Testing = Tessaly::Testing;
namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
using Common::BallPoint;
using Common::CardId;
using Platform::Json;
using Platform::LogLevel;

namespace {

constexpr float FRAME = 0.02f;

// Title data for every card, in the list's order; values are exact in binary so the JSON
// comparisons below are exact. ClutchPlus10's fraction shows the truncation on reset.
constexpr const char* POWER_UP_CARDS = R"({"CardConfigDataList": [
    {"Id": "CleanShot", "Duration": 8.0, "IncreaseValue": 2},
    {"Id": "SlowMo", "Duration": 7.0, "ExtraSpawnDuration": 0.75},
    {"Id": "Multiplier2x", "Duration": 6.0, "ExtraMultiplierValue": 1},
    {"Id": "Pistons", "Duration": 5.5, "ExtraSpawnDuration": -0.25},
    {"Id": "Gravity", "Duration": 9.5, "ExtraGravityScaleYValue": 0.5},
    {"Id": "Locked3Pts", "Duration": 4.0, "BallScoreValue": 2},
    {"Id": "ClutchPlus10", "Duration": 10.0, "Value": 10.7},
    {"Id": "FreeZone", "Duration": 3.0, "BallScoreValue": 3},
    {"Id": "DrDiet", "Duration": 8.5, "RimScale": 0.625},
    {"Id": "XLarge", "Duration": 7.5, "RimScale": 1.5},
    {"Id": "BlindTest", "Duration": 4.5},
    {"Id": "Magnet", "Duration": 4.0}]})";

using Assets = ConfigDataConfigurator::CardAssetList;

// Builds one asset with its duration and, if given, its card's own value. TAsset must be named by
// the caller, since it can't be deduced from a lambda. The id is not set here; it stays as the
// asset class sets it.
template <typename TAsset>
std::unique_ptr<CardConfigConfiguratorObject> Asset(float duration, void (*value)(TAsset&) = nullptr) {
    auto asset = std::make_unique<TAsset>();
    asset->Duration = duration;
    if (value != nullptr) value(*asset);
    return asset;
}

// One asset per card, every value unlike the title data's, and what each writes: the name of
// its value in the card configuration (none for the two duration-only cards) and the value.
struct TunedCard {
    // Null once AssetsOf has moved it out; field and value stay readable for the later comparison.
    std::unique_ptr<CardConfigConfiguratorObject> asset;
    const char* field;
    Json value;
};

// The fractions are halves and quarters, so they survive the trip from float to JSON exactly and
// can be compared with plain equality.
std::map<CardId, TunedCard> TunedCards() {
    std::map<CardId, TunedCard> cards;
    cards[CardId::CleanShot] = {
        Asset<CleanShotCardConfigConfiguratorObject>(1.0f, [](auto& a) { a.IncreaseValue = 5; }),
        "IncreaseValue", 5};
    cards[CardId::SlowMo] = {
        Asset<SlowMoCardConfigConfiguratorObject>(2.0f, [](auto& a) { a.ExtraSpawnDuration = 1.5f; }),
        "ExtraSpawnDuration", 1.5};
    cards[CardId::Multiplier2x] = {
        Asset<Multiplier2XCardConfigConfiguratorObject>(3.0f, [](auto& a) { a.ExtraMultiplierValue = 3; }),
        "ExtraMultiplierValue", 3};
    cards[CardId::Pistons] = {
        Asset<PistonsCardConfigConfiguratorObject>(4.0f, [](auto& a) { a.ExtraSpawnDuration = -0.5f; }),
        "ExtraSpawnDuration", -0.5};
    cards[CardId::Gravity] = {
        Asset<GravityCardConfigConfiguratorObject>(5.0f, [](auto& a) { a.ExtraGravityScaleYValue = 0.25f; }),
        "ExtraGravityScaleYValue", 0.25};
    // The asset holds an enum but the expected JSON is its number: OnePt is 1, against 2 in the
    // title data.
    cards[CardId::Locked3Pts] = {Asset<Locked3PtsCardConfigConfiguratorObject>(
                                     6.0f, [](auto& a) { a.BallScoreValue = BallPoint::OnePt; }),
                                 "BallScoreValue", 1};
    // The asset's value is a whole number while the configuration's is a float, hence 10 going in
    // and 10.0 expected.
    cards[CardId::ClutchPlus10] = {
        Asset<ClutchPlus10CardConfigConfiguratorObject>(7.0f, [](auto& a) { a.Value = 10; }), "Value", 10.0};
    cards[CardId::FreeZone] = {Asset<FreeZoneCardConfigConfiguratorObject>(
                                   8.0f, [](auto& a) { a.BallScoreValue = BallPoint::TwoPts; }),
                               "BallScoreValue", 2};
    cards[CardId::DrDiet] = {
        Asset<DrDietCardConfigConfiguratorObject>(9.0f, [](auto& a) { a.RimScale = 0.5f; }), "RimScale", 0.5};
    cards[CardId::XLarge] = {
        Asset<XLargeCardConfigConfiguratorObject>(11.0f, [](auto& a) { a.RimScale = 2.0f; }), "RimScale",
        2.0};
    // A null field tells the comparison that nothing but the duration may change.
    cards[CardId::BlindTest] = {Asset<BlindTestCardConfigConfiguratorObject>(12.0f), nullptr, {}};
    cards[CardId::Magnet] = {Asset<MagnetCardConfigConfiguratorObject>(13.0f), nullptr, {}};
    return cards;
}

// The assets of `cards`, moved out of `tuned`, in the order given.
Assets AssetsOf(std::map<CardId, TunedCard>& tuned, const std::vector<CardId>& cards) {
    Assets assets;
    // Each card can be taken from one map only once: a second take would push an empty pointer. An
    // unknown card makes at() throw.
    for (CardId card : cards) assets.push_back(std::move(tuned.at(card).asset));
    return assets;
}

// In enum order, which must match the order of the title data's list, because positions are
// computed with static_cast<int>(card).
const std::vector<CardId> ALL_CARDS = Platform::EnumValues<CardId>();

class ConfigDataConfiguratorTest : public ::testing::Test {
protected:
    ConfigDataConfiguratorTest() {
        // The table and its source are set before the container starts, so the card list it loads
        // is the one above.
        titleData.Set("PowerUpCardConfig", Json::parse(POWER_UP_CARDS));
        KData::KTitleData::SetSource(&titleData);
        container.Init();
        container.Launch();
        engine.Scenes().Register("01-Init",
                                 [](Platform::Scene& scene) { ConfigDataConfigurator::Create(scene); });
        engine.Scenes().LoadImmediately("01-Init");
        configurator = ConfigDataConfigurator::Instance();
        engine.Tick(FRAME);
    }

    // Dereferences the loaded collection, so it needs a launched container; the test that calls
    // DeInit does not use it afterwards.
    Data::CardConfigDataCollection& Cards() const {
        return *container.Get<ConfigRepositorySlot::CardConfig>()->DataCollection();
    }
    // Looks up by position, not by Id. After an element is erased from the list, the cards behind
    // it no longer sit at their enum value.
    Data::CardConfigData& Live(CardId card) const {
        return *Cards().CardConfigDataList.at(static_cast<int>(card));
    }

    // Every field of each config that JSON holds, in list order.
    Json Snapshot(const std::vector<std::unique_ptr<Data::CardConfigData>>& list) const {
        // The result is a copy, so a snapshot taken before a call stays fixed while the live
        // objects change.
        return Platform::JsonCodec::Write(list, settings->Options());
    }
    Json LiveJson(CardId card) const {
        return Snapshot(Cards().CardConfigDataList).at(static_cast<int>(card));
    }

    // Outlives the folders, which take the title-data source back on their way out.
    KData::KTitleDataTable titleData;
    Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    ConfigRepositoryContainer& container = ConfigRepositoryContainer::Instance();
    std::shared_ptr<KData::KJsonSerializerSettings> settings =
        Data::CardConfigDataRepositoryHelper::CreateSerializerSettings();
    Platform::Engine engine;
    ConfigDataConfigurator* configurator = nullptr;
};

TEST_F(ConfigDataConfiguratorTest, OneInstanceSurvivesLoadsAndStartsWithNothingToApply) {
    ASSERT_NE(configurator, nullptr);
    EXPECT_TRUE(configurator->ManipulatorObjectList().empty());
    // Both events start with the shipped curves: Linear, InCubic and OutCubic.
    EXPECT_EQ(configurator->KingsCupConfiguratorObject().TypeCurveMapList.size(), 3u);
    EXPECT_EQ(configurator->GOATConfiguratorObject().TypeCurveMapList.size(), 3u);
    // With no assets, Init must leave the live list exactly as loaded.
    const Json before = Snapshot(Cards().CardConfigDataList);
    configurator->Init();
    EXPECT_EQ(Snapshot(Cards().CardConfigDataList), before);

    auto tuned = TunedCards();
    // This one asset marks the first configurator: a fresh one starts with an empty list, so a
    // size of 1 after the reload shows the survivor kept its state.
    configurator->SetManipulatorObjectList(AssetsOf(tuned, {CardId::Magnet}));
    engine.Scenes().LoadImmediately("01-Init");  // a restart makes a second configurator
    engine.Tick(FRAME);
    EXPECT_EQ(ConfigDataConfigurator::Instance(), configurator);
    EXPECT_EQ(configurator->ManipulatorObjectList().size(), 1u);
    int configurators = 0;
    for (Platform::SceneObject* root : engine.Scenes().AllRootObjects())
        if (root->Name() == "ConfigDataConfigurator") ++configurators;
    EXPECT_EQ(configurators, 1);
}

TEST_F(ConfigDataConfiguratorTest, ClutchPlus10GoesInAsAFloatAndComesBackTruncatedTowardZero) {
    auto tuned = TunedCards();
    configurator->SetManipulatorObjectList(AssetsOf(tuned, {CardId::ClutchPlus10}));
    // A reference cast throws if the object has another class, so a wrong type ends the test here.
    // Both references are used across the resets, which write into the existing objects instead of
    // replacing them.
    auto& live = dynamic_cast<Data::ClutchPlus10CardConfigData&>(Live(CardId::ClutchPlus10));
    auto& asset =
        dynamic_cast<ClutchPlus10CardConfigConfiguratorObject&>(*configurator->ManipulatorObjectList()[0]);

    configurator->Init();
    EXPECT_FLOAT_EQ(live.Value, 10.0f);
    EXPECT_FLOAT_EQ(live.Duration, 7.0f);

    // The live value is restored by way of the asset: 10.7 becomes 10 in the asset's int, and that
    // 10 is then written as 10.0 to the live card. The duration is a float on both sides and loses
    // nothing.
    configurator->ResetCardConfig(CardId::ClutchPlus10);  // the title data says 10.7
    EXPECT_EQ(asset.Value, 10);
    EXPECT_FLOAT_EQ(asset.Duration, 10.0f);
    EXPECT_FLOAT_EQ(live.Value, 10.0f);
    EXPECT_FLOAT_EQ(live.Duration, 10.0f);

    // Toward zero, not down; and a value no int holds is clamped rather than undefined.
    auto& original =
        dynamic_cast<Data::ClutchPlus10CardConfigData&>(*Cards().OriginalCardConfigDataList.at(6));
    // Rounding down would give -11; truncation gives -10. The original is edited in place because
    // a reset reads from that list.
    original.Value = -10.7f;
    configurator->ResetCardConfig(CardId::ClutchPlus10);
    EXPECT_EQ(asset.Value, -10);
    EXPECT_FLOAT_EQ(live.Value, -10.0f);
    // Far beyond the largest int, for which a plain float-to-int cast has no defined result in
    // C++; the asset is expected to end at the int maximum.
    original.Value = 1e20f;
    configurator->ResetCardConfig(CardId::ClutchPlus10);
    EXPECT_EQ(asset.Value, std::numeric_limits<int>::max());
}

TEST_F(ConfigDataConfiguratorTest, EveryAssetWritesItsDurationAndItsOneValueAndNothingElse) {
    ASSERT_EQ(Cards().CardConfigDataList.size(), ALL_CARDS.size());
    // Guards the position lookups below: if the list order differed from the enum, the comparisons
    // would pair the wrong cards.
    for (CardId card : ALL_CARDS) ASSERT_EQ(Live(card).Id, card) << "the title data's list order";
    auto tuned = TunedCards();
    // Taken before Init, so it holds the pure title data as the base for each expected result.
    const Json before = Snapshot(Cards().CardConfigDataList);
    configurator->SetManipulatorObjectList(AssetsOf(tuned, ALL_CARDS));
    configurator->Init();

    for (CardId card : ALL_CARDS) {
        const TunedCard& expected = tuned.at(card);
        // Starts from the card's old JSON and overwrites only what its asset may change. For
        // Pistons that is Duration 5.5 to 4.0 and ExtraSpawnDuration -0.25 to -0.5; any further
        // difference fails the comparison.
        Json want = before.at(static_cast<int>(card));
        // Read from the configurator because the assets were moved out of the map. They were
        // handed over in ALL_CARDS order, so the same position fits both lists.
        want["Duration"] = configurator->ManipulatorObjectList()[static_cast<int>(card)]->Duration;
        if (expected.field != nullptr) want[expected.field] = expected.value;
        EXPECT_EQ(LiveJson(card), want) << Platform::EnumName(card);
    }
}

TEST_F(ConfigDataConfiguratorTest, CardsWithoutAnAssetKeepTheTitleData) {
    auto tuned = TunedCards();
    const Json before = Snapshot(Cards().CardConfigDataList);
    Assets assets = AssetsOf(tuned, {CardId::Gravity});
    assets.push_back(nullptr);  // an empty reference
    configurator->SetManipulatorObjectList(std::move(assets));
    configurator->Init();

    for (CardId card : ALL_CARDS) {
        // Gravity is the one card with an asset; its duration goes from 9.5 to 5.0 and is checked
        // after the loop.
        if (card == CardId::Gravity) continue;
        EXPECT_EQ(LiveJson(card), before.at(static_cast<int>(card))) << Platform::EnumName(card);
    }
    EXPECT_FLOAT_EQ(Live(CardId::Gravity).Duration, 5.0f);

    // A card missing from the live list: its asset is not used and nothing else changes.
    Cards().CardConfigDataList.erase(Cards().CardConfigDataList.begin() + static_cast<int>(CardId::Gravity));
    // The list is one shorter and the cards behind Gravity have moved up a place, so the whole
    // list is compared instead of single positions.
    const Json withoutGravity = Snapshot(Cards().CardConfigDataList);
    // Both directions are tried, the write and the reset, while the Gravity asset is still held.
    configurator->SetCardConfigData(CardId::Gravity);
    configurator->ResetCardConfig(CardId::Gravity);
    EXPECT_EQ(Snapshot(Cards().CardConfigDataList), withoutGravity);
}

TEST_F(ConfigDataConfiguratorTest, ResetAllPutsTheTitleDataBackForCardsWithAnAssetOnly) {
    auto tuned = TunedCards();
    std::vector<CardId> withAsset;
    for (CardId card : ALL_CARDS)
        if (card != CardId::Gravity) withAsset.push_back(card);
    configurator->SetManipulatorObjectList(AssetsOf(tuned, withAsset));
    configurator->Init();
    // 99 appears in neither the title data nor an asset, so the value can only survive if nothing
    // writes to this card.
    Live(CardId::Gravity).Duration = 99.0f;  // no asset: a reset must not touch it

    configurator->ResetAllCardConfigs();

    // The originals are the expected result, with one exception for the card whose value passes
    // through an int.
    const Json originals = Snapshot(Cards().OriginalCardConfigDataList);
    for (CardId card : withAsset) {
        Json want = originals.at(static_cast<int>(card));
        // The title data's 10.7 has been cut to 10 on its way through the asset.
        if (card == CardId::ClutchPlus10) want["Value"] = 10.0;  // the asset holds a whole number
        EXPECT_EQ(LiveJson(card), want) << Platform::EnumName(card);
    }
    EXPECT_FLOAT_EQ(Live(CardId::Gravity).Duration, 99.0f);
    // The assets hold the title data's values now.
    const auto& magnet = *configurator->ManipulatorObjectList().back();
    // Magnet is last in the enum and the assets were handed over in that order, so the last asset
    // must be its own.
    EXPECT_EQ(magnet.Id, CardId::Magnet);
    EXPECT_FLOAT_EQ(magnet.Duration, 4.0f);
    // Position 1 is still SlowMo, because the gap left by Gravity comes later, at position 4.
    EXPECT_FLOAT_EQ(
        dynamic_cast<const SlowMoCardConfigConfiguratorObject&>(*configurator->ManipulatorObjectList()[1])
            .ExtraSpawnDuration,
        0.75f);
}

TEST_F(ConfigDataConfiguratorTest, AClassThatDoesNotMatchItsIdIsLoggedAndThatCardIsSkipped) {
    auto tuned = TunedCards();
    // An asset of Gravity's class authored with ClutchPlus10's id.
    auto wrongAsset = std::make_unique<GravityCardConfigConfiguratorObject>();
    // Assets are matched to cards by Id, so this one is picked for ClutchPlus10 and then fails the
    // class check.
    wrongAsset->Id = CardId::ClutchPlus10;
    wrongAsset->Duration = 1.0f;
    // A live DrDiet configuration of the plain base class, without its rim scale.
    auto plainDrDiet = std::make_unique<Data::CardConfigData>();
    plainDrDiet->Id = CardId::DrDiet;
    plainDrDiet->Duration = 8.5f;
    // Here the mismatch is on the live side: the DrDiet asset is right, but the object it should
    // write to is not.
    Cards().CardConfigDataList.at(static_cast<int>(CardId::DrDiet)) = std::move(plainDrDiet);

    Assets assets = AssetsOf(tuned, {CardId::Magnet, CardId::DrDiet});
    // Added last, so back() still finds it further down.
    assets.push_back(std::move(wrongAsset));
    configurator->SetManipulatorObjectList(std::move(assets));
    // Taken after the DrDiet object was swapped, so it describes the list as Init finds it.
    const Json before = Snapshot(Cards().CardConfigDataList);

    configurator->Init();
    EXPECT_EQ(LiveJson(CardId::ClutchPlus10), before.at(static_cast<int>(CardId::ClutchPlus10)));
    // Not even the shared Duration is written on a mismatch: it stays 8.5, although the asset
    // holds 9.0.
    EXPECT_FLOAT_EQ(Live(CardId::DrDiet).Duration, 8.5f);
    EXPECT_FLOAT_EQ(Live(CardId::Magnet).Duration, 13.0f) << "the other cards still apply";
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "[ConfigDataConfigurator] - SetCardConfigData: configuration error: the asset of "
                     "ClutchPlus10 is a GravityCardConfigConfiguratorObject, not a "
                     "ClutchPlus10CardConfigConfiguratorObject"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "the card configuration of DrDiet is a CardConfigData, not a DrDietCardConfigData"));

    // A reset through the wrong asset leaves both the asset and the live card alone.
    configurator->ResetCardConfig(CardId::ClutchPlus10);
    // A reset that copied the shared part first would have put the title data's 10.0 here.
    EXPECT_FLOAT_EQ(configurator->ManipulatorObjectList().back()->Duration, 1.0f);
    EXPECT_EQ(LiveJson(CardId::ClutchPlus10), before.at(static_cast<int>(CardId::ClutchPlus10)));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[ConfigDataConfigurator] - ResetCardConfig: configuration error"));
}

TEST_F(ConfigDataConfiguratorTest, WithoutALoadedCardConfigNothingIsTouched) {
    auto tuned = TunedCards();
    configurator->SetManipulatorObjectList(AssetsOf(tuned, {CardId::Magnet}));
    // The assets are handed over while the config is loaded, and only then is it taken away, so
    // the calls below find assets but no cards.
    container.DeInit();
    configurator->Init();
    configurator->ResetAllCardConfigs();
    // A config that isn't loaded is reported as information, unlike a class mismatch, which is an
    // error.
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "[ConfigDataConfigurator] - Init: no card config loaded (ConfigCard)"));
    // The asset keeps its tuned 13 and is not reset to the title data's 4.
    EXPECT_FLOAT_EQ(configurator->ManipulatorObjectList()[0]->Duration, 13.0f);
}

}  // namespace

TEST_F(ConfigDataConfiguratorTest, AssetsTakenFromTheTitleDataHoldItsValuesAndInitChangesNothing) {
    auto tuned = TunedCards();
    configurator->SetManipulatorObjectList(AssetsOf(tuned, {CardId::Gravity}));
    // A card without title data gets no asset.
    Cards().OriginalCardConfigDataList.erase(Cards().OriginalCardConfigDataList.begin() +
                                             static_cast<int>(CardId::Magnet));
    // Only the original was erased; Magnet is still in this live list and must come through Init
    // unchanged, as it has no asset.
    const Json before = Snapshot(Cards().CardConfigDataList);

    configurator->TakeCardAssetsFromTitleData();
    const Assets& assets = configurator->ManipulatorObjectList();
    // Twelve cards less Magnet gives eleven assets, and the tuned Gravity asset is not kept as an
    // extra one.
    ASSERT_EQ(assets.size(), ALL_CARDS.size() - 1) << "the Gravity asset held before is replaced";
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // Positions still match the enum because the card left out is the last one.
        EXPECT_EQ(assets[i]->Id, ALL_CARDS[i]);
        EXPECT_FLOAT_EQ(assets[i]->Duration, Live(ALL_CARDS[i]).Duration) << Platform::EnumName(ALL_CARDS[i]);
    }
    // The title data's 0.5, not the 0.25 of the tuned asset held before.
    EXPECT_FLOAT_EQ(
        dynamic_cast<const GravityCardConfigConfiguratorObject&>(*assets[4]).ExtraGravityScaleYValue, 0.5f);
    // The number 2 in the title data arrives as the enum value TwoPts.
    EXPECT_EQ(dynamic_cast<const Locked3PtsCardConfigConfiguratorObject&>(*assets[5]).BallScoreValue,
              BallPoint::TwoPts);
    EXPECT_EQ(dynamic_cast<const ClutchPlus10CardConfigConfiguratorObject&>(*assets[6]).Value, 10);

    // Writes the assets straight back, so a value that fits its asset exactly must come out
    // unchanged.
    configurator->Init();
    Json want = before;
    // The single expected difference: 10.7 was cut to 10 when the asset was made, and Init writes
    // that 10 to the live card.
    want[static_cast<int>(CardId::ClutchPlus10)]["Value"] = 10.0;  // the whole number the asset holds
    EXPECT_EQ(Snapshot(Cards().CardConfigDataList), want);
}
