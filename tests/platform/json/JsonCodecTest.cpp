/*
 * Checks how records become JSON text and come back through JsonCodec, field by field as their
 * TESSALY_JSON_FIELDS lists declare. Small record types cover the supported kinds of member, and
 * the tests feed them hand-written JSON or write them out and read them back. Reading yields
 * either a value or an error with a path and a message, so tests assert Ok() before they touch the
 * value. The last tests call the plain text helpers IsValidJson and ParseJson directly, without
 * the fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
namespace {

enum class Mode { NormalMode = 0, Blacktop = 1 };
TESSALY_ENUM_NAMES(Mode, NormalMode, Blacktop)

enum class Rarity { Common = 0, Rare = 1, Epic = 2 };
TESSALY_ENUM_NAMES(Rarity, Common, Rare, Epic)

enum class Unnamed { A = 3, B = 7 };

// Built by position as QuitInfo{mode, court} in the tests below, so the order of the two members
// matters.
struct QuitInfo {
    Mode MatchType = Mode::NormalMode;
    std::optional<std::string> CourtId;
    TESSALY_JSON_FIELDS(MatchType, CourtId)
};

// Holds one member for each kind of conversion under test. Several defaults are deliberately
// distinct from zero or empty, which lets a test tell a kept default from a member that was reset.
struct AppState {
    std::optional<QuitInfo> QuitInfoData;
    DateTime LastOnlineTime;
    int SessionCount = 0;
    float Volume = 0.5f;
    bool Muted = false;
    std::string Tag = "Worthless";
    std::int64_t Coins = 100;
    std::vector<int> Levels{1, 2, 3};
    std::map<Rarity, int> CountByRarity;
    std::map<std::string, double> Weights;
    // Its enumeration has no TESSALY_ENUM_NAMES, so this member can only travel as a number.
    Unnamed Plain = Unnamed::A;
    TESSALY_JSON_FIELDS(QuitInfoData, LastOnlineTime, SessionCount, Volume, Muted, Tag, Coins, Levels,
                        CountByRarity, Weights, Plain)
};

struct Empty {
    TESSALY_JSON_FIELDS()
};

struct Versioned {
    std::string Version;
    TESSALY_JSON_FIELDS(Version)
};

// The base's Version and the nested record are read and written as members of the same JSON
// object.
struct Collection : Versioned {
    AppState AppStateData;
    TESSALY_JSON_FIELDS_WITH_BASE(Versioned, AppStateData)
};

class JsonCodecTest : public ::testing::Test {
protected:
    // Fixes local time at two hours ahead of UTC, so results for local date-times do not depend on
    // the machine's time zone.
    void SetUp() override { Clock::SetLocalOffsetMinutes(120); }
};

TEST_F(JsonCodecTest, AbsentAndNullMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    JsonResult<AppState> result = JsonCodec::FromText<AppState>(
        R"({"SessionCount":4,"Tag":null,"Levels":null,"Unknown":{"deep":[1]},"QuitInfoData":{"CourtId":"Court_2"}})");
    ASSERT_TRUE(result.Ok()) << result.error->Text();
    const AppState& state = *result.value;
    EXPECT_EQ(state.SessionCount, 4);
    EXPECT_EQ(state.Tag, "Worthless");
    EXPECT_EQ(state.Levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.Volume, 0.5f);
    EXPECT_EQ(state.Coins, 100);
    EXPECT_EQ(state.LastOnlineTime, DateTime::MinValue());
    // The optional started empty; the object in the text creates the nested record, and its
    // missing MatchType then falls back to that record's own default.
    ASSERT_TRUE(state.QuitInfoData.has_value());
    EXPECT_EQ(state.QuitInfoData->MatchType, Mode::NormalMode);  // the nested record's default
    EXPECT_EQ(state.QuitInfoData->CourtId, "Court_2");

    // Null empties an optional; a given list replaces the default one.
    AppState existing;
    existing.QuitInfoData = QuitInfo{Mode::Blacktop, "Court_1"};
    // This overload reads into an object that already holds values and returns the error, if there
    // is one, so a false result means success.
    ASSERT_FALSE(JsonCodec::FromText(R"({"QuitInfoData":null,"Levels":[9]})", existing));
    EXPECT_FALSE(existing.QuitInfoData.has_value());
    EXPECT_EQ(existing.Levels, (std::vector<int>{9}));
}

// A path joins member names with dots and marks list entries by a zero-based index: the text in
// [1,"two"] sits at Levels[1]. A bad dictionary key is named like a member, and a wrong top-level
// value has the empty path. 4294967296 is 2^32, a whole number that a 32-bit int cannot hold,
// hence a range error instead of a type error.
TEST_F(JsonCodecTest, WrongTypesAreErrorsWithTheirPlace) {
    struct Case {
        const char* text;
        const char* path;
        const char* message;
    } cases[] = {
        {R"({"SessionCount":"4"})", "SessionCount", "expected a whole number, found string"},
        {R"({"SessionCount":1.5})", "SessionCount", "expected a whole number"},
        {R"({"SessionCount":4294967296})", "SessionCount", "out of range"},
        {R"({"Muted":1})", "Muted", "expected true or false"},
        {R"({"Tag":5})", "Tag", "expected a text"},
        {R"({"Volume":"loud"})", "Volume", "expected a number"},
        {R"({"Levels":{"a":1}})", "Levels", "expected a list"},
        {R"({"Levels":[1,"two"]})", "Levels[1]", "expected a whole number"},
        {R"({"QuitInfoData":{"MatchType":"Street"}})", "QuitInfoData.MatchType", "unknown name \"Street\""},
        {R"({"QuitInfoData":7})", "QuitInfoData", "expected an object"},
        {R"({"CountByRarity":{"Legendary":1}})", "CountByRarity.Legendary", "not a valid key"},
        {R"({"LastOnlineTime":"yesterday"})", "LastOnlineTime", "not an ISO 8601 date-time"},
        {R"({"LastOnlineTime":12})", "LastOnlineTime", "must be an ISO 8601 text"},
        {R"([1,2])", "", "expected an object"},
    };
    for (const Case& c : cases) {
        JsonResult<AppState> result = JsonCodec::FromText<AppState>(c.text);
        ASSERT_FALSE(result.Ok()) << c.text;
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->path, c.path) << c.text;
        // Looks for a fragment only, so the wording around it may change without breaking the
        // table.
        EXPECT_NE(result.error->message.find(c.message), std::string::npos)
            << c.text << " -> " << result.error->message;
    }
    // Text cut off after the colon fails in the parser, before a field is looked at, so only the
    // message is checked.
    JsonResult<AppState> broken = JsonCodec::FromText<AppState>("{\"SessionCount\":");
    ASSERT_FALSE(broken.Ok());
    EXPECT_NE(broken.error->message.find("parse error"), std::string::npos);
}

TEST_F(JsonCodecTest, WholeFloatsReadIntoIntegers) {
    JsonResult<AppState> result =
        JsonCodec::FromText<AppState>(R"({"SessionCount":2.0,"Volume":3,"Coins":-9007199254740993})");
    ASSERT_TRUE(result.Ok()) << result.error->Text();
    EXPECT_EQ(result.value->SessionCount, 2);
    EXPECT_EQ(result.value->Volume, 3.0f);
    // The magnitude is 2^53 + 1, the first whole number a double cannot represent. A reader that
    // went through double would return -9007199254740992 and fail here.
    EXPECT_EQ(result.value->Coins, -9007199254740993);
}

TEST_F(JsonCodecTest, EnumsReadByNameOrNumberAndAreWrittenAsNumbers) {
    struct Case {
        const char* value;
        Mode expected;
    } cases[] = {
        {"1", Mode::Blacktop},     {"\"Blacktop\"", Mode::Blacktop}, {"\"blacktop\"", Mode::Blacktop},
        {"\"1\"", Mode::Blacktop}, {"0", Mode::NormalMode},          {"1.0", Mode::Blacktop}};
    for (const Case& c : cases) {
        // The value is pasted into the text as it stands, so the cases with inner quotes arrive as
        // JSON strings and the others as numbers. Names match regardless of case, and a string of
        // digits counts as the number.
        JsonResult<QuitInfo> result =
            JsonCodec::FromText<QuitInfo>(std::string(R"({"MatchType":)") + c.value + "}");
        ASSERT_TRUE(result.Ok()) << c.value;
        EXPECT_EQ(result.value->MatchType, c.expected) << c.value;
    }
    // An empty optional is written as null, not left out.
    EXPECT_EQ(JsonCodec::Write(QuitInfo{Mode::Blacktop, std::nullopt}),
              Json::parse(R"({"MatchType":1,"CourtId":null})"));

    EXPECT_EQ(EnumName(Rarity::Epic), "Epic");
    // A value outside the named list gives an empty name, whereas looking up an unknown name gives
    // no value at all.
    EXPECT_EQ(EnumName(static_cast<Rarity>(9)), "");
    EXPECT_EQ(EnumFromName<Rarity>("Rare"), Rarity::Rare);
    EXPECT_EQ(EnumFromName<Rarity>("Mythic"), std::nullopt);
    EXPECT_EQ(EnumValues<Rarity>(), (std::vector<Rarity>{Rarity::Common, Rarity::Rare, Rarity::Epic}));
}

TEST_F(JsonCodecTest, DictionariesWithEnumKeysUseNames) {
    AppState state;
    state.CountByRarity = {{Rarity::Common, 3}, {Rarity::Epic, 1}};
    const Json json = JsonCodec::Write(state);
    EXPECT_EQ(json["CountByRarity"], Json::parse(R"({"Common":3,"Epic":1})"));

    // Keys may be a name, a name in other case, or the number as text: "2" stands for Epic, so its
    // count becomes 5.
    JsonResult<AppState> back =
        JsonCodec::FromText<AppState>(R"({"CountByRarity":{"Rare":2,"2":5,"common":1}})");
    ASSERT_TRUE(back.Ok()) << back.error->Text();
    const std::map<Rarity, int> expected{{Rarity::Common, 1}, {Rarity::Rare, 2}, {Rarity::Epic, 5}};
    EXPECT_EQ(back.value->CountByRarity, expected);

    // An enumeration without names still round-trips, by number.
    std::map<Unnamed, std::string> plain{{Unnamed::B, "b"}};
    const Json plainJson = JsonCodec::Write(plain);
    // JSON object keys must be strings, so the number 7 becomes "7".
    EXPECT_EQ(plainJson, Json::parse(R"({"7":"b"})"));
    using PlainMap = std::map<Unnamed, std::string>;
    EXPECT_EQ(JsonCodec::FromJson<PlainMap>(plainJson).value, plain);
}

TEST_F(JsonCodecTest, FullRecordRoundTripsInCompactForm) {
    Collection collection;
    collection.Version = "1.2";
    AppState& state = collection.AppStateData;
    state.QuitInfoData = QuitInfo{Mode::Blacktop, "Court_7"};
    state.LastOnlineTime = DateTime::FromParts(2024, 8, 1, 10, 30, 0, 250, DateTimeKind::Utc).value();
    state.SessionCount = 12;
    // 0.1f widened to double prints as 0.10000000149011612; the field has to be written with the
    // short digits that still identify the float.
    state.Volume = 0.1f;
    state.Muted = true;
    state.Tag = "Valuable \"quoted\" \xC3\xA9";
    // 2^40 does not fit in 32 bits, so a narrowing step on either side would show.
    state.Coins = 1LL << 40;
    // Differs from the default {1, 2, 3}: if the empty list were omitted from the text, the
    // default would come back in its place.
    state.Levels = {};
    state.CountByRarity = {{Rarity::Rare, 4}};
    state.Weights = {{"x", 0.25}};
    state.Plain = Unnamed::B;

    const std::string text = JsonCodec::ToText(collection);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The comma is part of the search, because "0.1" alone would also match 0.10000000149.
    EXPECT_NE(text.find("\"Volume\":0.1,"), std::string::npos) << text;
    // The 250 milliseconds appear as seven fraction digits, and Z marks the UTC kind.
    EXPECT_NE(text.find("\"LastOnlineTime\":\"2024-08-01T10:30:00.2500000Z\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Version\":\"1.2\""), std::string::npos) << text;

    JsonResult<Collection> back = JsonCodec::FromText<Collection>(text);
    ASSERT_TRUE(back.Ok()) << back.error->Text();
    const AppState& read = back.value->AppStateData;
    EXPECT_EQ(back.value->Version, "1.2");
    EXPECT_EQ(read.QuitInfoData->MatchType, Mode::Blacktop);
    EXPECT_EQ(read.QuitInfoData->CourtId, "Court_7");
    EXPECT_TRUE(read.LastOnlineTime.IsIdentical(state.LastOnlineTime));
    EXPECT_EQ(read.SessionCount, 12);
    EXPECT_EQ(read.Volume, 0.1f);
    EXPECT_TRUE(read.Muted);
    EXPECT_EQ(read.Tag, state.Tag);
    EXPECT_EQ(read.Coins, state.Coins);
    EXPECT_TRUE(read.Levels.empty());
    EXPECT_EQ(read.CountByRarity, state.CountByRarity);
    EXPECT_EQ(read.Weights, state.Weights);
    EXPECT_EQ(read.Plain, Unnamed::B);
    // Writing the read copy must give the same text, which also covers members not compared one by
    // one.
    EXPECT_EQ(JsonCodec::ToText(*back.value), text);
}

TEST_F(JsonCodecTest, DateTimesKeepTheirKindThroughJson) {
    const DateTime utc = DateTime::FromParts(2024, 1, 2, 3, 4, 5, 6, DateTimeKind::Utc).value();
    for (DateTime value : {utc, utc.WithKind(DateTimeKind::Local), utc.WithKind(DateTimeKind::Unspecified),
                           DateTime::MinValue()}) {
        AppState state;
        state.LastOnlineTime = value;
        JsonResult<AppState> back = JsonCodec::FromText<AppState>(JsonCodec::ToText(state));
        ASSERT_TRUE(back.Ok());
        EXPECT_TRUE(back.value->LastOnlineTime.IsIdentical(value)) << JsonCodec::ToText(state);
    }
    // The unspecified kind carries neither Z nor an offset.
    EXPECT_EQ(JsonCodec::Write(DateTime::MinValue()), "0001-01-01T00:00:00.0000000");
}

TEST_F(JsonCodecTest, RecordWithoutFieldsIsAnEmptyObject) {
    // Even with no fields to fill, reading still insists on an object: unknown members pass, a
    // list does not.
    EXPECT_EQ(JsonCodec::Write(Empty{}), Json::object());
    EXPECT_TRUE(JsonCodec::FromText<Empty>(R"({"anything":1})").Ok());
    EXPECT_FALSE(JsonCodec::FromText<Empty>("[]").Ok());
}

TEST_F(JsonCodecTest, InvalidUtf8IsReplacedNotThrown) {
    AppState state;
    // The byte 0xFF never occurs in valid UTF-8. The writer must still produce text that parses,
    // at the cost of that one byte.
    state.Tag = "bad \xFF byte";
    std::string text;
    EXPECT_NO_THROW(text = JsonCodec::ToText(state));
    EXPECT_TRUE(IsValidJson(text));
}

// The shape check looks at the outer brackets: blank text, bare values and mismatched pairs such
// as {] are turned down before parsing. Of the invalid texts, {"a":}, [1,] and {} {} have matching
// ends and fail in the parser, which gives the three log entries counted below. Valid texts add
// none.
TEST(JsonTest, IsValidJsonFollowsTheShapeCheck) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"  {}  ", true},    {"[1, 2]", true}, {"\n{\"a\":[1]}\t", true},
        {"", false},         {"   ", false},   {"{]", false},
        {"[}", false},       {"42", false},    {"\"text\"", false},
        {"{\"a\":}", false}, {"[1,]", false},  {"{} {}", false},
    };
    LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(IsValidJson(c.text), c.valid) << "'" << c.text << "'";
    // Only texts that reach the parser are logged, at info level.
    EXPECT_EQ(log.Count("IsValidJson"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "parse error"));
}

TEST(JsonTest, ParseJsonReportsTheReadersMessage) {
    // The error text is an optional out-parameter; the last call below leaves it out.
    std::string error;
    EXPECT_FALSE(ParseJson("{\"a\":", &error).has_value());
    EXPECT_NE(error.find("parse error"), std::string::npos);
    EXPECT_EQ(ParseJson("[true]"), Json::parse("[true]"));
}

}  // namespace
}  // namespace Tessaly::Platform
