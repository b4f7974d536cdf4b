/*
 * Feeds backend replies built in memory to BlacktopDataRepository::Merge and checks what the local
 * copy holds afterwards. The fixture configures courts "1" and "2" and hands the data a pointer to
 * that configuration; the helpers build court records and whole replies. Most checks read the
 * merged records directly, while the repeat-merge and saving tests compare the JSON written from
 * them. The last test needs no fixture: it compares two configuration files with each other and
 * looks up their picture names in the asset catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedData.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "platform/json/JsonCodec.h"

// The merge of the backend's Blacktop user data into the local copy.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::BlacktopCourtData;
using Data::BlacktopDataRepository;

// Rank is derived from the wins, so a check on it shows that more than the win count was taken
// over: four wins give rank 40.
BlacktopCourtData Court(const std::string& id, int wins, bool active = true) {
    BlacktopCourtData court;
    court.CourtId = id;
    court.WinCount = wins;
    court.IsActive = active;
    court.Rank = wins * 10;
    return court;
}

// The period is seven days from midnight UTC of the given day in March 2026. The online counts
// name court "1", which the fixture configures, and court "9", which it does not; configured court
// "2" is left out.
Data::BlacktopUserData Reply(std::vector<BlacktopCourtData> current, int startDay = 1) {
    Data::BlacktopUserData reply;
    reply.StartDate =
        *Platform::DateTime::FromParts(2026, 3, startDay, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
    reply.EndDate = reply.StartDate.AddDays(7);
    reply.CurrentBlacktopData.CourtDataList = std::move(current);
    reply.BlacktopCourtInfoDataList = {{"1", 5}, {"9", 7}};
    return reply;
}

class BlacktopRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"1", "2"}) {
            Data::BlacktopCourtConfigData court;
            court.Id = id;
            config.MatchmakingConfigData.CourtConfigDataList.push_back(court);
        }
        // A plain pointer to the fixture's own member: config is declared before data, so it is
        // destroyed after it and the pointer stays valid for data's whole life.
        data.ConfigData = &config;
    }
    // Reads through UserData, which SetUp does not fill, so a Merge has to come first.
    std::vector<std::string> CurrentIds() const {
        std::vector<std::string> ids;
        for (const BlacktopCourtData& court : data.UserData->CurrentBlacktopData.CourtDataList)
            ids.push_back(court.CourtId);
        return ids;
    }
    Data::BlacktopConfigData config;
    Data::BlacktopData data;
};

TEST_F(BlacktopRecordsTest, AReplyUpdatesItsCourtsKeepsTheOthersInOrderAndAppendsNewOnes) {
    BlacktopDataRepository::Merge(data, Reply({Court("A", 1), Court("B", 1)}));
    // The second reply omits A, which must keep its one win and its place at index 0, while B is
    // overwritten where it stands.
    BlacktopDataRepository::Merge(data, Reply({Court("B", 4, false)}));
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(data.UserData->CurrentBlacktopData.CourtDataList[0].WinCount, 1);
    // b refers into the stored list, so it is read before the next Merge, whose append of C may
    // move the elements.
    const BlacktopCourtData& b = data.UserData->CurrentBlacktopData.CourtDataList[1];
    EXPECT_EQ(b.WinCount, 4);
    EXPECT_FALSE(b.IsActive);
    EXPECT_EQ(b.Rank, 40);
    BlacktopDataRepository::Merge(data, Reply({Court("C", 2)}));
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(BlacktopRecordsTest, AnEmptyListKeepsTheEntriesButStillCopiesThePeriod) {
    BlacktopDataRepository::Merge(data, Reply({Court("A", 1)}));
    // Day 8 gives 8 to 15 March against the first reply's 1 to 8 March, so both dates must change
    // for the test to pass.
    const Data::BlacktopUserData later = Reply({}, 8);
    BlacktopDataRepository::Merge(data, later);
    EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(data.UserData->StartDate, later.StartDate);
    EXPECT_EQ(data.UserData->EndDate, later.EndDate);
}

TEST_F(BlacktopRecordsTest, EveryConfiguredCourtGetsTheFixedOnlineCountWhateverTheReplySays) {
    // The reply carries counts 5 and 7 for courts "1" and "9"; the result must list "1" and "2" in
    // configuration order, so "9" is dropped and "2" is filled in.
    BlacktopDataRepository::Merge(data, Reply({}));
    const auto& info = data.UserData->BlacktopCourtInfoDataList;
    ASSERT_EQ(info.size(), 2u);
    for (std::size_t n = 0; n < info.size(); ++n) {
        EXPECT_EQ(info[n].CourtId, config.MatchmakingConfigData.CourtConfigDataList[n].Id);
        EXPECT_EQ(info[n].OnlinePeopleCount, BlacktopDataRepository::ONLINE_PEOPLE_COUNT);
    }
}

TEST_F(BlacktopRecordsTest, MergingTheSameReplyTwiceEqualsOnce) {
    Data::BlacktopUserData reply = Reply({Court("A", 1), Court("B", 2)});
    // Court A also appears in the previous period with other values, so the repeat covers both
    // lists and would show entries doubled in either.
    reply.PreviousBlacktopData.CourtDataList = {Court("A", 3, false)};
    BlacktopDataRepository::Merge(data, reply);
    const Platform::Json once = Platform::JsonCodec::Write(data);
    BlacktopDataRepository::Merge(data, reply);
    EXPECT_EQ(Platform::JsonCodec::Write(data), once);
}

TEST_F(BlacktopRecordsTest, AFileWithoutTheRewardRecordReadsTheMinimumDateAndNoConfigIsSaved) {
    EXPECT_EQ(data.LastTournamentDate(), Platform::DateTime::MinValue());
    // SetUp has set the ConfigData pointer, so its absence from the JSON cannot come from a null
    // pointer.
    EXPECT_FALSE(Platform::JsonCodec::Write(data).contains("ConfigData"));
}

// The shipped configuration and the title data name the courts alike, each with its pictures in
// the catalogue.
TEST(BlacktopShippedDataTest, EveryCourtIsNamedAsItsPicturesInBothFiles) {
    const std::string catalog = Tessaly::Testing::ShippedText("assets/catalog.json");
    const Platform::Json title = Tessaly::Testing::ShippedJson("backend/TitleData/BlacktopConfig_v3.json");
    const Platform::Json shipped = Tessaly::Testing::ShippedJson("Data/Config/ConfigBlacktop.json");
    const Platform::Json& titleCourts = title["MatchmakingConfig"]["CourtEnvironmentConfigDataList"];
    const Platform::Json& shippedCourts =
        shipped["BlacktopConfigData"]["MatchmakingConfigData"]["CourtEnvironmentConfigDataList"];
    // The count is checked first: without it, two equally empty lists would compare equal and the
    // loop below would check nothing.
    ASSERT_EQ(titleCourts.size(), 3u);
    ASSERT_EQ(shippedCourts, titleCourts);
    for (const Platform::Json& court : titleCourts) {
        std::string name = court["Name"].get<std::string>();
        std::erase(name, ' ');
        // The quotes in the search text make the whole name match, so a longer name that merely
        // contains it does not count.
        for (const char* size : {"_Large", "_Small"})
            EXPECT_NE(catalog.find("\"Image_Blacktop_Court_" + name + size + "\""), std::string::npos)
                << name << size;
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
