/*
 * Checks how title data, JSON records looked up by key, is laid over a config that already holds
 * shipped values. A table is installed as the global source, then MergeRecord or TakeRecord looks
 * up the key, while Merge and Read are handed the JSON directly. Merging keeps what the JSON
 * leaves out, taking starts again from the type's defaults, and both leave the stamps alone. An
 * unreadable member rejects the whole record and leaves one error line.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KRepositoryDataCollection.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataReader.h"
#include "framework/data/KTitleDataTable.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"

namespace KData = Tessaly::Data;
namespace Platform = Tessaly::Platform;
using KData::KTitleDataReader;
using Platform::Json;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

// The defaults 1 and 9 differ from the 2 and 8 used in the configs below, so a nested record that
// was rebuilt instead of merged would give itself away.
struct Limits {
    int Low = 1;
    int High = 9;
    TESSALY_JSON_FIELDS(Low, High)
};

// A config collection as shipped: every member away from its type's default, so a member the
// merge resets by mistake shows.
struct ShippedConfig : KData::KRepositoryDataCollection {
    int Level = 7;
    std::string Name = "shipped";
    Limits Range{2, 8};
    std::vector<int> Steps{1, 2, 3};
    std::map<std::string, int> Prices{{"Gold", 10}, {"Gem", 5}};
    TESSALY_JSON_FIELDS_WITH_BASE(KData::KRepositoryDataCollection, Level, Name, Range, Steps, Prices)
};

// The state before each merge. Name and Steps differ from the member initializers, so there are
// three distinguishable sources for a value: the type, the shipped file and the title data.
ShippedConfig Shipped() {
    ShippedConfig config;
    config.Version = "3";
    config.FileName = "ConfigShipped";
    // As the shipped file gave them, away from the type's defaults.
    config.Name = "from file";
    config.Steps = {5, 6};
    return config;
}

struct MergeCase {
    const char* name;
    const char* titleData;
    // The shipped config as the merge should leave it.
    ShippedConfig expected;
    // The expected return value. It is true even for an empty object, which changes nothing but is
    // readable.
    bool merged;
    // A fragment of the one error line, or nullptr when none is written.
    const char* error;
};

// Starts from the shipped state and applies one change, so a case spells out just what should
// differ. The parameter is a plain function pointer, so the lambdas cannot capture anything.
ShippedConfig With(void (*change)(ShippedConfig&)) {
    ShippedConfig config = Shipped();
    change(config);
    return config;
}

// Absent and null members keep their shipped values. A nested record is merged inside: Range 2 to
// 8 with High 20 becomes 2 to 20. Lists and dictionaries count as single values and are replaced.
// Stamps in the title data are passed over without being checked, so a FileName of 5 raises no
// error. In the unreadable case Level 12 and Steps are fine by themselves, yet neither is applied,
// because Range.High is text.
std::vector<MergeCase> Cases() {
    return {
        {"an empty object keeps every member", "{}", Shipped(), true, nullptr},
        {"a named member changes, the absent ones stay", R"({"Level": 12})",
         With([](ShippedConfig& c) { c.Level = 12; }), true, nullptr},
        {"a null member keeps its shipped value", R"({"Name": null, "Level": 4})",
         With([](ShippedConfig& c) { c.Level = 4; }), true, nullptr},
        {"a nested record is merged member by member", R"({"Range": {"High": 20}})",
         With([](ShippedConfig& c) { c.Range.High = 20; }), true, nullptr},
        {"a list is replaced whole", R"({"Steps": [9]})", With([](ShippedConfig& c) { c.Steps = {9}; }), true,
         nullptr},
        {"a dictionary is replaced whole", R"({"Prices": {"Gem": 7}})", With([](ShippedConfig& c) {
             // Gold disappears because the title data's dictionary does not name it; entries are
             // not merged key by key.
             c.Prices = {{"Gem", 7}};
         }),
         true, nullptr},
        {"the version and file stamps stay the repository's",
         R"({"Version": "99", "FileName": 5, "Path": "x", "Level": 2})",
         With([](ShippedConfig& c) { c.Level = 2; }), true, nullptr},
        {"an unreadable member leaves the whole record as shipped",
         R"({"Level": 12, "Range": {"Low": 3, "High": "many"}, "Steps": [4]})", Shipped(), false,
         "[ShippedConfigRepository] - OnInjectDataCollection: title data unreadable (Key: Shipped) - "
         "Range.High: expected a whole number, found string"},
        {"a record that is no object leaves the config as shipped", "[1, 2]", Shipped(), false,
         "title data unreadable (Key: Shipped) - expected an object, found array; the shipped values stay"},
    };
}

// Comparing the JSON text covers the base's stamps along with the config's own members and shows
// both texts on a mismatch.
void ExpectSame(const ShippedConfig& actual, const ShippedConfig& expected) {
    EXPECT_EQ(Platform::JsonCodec::Write(actual).dump(), Platform::JsonCodec::Write(expected).dump());
}

TEST(KTitleDataReaderTest, MergeRecordChangesExactlyTheMembersTheTitleDataNames) {
    for (const MergeCase& test : Cases()) {
        SCOPED_TRACE(test.name);
        KData::KTitleDataTable titleData;
        titleData.Set("Shipped", Json::parse(test.titleData));
        // The source is a pointer to this round's table, so it is set back to null at the end of
        // the round, before the table is destroyed.
        KData::KTitleData::SetSource(&titleData);
        LogCapture log;
        ShippedConfig config = Shipped();

        EXPECT_EQ(KTitleDataReader::MergeRecord("ShippedConfigRepository", "Shipped", config), test.merged);

        ExpectSame(config, test.expected);
        if (test.error != nullptr) {
            // The count catches an error that is reported twice, and the fragment catches one that
            // names the wrong member.
            EXPECT_EQ(log.Count("title data unreadable"), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, test.error));
        } else {
            // A merge that succeeds writes no line at all, not even an informative one.
            EXPECT_EQ(log.Count("OnInjectDataCollection"), 0);
        }
        KData::KTitleData::SetSource(nullptr);
    }
}

TEST(KTitleDataReaderTest, MergeRecordOfAbsentTitleDataLogsOnceAndKeepsTheShippedConfig) {
    KData::KTitleDataTable titleData;
    KData::KTitleData::SetSource(&titleData);
    LogCapture log;
    ShippedConfig config = Shipped();

    EXPECT_FALSE(KTitleDataReader::MergeRecord("ShippedConfigRepository", "Shipped", config));

    ExpectSame(config, Shipped());
    // An absent record is an ordinary state, so the line is logged as Info although the call
    // returns false, as it does for unreadable data.
    EXPECT_TRUE(
        log.Contains(LogLevel::Info,
                     "[ShippedConfigRepository] - OnInjectDataCollection: no title data (Key: Shipped); "
                     "the shipped values stay"));
}

// Taking a record replaces every member but the stamps: the absent ones take their defaults.
TEST(KTitleDataReaderTest, TakeRecordReplacesTheMembersAndKeepsTheStamps) {
    KData::KTitleDataTable titleData;
    // Name, Steps and Prices are left out here, and they should fall back to the type's
    // initializers.
    titleData.Set("Shipped", Json::parse(R"({"Level": 12, "Range": {"High": 20}, "Version": "99"})"));
    KData::KTitleData::SetSource(&titleData);
    ShippedConfig config = Shipped();

    EXPECT_TRUE(KTitleDataReader::TakeRecord("ShippedConfigRepository", "Shipped", config));

    // A fresh record's members, not the loaded file's.
    ShippedConfig expected;
    // The stamps are carried over from the loaded config, so the title data's Version of 99 has no
    // effect.
    expected.Version = "3";
    expected.FileName = "ConfigShipped";
    expected.Level = 12;
    // Low is not mentioned and comes out as 2, from ShippedConfig's own Range{2, 8}, not as the 1
    // that Limits alone would give.
    expected.Range.High = 20;
    ExpectSame(config, expected);
    KData::KTitleData::SetSource(nullptr);
}

// Owned records cannot be copied aside; the merge still takes all of the object or none of it.
struct OwningConfig : KData::KRepositoryDataCollection {
    // The unique_ptr elements make this type impossible to copy, so a merge cannot rely on a plain
    // copy of the config to restore it after a failure.
    std::vector<std::unique_ptr<Limits>> Owned;
    std::optional<Limits> Extra = Limits{4, 5};
    int Count = 3;
    TESSALY_JSON_FIELDS_WITH_BASE(KData::KRepositoryDataCollection, Owned, Extra, Count)
};

TEST(KTitleDataReaderTest, MergeOfOwnedRecordsTakesAllOrNothing) {
    LogCapture log;
    OwningConfig config;
    config.Owned.push_back(std::make_unique<Limits>(Limits{2, 8}));

    // Owned comes first and is readable, while Count is not. If members were applied as they were
    // read, Low would already be 6 when Count failed.
    EXPECT_FALSE(KTitleDataReader::Merge("Owner", "Key",
                                         Json::parse(R"({"Owned": [{"Low": 6}], "Count": "x"})"), config));
    ASSERT_EQ(config.Owned.size(), 1u);
    EXPECT_EQ(config.Owned[0]->Low, 2);
    EXPECT_EQ(config.Count, 3);
    EXPECT_EQ(log.Count("Count: expected a whole number, found string"), 1);

    // The list is replaced, not merged element by element: the new first record gets Low 6 and the
    // default High of 9, not the old 8. A null element becomes an empty pointer and still takes a
    // place in the list.
    EXPECT_TRUE(KTitleDataReader::Merge(
        "Owner", "Key", Json::parse(R"({"Owned": [{"Low": 6}, null], "Extra": {"High": 7}})"), config));
    ASSERT_EQ(config.Owned.size(), 2u);
    EXPECT_EQ(config.Owned[0]->Low, 6);
    EXPECT_EQ(config.Owned[0]->High, 9);
    EXPECT_EQ(config.Owned[1], nullptr);
    // A held optional record is merged; null then empties it.
    ASSERT_TRUE(config.Extra.has_value());
    // Low keeps the 4 the optional already held. A newly made Limits would have given 1.
    EXPECT_EQ(config.Extra->Low, 4);
    EXPECT_EQ(config.Extra->High, 7);
    // Null empties an optional, whereas a null for a plain member such as Name keeps the shipped
    // value.
    EXPECT_TRUE(KTitleDataReader::Merge("Owner", "Key", Json::parse(R"({"Extra": null})"), config));
    EXPECT_FALSE(config.Extra.has_value());
    EXPECT_EQ(config.Count, 3);
}

// A read of a new record reports the same line the merge does.
TEST(KTitleDataReaderTest, ReadAndMergeReportAnUnreadableMemberWithOneLine) {
    LogCapture log;
    const Json bad = Json::parse(R"({"Range": {"Low": true}})");
    ShippedConfig config = Shipped();
    EXPECT_FALSE(KTitleDataReader::Merge("Owner", "Key", bad, config));
    // Read fills a new record instead of changing an existing one, so its failure shows as an
    // empty result.
    EXPECT_FALSE(KTitleDataReader::Read<ShippedConfig>("Owner", "Key", bad).has_value());
    const std::string line =
        "[Owner] - OnInjectDataCollection: title data unreadable (Key: Key) - Range.Low: expected a whole "
        "number, found boolean; the shipped values stay";
    // One line comes from Merge and one from Read, with the same wording for both.
    EXPECT_EQ(log.Count(line), 2);
}

}  // namespace
