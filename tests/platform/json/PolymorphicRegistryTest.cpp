/*
 * Checks reading and writing of records held by base-class pointer, where a discriminator member
 * in the JSON selects the class to create. Two registries are set up by the fixture: one for menu
 * states, whose discriminator is also a field of the record, and one for cards, whose
 * discriminator exists only in the JSON. Tests call a registry directly or pass the fixture's
 * options to JsonCodec, which then applies the registries to pointers inside lists, maps and other
 * records. Unknown kinds are logged and skipped, while a bad field in a known kind is an error.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/json/PolymorphicRegistry.h"

namespace Tessaly::Platform {
namespace {

// A member named like its type ("StateType StateType") does not compile in C++; the game
// qualifies the type or names it apart.
enum class MenuStateType { Home = 0, Store = 1, Cards = 2 };
TESSALY_ENUM_NAMES(MenuStateType, Home, Store, Cards)

struct MenuState {
    // Needed for deleting derived states through unique_ptr<MenuState>, and it makes typeid report
    // the real class of the object.
    virtual ~MenuState() = default;
    MenuStateType StateType = MenuStateType::Home;
    bool Visited = false;
    TESSALY_JSON_FIELDS(StateType, Visited)
};

struct HomeState : MenuState {
    int SelectedCourt = 1;
    TESSALY_JSON_FIELDS_WITH_BASE(MenuState, SelectedCourt)
};

struct StoreState : MenuState {
    // Sets the inherited field to match the class's registration; left at Home, the record would
    // be corrected with a warning when written.
    StoreState() { StateType = MenuStateType::Store; }
    std::string Tab = "Gems";
    TESSALY_JSON_FIELDS_WITH_BASE(MenuState, Tab)
};

// A base that does not carry its discriminator as a field.
struct Card {
    virtual ~Card() = default;
    virtual int Power() const = 0;
};

struct SlowMoCard : Card {
    float Duration = 3.0f;
    int Power() const override { return 1; }
    TESSALY_JSON_FIELDS(Duration)
};

struct MagnetCard : Card {
    float Radius = 1.0f;
    std::vector<std::unique_ptr<Card>> Combo;  // nested records of the same base
    int Power() const override { return 2; }
    TESSALY_JSON_FIELDS(Radius, Combo)
};

// Offers the three places a polymorphic pointer can sit, since a skipped record is handled
// differently in a list, a map and a single member.
struct MenuData {
    std::vector<std::unique_ptr<MenuState>> States;
    std::map<std::string, std::unique_ptr<MenuState>> ByName;
    std::unique_ptr<MenuState> Current;
    TESSALY_JSON_FIELDS(States, ByName, Current)
};

class PolymorphicRegistryTest : public ::testing::Test {
protected:
    // The names given here are the JSON members that hold the discriminator. Card kinds mix a
    // number and a text on purpose, to show that one registry accepts both. The options are
    // declared after the registries and so are destroyed before them.
    PolymorphicRegistryTest() : _menus("StateType"), _cards("Id") {
        _menus.Register<HomeState>(MenuStateType::Home);
        _menus.Register<StoreState>(MenuStateType::Store);
        _cards.Register<SlowMoCard>(1);
        _cards.Register<MagnetCard>("Magnet");
        _options.Use(_menus).Use(_cards);
    }

    PolymorphicRegistry<MenuState> _menus;
    PolymorphicRegistry<Card> _cards;
    JsonOptions _options;
};

// The second kind can be chosen by name, by digits in a string or by a whole float, as well as by
// its plain number. Successful reads must leave the log empty.
TEST_F(PolymorphicRegistryTest, DiscriminatorPicksTheRecordKind) {
    LogCapture log;
    struct Case {
        const char* text;
        const std::type_info& kind;
    } cases[] = {
        {R"({"StateType":0,"SelectedCourt":4})", typeid(HomeState)},
        {R"({"StateType":"Store","Tab":"Coins"})", typeid(StoreState)},
        {R"({"StateType":"1"})", typeid(StoreState)},
        {R"({"StateType":1.0})", typeid(StoreState)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MenuState> state = _menus.Read(Json::parse(c.text));
        ASSERT_NE(state, nullptr) << c.text;
        EXPECT_EQ(typeid(*state), c.kind) << c.text;
    }
    auto home = _menus.Read(Json::parse(R"({"StateType":0,"SelectedCourt":4,"Visited":true})"));
    EXPECT_EQ(static_cast<HomeState&>(*home).SelectedCourt, 4);
    EXPECT_TRUE(home->Visited);
    EXPECT_EQ(log.Lines().size(), 0u);
}

// Three ways to have no usable kind: a valid enum value that nothing is registered for, a missing
// discriminator, and one of the wrong type. The boolean true is not taken as 1, which would have
// picked StoreState.
TEST_F(PolymorphicRegistryTest, UnknownKindsAreLoggedAndSkipped) {
    LogCapture log;
    EXPECT_EQ(_menus.Read(Json::parse(R"({"StateType":2})")), nullptr);
    EXPECT_EQ(_menus.Read(Json::parse(R"({"Tab":"x"})")), nullptr);
    EXPECT_EQ(_menus.Read(Json::parse(R"({"StateType":true})")), nullptr);
    EXPECT_EQ(log.Count("unknown StateType"), 3);

    JsonResult<MenuData> data = JsonCodec::FromText<MenuData>(
        R"({"States":[{"StateType":1},{"StateType":9},null,{"StateType":"Home"}],
            "ByName":{"a":{"StateType":"Cards"},"b":{"StateType":0}},
            "Current":{"StateType":42}})",
        _options);
    ASSERT_TRUE(data.Ok()) << data.error->Text();
    ASSERT_EQ(data.value->States.size(), 3u);  // the unknown kind is left out, null stays
    EXPECT_EQ(typeid(*data.value->States[0]), typeid(StoreState));
    EXPECT_EQ(data.value->States[1], nullptr);
    EXPECT_EQ(typeid(*data.value->States[2]), typeid(HomeState));
    // Cards has no registered class, so entry "a" is dropped along with its key.
    EXPECT_EQ(data.value->ByName.size(), 1u);
    EXPECT_TRUE(data.value->ByName.count("b"));
    EXPECT_EQ(data.value->Current, nullptr);
}

// A wrong field type inside a known kind fails the whole document, and the path leads through the
// list index to the member. Calling Read directly offers no error result, so there the failure
// shows as null plus an error in the log.
TEST_F(PolymorphicRegistryTest, ErrorsInsideARecordReachTheCaller) {
    LogCapture log;
    JsonResult<MenuData> data =
        JsonCodec::FromText<MenuData>(R"({"States":[{"StateType":0},{"StateType":1,"Tab":3}]})", _options);
    ASSERT_FALSE(data.Ok());
    EXPECT_EQ(data.error->path, "States[1].Tab");
    EXPECT_EQ(_menus.Read(Json::parse(R"({"StateType":0,"SelectedCourt":"x"})")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SelectedCourt"));
    EXPECT_EQ(_menus.Read(Json::parse("[]")), nullptr);
}

TEST_F(PolymorphicRegistryTest, WritesDerivedFieldsAndTheDiscriminator) {
    StoreState store;
    store.Tab = "Offers";
    const Json menuJson = _menus.Write(store);
    EXPECT_EQ(menuJson, Json::parse(R"({"StateType":1,"Visited":false,"Tab":"Offers"})"));

    SlowMoCard slowMo;
    // Id is not a field of the card; the registry adds it from the registration, as a number or a
    // text just as it was registered.
    EXPECT_EQ(_cards.Write(slowMo), Json::parse(R"({"Duration":3.0,"Id":1})"));
    MagnetCard magnet;
    EXPECT_EQ(_cards.Write(magnet), Json::parse(R"({"Radius":1.0,"Combo":[],"Id":"Magnet"})"));
}

// The inner card can only be recreated if the options are passed down into Combo as well. Power()
// tells the kinds apart here: 1 for SlowMoCard, 2 for MagnetCard.
TEST_F(PolymorphicRegistryTest, RecordsRoundTripThroughListsAndNesting) {
    auto magnet = std::make_unique<MagnetCard>();
    magnet->Radius = 2.5f;
    magnet->Combo.push_back(std::make_unique<SlowMoCard>());
    std::vector<std::unique_ptr<Card>> deck;
    deck.push_back(std::move(magnet));
    deck.push_back(std::make_unique<SlowMoCard>());

    const std::string text = JsonCodec::ToText(deck, _options);
    JsonResult<std::vector<std::unique_ptr<Card>>> back =
        JsonCodec::FromText<std::vector<std::unique_ptr<Card>>>(text, _options);
    ASSERT_TRUE(back.Ok()) << back.error->Text();
    ASSERT_EQ(back.value->size(), 2u);
    const auto& readMagnet = dynamic_cast<const MagnetCard&>(*(*back.value)[0]);
    EXPECT_EQ(readMagnet.Radius, 2.5f);
    ASSERT_EQ(readMagnet.Combo.size(), 1u);
    EXPECT_EQ(readMagnet.Combo[0]->Power(), 1);
    EXPECT_EQ((*back.value)[1]->Power(), 1);
    EXPECT_EQ(JsonCodec::ToText(*back.value, _options), text);
}

TEST_F(PolymorphicRegistryTest, WithoutAConverterOnlyTheBaseRecordIsKnown) {
    LogCapture log;
    // Read without the registry: records come back as the base class.
    JsonResult<MenuData> plain = JsonCodec::FromText<MenuData>(R"({"States":[{"StateType":1,"Tab":"x"}]})");
    ASSERT_TRUE(plain.Ok());
    // Tab is dropped as an unknown member of the base, yet StateType is still read as an ordinary
    // field, so the object says Store without being a StoreState.
    EXPECT_EQ(typeid(*plain.value->States[0]), typeid(MenuState));
    EXPECT_EQ(plain.value->States[0]->StateType, MenuStateType::Store);

    // An abstract base cannot be made without one.
    JsonResult<std::vector<std::unique_ptr<Card>>> cards =
        JsonCodec::FromText<std::vector<std::unique_ptr<Card>>>(R"([{"Id":1}])");
    // Card has a pure virtual method, so there is no base object to fall back on and the read
    // fails at the first entry.
    ASSERT_FALSE(cards.Ok());
    EXPECT_EQ(cards.error->path, "[0]");

    // Writing a derived record without its converter is reported.
    std::vector<std::unique_ptr<MenuState>> states;
    states.push_back(std::make_unique<StoreState>());
    // The returned JSON is ignored; the warning is what counts.
    JsonCodec::Write(states);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no converter"));
}

// On write, the class's registration wins over the field's value, so the JSON holds 1 and reads
// back as the class that was written.
TEST_F(PolymorphicRegistryTest, DiscriminatorDisagreeingWithTheClassIsCorrected) {
    LogCapture log;
    StoreState store;
    store.StateType = MenuStateType::Home;  // would read back as a HomeState
    const Json json = _menus.Write(store);
    EXPECT_EQ(json["StateType"], 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "corrected"));
    EXPECT_EQ(typeid(*_menus.Read(json)), typeid(StoreState));
}

// With no registration to consult, only the base fields are written and StateType keeps the
// field's own value, here the default 0.
TEST_F(PolymorphicRegistryTest, UnregisteredClassIsAnErrorOnWrite) {
    struct OtherState : MenuState {};
    LogCapture log;
    OtherState other;
    other.Visited = true;
    EXPECT_EQ(_menus.Write(other), Json::parse(R"({"StateType":0,"Visited":true})"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not registered"));
}

// An enum discriminator matches its number, its name and its number as text, and is written as the
// number. A text discriminator matches only text, and 2.5 is not cut down to 2.
TEST(JsonDiscriminatorTest, MatchesNumbersNamesAndTexts) {
    const JsonDiscriminator byEnum(MenuStateType::Cards);
    EXPECT_TRUE(byEnum.Matches(2));
    EXPECT_TRUE(byEnum.Matches("Cards"));
    EXPECT_TRUE(byEnum.Matches("2"));
    EXPECT_FALSE(byEnum.Matches("Home"));
    EXPECT_FALSE(byEnum.Matches(2.5));
    EXPECT_EQ(byEnum.ToJson(), Json(2));

    const JsonDiscriminator byText("SlowMo");
    EXPECT_TRUE(byText.Matches("SlowMo"));
    EXPECT_FALSE(byText.Matches(0));
    EXPECT_EQ(byText.ToJson(), Json("SlowMo"));
}

}  // namespace
}  // namespace Tessaly::Platform
