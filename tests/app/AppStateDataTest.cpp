/*
 * Checks the app state record kept in a JSON file: its defaults on a fresh install, how the stored
 * tag is read and judged, and the exact text that is saved. Launch starts the shared repository
 * container over a temporary folder, so a second call in the same test acts as the next start of
 * the app. Tests store a file before Launch or read it back after a save, and the clock is set by
 * hand to make the times exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppStateDataRepository.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace Core = Tessaly::Core;
namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
namespace KData = Tessaly::Data;
namespace Platform = Tessaly::Platform;
namespace Testing = Tessaly::Testing;
namespace App = Tessaly::Swishvale::App;
using App::RepositoryContainer;
using Data::AppStateDataRepository;
using Platform::DateTime;

namespace {

class AppStateDataTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Clock::SetManual(1'700'000'000'000); }

    // May be called again within a test: what was stored since the last call is then read in place
    // of the earlier data.
    AppStateDataRepository& Launch() {
        container.Init();
        container.Launch();
        return *container.Get<App::RepositorySlot::AppState>();
    }
    // Looks the data up at each call, so it stays right after another Launch, when a reference
    // taken earlier may no longer be the current one.
    Data::AppStateData& State() { return container.Get<App::RepositorySlot::AppState>()->DataCollection()->AppStateData; }

    Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    // The process-wide instance, not owned by the fixture, so a test has to call Launch before it
    // reads State.
    RepositoryContainer& container = RepositoryContainer::Instance();
};

TEST_F(AppStateDataTest, AFreshInstallHasNoRecordsAndTheSmallestDateTime) {
    AppStateDataRepository& repository = Launch();
    EXPECT_FALSE(State().QuitInfoData.has_value());
    EXPECT_FALSE(State().SkAdNetworkInfoData.has_value());
    EXPECT_EQ(State().SessionCount, 0);
    EXPECT_TRUE(State().LastOnlineTime.IsIdentical(DateTime::MinValue()));
    EXPECT_FALSE(repository.IsLTVTagValuable());
}

TEST_F(AppStateDataTest, OnlyTheExactWordValuableCounts) {
    struct Case {
        const char* stored;
        bool valuable;
    };
    // The stored values are raw JSON with their quotes, so the last one is a JSON null and not a
    // word. Another case or a trailing blank is enough to make the tag not valuable.
    const Case cases[] = {
        {R"("Valuable")", true},   {R"("valuable")", false},  {R"("VALUABLE")", false},
        {R"("Worthless")", false}, {R"("Valuable ")", false}, {R"("")", false},
        {"null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The three braces after the tag close the network record, the app state and the file's
        // root object, in that order.
        folders.Store(
            "Data/Common/AppState",
            std::string(
                R"({"Version":"1.0","AppStateData":{"SkAdNetworkInfoData":{"ConversionValue":3,"LTVTag":)") +
                c.stored + "}}}");
        EXPECT_EQ(Launch().IsLTVTagValuable(), c.valuable);
    }
}

TEST_F(AppStateDataTest, AnEmptyOrAbsentTagLoadsAsWorthless) {
    // Each fragment that holds a tag brings its own leading comma, as it is placed right after
    // ConversionValue.
    for (const char* tag : {R"(,"LTVTag":"")", R"(,"LTVTag":null)", ""}) {
        SCOPED_TRACE(tag);
        folders.Store(
            "Data/Common/AppState",
            std::string(R"({"Version":"1.0","AppStateData":{"SkAdNetworkInfoData":{"ConversionValue":3)") +
                tag + "}}}");
        Launch();
        ASSERT_TRUE(State().SkAdNetworkInfoData.has_value());
        // The default is filled in on loading, so a missing tag can no longer be told from a
        // stored "Worthless".
        EXPECT_EQ(State().SkAdNetworkInfoData->LTVTag, "Worthless");
        EXPECT_EQ(State().SkAdNetworkInfoData->ConversionValue, 3);
    }
    // A missing record stays missing.
    folders.Store("Data/Common/AppState", R"({"Version":"1.0","AppStateData":{"SkAdNetworkInfoData":null}})");
    Launch();
    EXPECT_FALSE(State().SkAdNetworkInfoData.has_value());
}

TEST_F(AppStateDataTest, SetLTVTagCreatesTheRecordAndSavesAtOnce) {
    AppStateDataRepository& repository = Launch();
    // No Save follows; the file is read below to show that SetLTVTag writes by itself.
    repository.SetLTVTag("Valuable");
    ASSERT_TRUE(State().SkAdNetworkInfoData.has_value());
    EXPECT_EQ(State().SkAdNetworkInfoData->ConversionValue, 0);
    const DateTime created = State().SkAdNetworkInfoData->LastUpdateTime;
    EXPECT_TRUE(created.IsIdentical(DateTime::FromUnixMs(1'700'000'000'000)));
    EXPECT_TRUE(repository.IsLTVTagValuable());
    EXPECT_NE(folders.ReadStored("Data/Common/AppState").find(R"("LTVTag":"Valuable")"), std::string::npos);

    // An existing record keeps its update time.
    Platform::Clock::Jump(3600);
    // An hour has passed on the clock, so an update time written anew would differ from `created`.
    repository.SetLTVTag("Worthless");
    EXPECT_TRUE(State().SkAdNetworkInfoData->LastUpdateTime.IsIdentical(created));
    EXPECT_FALSE(repository.IsLTVTagValuable());
}

TEST_F(AppStateDataTest, TheFileHoldsTheRecordsInTheDataFileFormat) {
    AppStateDataRepository& repository = Launch();
    State().QuitInfoData = Data::GameQuitInfoData{Common::MatchType::Blacktop, "3"};
    State().LastOnlineTime = DateTime::UtcNow();
    State().SessionCount = 2;
    repository.Save();
    // The full text is compared, so key order and number forms are part of the check. Keys come
    // out alphabetically, the match type as its number (Blacktop is 1), and 1'700'000'000'000 ms
    // as 22:13:20 UTC with seven decimals.
    EXPECT_EQ(
        folders.ReadStored("Data/Common/AppState"),
        R"({"AppStateData":{"LastOnlineTime":"2023-11-14T22:13:20.0000000Z","QuitInfoData":{"CourtId":"3","MatchType":1},)"
        R"("SessionCount":2,"SkAdNetworkInfoData":null},"FileName":"AppState","Path":"Data/Common/","Version":"1.0"})");

    // A match left by quitting is still there on the next launch, kind and all.
    Launch();
    ASSERT_TRUE(State().QuitInfoData.has_value());
    EXPECT_EQ(State().QuitInfoData->MatchType, Common::MatchType::Blacktop);
    EXPECT_EQ(State().QuitInfoData->CourtId, "3");
    // The kind is not a key of its own in the file; the Z at the end of the time brings it back as
    // UTC.
    EXPECT_EQ(State().LastOnlineTime.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(State().SessionCount, 2);
}

}  // namespace
