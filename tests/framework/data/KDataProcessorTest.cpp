/*
 * Checks how a record becomes text, is stored under a key and is read back. A KDataProcessor joins
 * a converter, which turns objects into JSON, with a provider, which keeps the text; here it works
 * on files, while the providers for shipped assets and for the settings store are called directly.
 * Failures come back as states or as a Failure value, in several cases beside a log line. The
 * records at the top exercise different features of the converter, and the fixture points the
 * storage at temporary folders before a test body runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/DataTestFolders.h"
#include "framework/data/KDataConverterJson.h"
#include "framework/data/KDataProcessor.h"
#include "framework/data/KDataProviderPath.h"
#include "framework/data/KDataProviderResource.h"
#include "framework/data/KDataProviderSettingsStore.h"
#include "framework/data/KJsonEnumName.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/DateTime.h"

using namespace Tessaly;
using namespace Tessaly::Data;
using Platform::DateTime;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

enum class Shade : int { Light = 0, Dark = 1 };
TESSALY_ENUM_NAMES(Shade, Light, Dark)

struct Swatch {
    std::string Name;
    Shade Tone = Shade::Light;
    std::optional<std::string> Note;
    std::map<Shade, int> CountByShade;
    DateTime Seen;
    TESSALY_JSON_FIELDS(Name, Tone, Note, CountByShade, Seen)
};

struct Badge {
    // Virtual so that a unique_ptr<Badge> can delete a StarBadge, and so that dynamic_cast and
    // typeid see the real class.
    virtual ~Badge() = default;
    int Kind = 0;
    std::string Id;
    TESSALY_JSON_FIELDS(Kind, Id)
};
struct StarBadge : Badge {
    int Points = 0;
    // Naming the base brings Kind and Id into the walk, so a star is written and read with them
    // beside Points.
    TESSALY_JSON_FIELDS_WITH_BASE(Badge, Points)
};
struct Shelf {
    std::vector<std::unique_ptr<Badge>> Badges;
    TESSALY_JSON_FIELDS(Badges)
};

struct Period {
    Shade Tone = Shade::Light;
    int Level = 0;
    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        // Writes the name instead of the number; reading takes both, so a stored 1 gives Dark.
        VisitEnumByName(visit, "Tone", self.Tone);
        visit("Level", self.Level);
        // Computed while writing: Level 4 is stored with Double 8. No member stands behind it, so
        // a Double of 99 in the text is skipped and Level keeps what was read for it.
        VisitWriteOnly(self, visit, "Double", self.Level * 2);
    }
};

std::shared_ptr<KJsonSerializerSettings> BadgeSettings() {
    auto settings = std::make_shared<KJsonSerializerSettings>();
    // Kind chooses the class on reading: 1 makes a StarBadge, and a number without an entry falls
    // back to Badge.
    settings->AddSubTypeConverter<Badge>("Kind").Register<StarBadge>(1);
    return settings;
}

class KDataProcessorTest : public ::testing::Test {
protected:
    // Declared first, so the folders are in place before the providers are constructed and outlive
    // them.
    Testing::DataTestFolders folders;
    LogCapture quiet;  // keeps the warnings off the console
    KDataProviderPath files;
    KDataProviderResource shipped;
    std::shared_ptr<KDataConverterJson> json = std::make_shared<KDataConverterJson>();
};

TEST_F(KDataProcessorTest, MissingPlayerFileIsAWarningAndNothing) {
    LogCapture log;
    KDataProviderReadResult read = files.Read("Data/Common/Currency", ".json");
    EXPECT_EQ(read.State, KDataProviderReadState::Fail_WrongKey);
    EXPECT_EQ(read.Key, Platform::DataFolder::Path() + "/Data/Common/Currency.json");
    EXPECT_EQ(read.Data, "");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[KDataProviderPath]: OnRead - Wrong key! (Key: " + read.Key + ")"));

    KDataProcessor processor(files, json);
    KDataProcessorLoadResult<Swatch> loaded = processor.Load<Swatch>("Data/Common/Currency");
    EXPECT_EQ(loaded.Object, nullptr);
    // No object and no Failure means that there was nothing to read. The converter reports broken
    // text with a Failure, so the two cases can be told apart.
    EXPECT_FALSE(loaded.Failure.has_value());
}

TEST_F(KDataProcessorTest, FirstWriteCreatesTheFoldersAndRoundTrips) {
    KDataProcessor processor(files, json);
    Swatch swatch;
    swatch.Name = "court";
    swatch.Tone = Shade::Dark;
    swatch.CountByShade = {{Shade::Dark, 3}};
    KDataProviderWriteResult written = processor.Save("Data/Common/Swatch", swatch);
    EXPECT_EQ(written.State, KDataProviderWriteState::Success);
    ASSERT_TRUE(folders.Stored("Data/Common/Swatch"));

    // The fields come out in alphabetical order and not in the order Swatch declares them, so
    // moving a member does not change the stored text.
    const std::string text = folders.ReadStored("Data/Common/Swatch");
    // Compact, no byte-order mark, enumeration values as numbers, their keys as names,
    // absent texts as null, the smallest date-time in the round-trip form.
    EXPECT_EQ(
        text,
        R"({"CountByShade":{"Dark":3},"Name":"court","Note":null,"Seen":"0001-01-01T00:00:00.0000000","Tone":1})");

    KDataProcessorLoadResult<Swatch> loaded = processor.Load<Swatch>("Data/Common/Swatch");
    ASSERT_NE(loaded.Object, nullptr);
    EXPECT_EQ(loaded.Object->Tone, Shade::Dark);
    EXPECT_EQ(loaded.Object->CountByShade.at(Shade::Dark), 3);
    EXPECT_FALSE(loaded.Object->Note.has_value());
    EXPECT_TRUE(loaded.Object->Seen.IsIdentical(DateTime::MinValue()));
}

TEST_F(KDataProcessorTest, DateTimesKeepTheirKind) {
    KDataProcessor processor(files, json);
    Swatch swatch;
    // Utc on purpose: comparing clock values alone would miss a lost kind, so the check below uses
    // IsIdentical.
    swatch.Seen = *DateTime::FromParts(2024, 5, 6, 7, 8, 9, 10, Platform::DateTimeKind::Utc);
    processor.Save("Data/Common/Swatch", swatch);
    KDataProcessorLoadResult<Swatch> loaded = processor.Load<Swatch>("Data/Common/Swatch");
    ASSERT_NE(loaded.Object, nullptr);
    EXPECT_TRUE(loaded.Object->Seen.IsIdentical(swatch.Seen));
}

TEST_F(KDataProcessorTest, UnreadableTextsAreDeserializationFailures) {
    struct Case {
        const char* text;
    };
    // In order: broken syntax, a number where a string belongs, an unknown enumeration name, a
    // text that is no date, a list where a record belongs, and no text at all. Message is the same
    // for them; Detail must hold something, but its wording is not checked.
    for (const Case& c : {Case{"{not json"}, Case{R"({"Name":5})"}, Case{R"({"Tone":"Purple"})"},
                          Case{R"({"Seen":"yesterday"})"}, Case{"[]"}, Case{""}}) {
        SCOPED_TRACE(c.text);
        KDataConvertResult<Swatch> result = json->Deserialize<Swatch>(c.text);
        EXPECT_EQ(result.Value, nullptr);
        ASSERT_TRUE(result.Failure.has_value());
        EXPECT_EQ(result.Failure->Message, "Data DeSerialization Fail!");
        EXPECT_FALSE(result.Failure->Detail.empty());
    }
}

TEST_F(KDataProcessorTest, ReadingKeepsDefaultsSkipsUnknownsAndTakesEnumNamesOrNumbers) {
    // Names match whatever their case, so dark gives Dark, and the map key 1 gives Dark as well.
    // Unknown is skipped with its list, and Name keeps its default because the text does not
    // mention it.
    KDataConvertResult<Swatch> result =
        json->Deserialize<Swatch>(R"({"Tone":"dark","Unknown":[1,2],"Note":null,"CountByShade":{"1":4}})");
    ASSERT_NE(result.Value, nullptr);
    EXPECT_EQ(result.Value->Tone, Shade::Dark);
    EXPECT_EQ(result.Value->Name, "");
    EXPECT_EQ(result.Value->CountByShade.at(Shade::Dark), 4);
}

TEST_F(KDataProcessorTest, EnumByNameAndWriteOnlyFields) {
    Period period{Shade::Dark, 4};
    EXPECT_EQ(json->Serialize(period), R"({"Double":8,"Level":4,"Tone":"Dark"})");
    KDataConvertResult<Period> read = json->Deserialize<Period>(R"({"Tone":1,"Level":2,"Double":99})");
    ASSERT_NE(read.Value, nullptr);
    EXPECT_EQ(read.Value->Tone, Shade::Dark);
    EXPECT_EQ(read.Value->Level, 2);
    EXPECT_NE(json->Deserialize<Period>(R"({"Tone":"Grey"})").Failure, std::nullopt);
}

TEST_F(KDataProcessorTest, SubTypesAreChosenByTheirDiscriminator) {
    KDataConverterJson withSettings(BadgeSettings());
    KDataConvertResult<Shelf> shelf =
        withSettings.Deserialize<Shelf>(R"({"Badges":[{"Kind":1,"Id":"a","Points":7},{"Kind":5,"Id":"b"}]})");
    ASSERT_NE(shelf.Value, nullptr);
    ASSERT_EQ(shelf.Value->Badges.size(), 2u);
    auto* star = dynamic_cast<StarBadge*>(shelf.Value->Badges[0].get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Points, 7);
    // A kind without an entry of its own is the base record.
    EXPECT_EQ(typeid(*shelf.Value->Badges[1]), typeid(Badge));
    // Written with every field of its own class and no type names.
    EXPECT_EQ(withSettings.Serialize(*shelf.Value),
              R"({"Badges":[{"Id":"a","Kind":1,"Points":7},{"Id":"b","Kind":5}]})");
}

TEST_F(KDataProcessorTest, SettingsDoNotChangeTheTextOfPlainRecords) {
    Swatch swatch;
    swatch.Name = "rim";
    KDataConverterJson withSettings(BadgeSettings());
    // The settings hold a converter for Badge alone, which Swatch does not contain, so both must
    // give the same text.
    EXPECT_EQ(withSettings.Serialize(swatch), json->Serialize(swatch));
    EXPECT_EQ(json->GetExtension(), ".json");
    KDataConverterJson indented(KJsonFormatting::Indented);
    EXPECT_NE(indented.Serialize(swatch).find('\n'), std::string::npos);
}

TEST_F(KDataProcessorTest, ShippedResourcesAreFoundByPathWhateverTheExtension) {
    folders.Ship("Data/Common/Currency", R"({"Name":"shipped"})");
    for (const char* extension : {".json", ".txt", ""}) {
        // The extension plays no part here: the key comes back without one, while the file
        // provider returns the full path with its extension.
        KDataProviderReadResult read = shipped.Read("Data/Common/Currency", extension);
        EXPECT_EQ(read.State, KDataProviderReadState::Success);
        EXPECT_EQ(read.Key, "Data/Common/Currency");
        EXPECT_EQ(read.Data, R"({"Name":"shipped"})");
    }
    LogCapture log;
    EXPECT_EQ(shipped.Read("Data/Common/Nothing", ".json").State, KDataProviderReadState::Fail_WrongKey);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[KDataProviderResource]: OnRead - Wrong key! (Key: Data/Common/Nothing)"));
}

TEST_F(KDataProcessorTest, ShippedResourcesAreNeverWritten) {
    LogCapture log;
    KDataProviderWriteResult written = shipped.Write("Data/Common/Currency", "{}", ".json");
    // The refusal is a state and a log line, and the result still hands back the key and the text
    // it was given.
    EXPECT_EQ(written.State, KDataProviderWriteState::NotSupported);
    EXPECT_EQ(written.Key, "Data/Common/Currency");
    EXPECT_EQ(written.Data, "{}");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[KDataProviderResource]: OnWrite - This function NotSupported"));
    EXPECT_FALSE(folders.Shipped().Exists("Data/Common/Currency.json"));
    shipped.Delete("Data/Common/Currency");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[KDataProviderResource]: OnDelete - This function NotSupported"));
}

TEST_F(KDataProcessorTest, AFailedWriteKeepsThePreviousFile) {
    KDataProcessor processor(files, json);
    Swatch first;
    first.Name = "first";
    processor.Save("Data/Common/Swatch", first);
    const std::string before = folders.ReadStored("Data/Common/Swatch");

    LogCapture log;
    // Armed after the first save, since it breaks the next write. The second text stops after 5
    // bytes, and the file under the key must still hold the first one complete.
    Platform::AtomicFile::FailNextWriteAfterBytes(5);
    Swatch second;
    second.Name = "second";
    EXPECT_EQ(processor.Save("Data/Common/Swatch", second).State, KDataProviderWriteState::WriteFailed);
    EXPECT_EQ(folders.ReadStored("Data/Common/Swatch"), before);
}

TEST_F(KDataProcessorTest, SetAsideKeepsACopyBesideTheFile) {
    folders.Store("Data/Common/Swatch", "{broken");
    KDataProcessor processor(files, json);
    EXPECT_TRUE(processor.SetAside("Data/Common/Swatch", ".corrupt"));
    EXPECT_EQ(folders.Player().Read("Data/Common/Swatch.json.corrupt"), "{broken");
    // Nothing to set aside counts as success, so a caller need not look for the file first; no
    // empty copy is made either.
    EXPECT_TRUE(processor.SetAside("Data/Common/Absent", ".corrupt"));
    EXPECT_FALSE(folders.Player().Exists("Data/Common/Absent.json.corrupt"));
}

TEST_F(KDataProcessorTest, FileDeleteTakesACompletePath) {
    folders.Store("Data/Common/Swatch", "{}");
    // Read takes a key and an extension and adds the data folder itself, but Delete uses the path
    // as given, so a bare key would not reach the file.
    files.Delete(folders.Player().File("Data/Common/Swatch.json"));
    EXPECT_FALSE(folders.Stored("Data/Common/Swatch"));
}

TEST_F(KDataProcessorTest, TheSettingsStoreProviderAlwaysSucceeds) {
    KDataProviderSettingsStore settings;
    // A missing key reads as Success with an empty text, so the state cannot tell an absent value
    // from an empty one.
    EXPECT_EQ(settings.Read("Absent", ".json").State, KDataProviderReadState::Success);
    EXPECT_EQ(settings.Read("Absent", ".json").Data, "");
    settings.Write("Key", "value", ".json");
    EXPECT_EQ(Platform::SettingsStore::Shared().GetString("Key"), "value");
    settings.Delete("Key");
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey("Key"));
}

}  // namespace
