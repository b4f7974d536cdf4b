// Court look-ups by id and the court list a kept copy without courts takes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "lobby/application/data/CourtConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Nothing loads in the constructor, so a test can put its title data or stored file in place first
// and then call Launch.
class CourtConfigDataRepositoryTest : public ::testing::Test {
protected:
    // Looks the repository up in the container on each call and dereferences it, so it is meant
    // for use after Launch.
    CourtConfigDataRepository& Courts() { return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CourtConfig>(); }
    void Launch() {
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
    }

    Tessaly::Testing::ContainerTestFolders folders;
};

TEST_F(CourtConfigDataRepositoryTest, ALookUpFindsTheFirstCourtOfExactlyThatId) {
    Tessaly::Data::KTitleDataTable table;
    table.Set("MatchmakingConfig_v2", nlohmann::json::parse(R"({
        "MatchConfig": {"MatchDuration": 60},
        "CourtConfigList": [{"Id": "3", "TrajectoryLength": 2.0}, {"Id": "3", "TrajectoryLength": 9.0},
                            {"Id": "a", "AllowShowComingSoon": true}]})"));
    // The source is set before Launch because the repository takes its courts from title data
    // while it loads. The table stays alive for the rest of the test.
    Tessaly::Data::KTitleData::SetSource(&table);
    Launch();

    // An assertion rather than an expectation, since the next line dereferences the result.
    ASSERT_NE(Courts().GetCourtConfig("3"), nullptr);
    EXPECT_FLOAT_EQ(Courts().GetCourtConfig("3")->TrajectoryLength, 2.0f) << "the first in title-data order";
    EXPECT_EQ(Courts().GetCourtConfig("A"), nullptr) << "ids compare case by case";
    EXPECT_EQ(Courts().GetCourtConfig("1"), nullptr) << "the shipped list is not kept";
    EXPECT_EQ(Courts().GetCourtConfig(""), nullptr);
    // Court "a" is found but marked as coming soon, which alone makes it not playable.
    EXPECT_FALSE(Courts().GetCourtConfig("a")->IsPlayable());
}

TEST_F(CourtConfigDataRepositoryTest, AKeptCopyWithoutCourtsTakesTheShippedList) {
    folders.Store("Data/Config/ConfigCourt", R"({"Version": "1.0", "CourtConfigInfoDataList": []})");
    Launch();
    ASSERT_NE(Courts().GetCourtConfig("1"), nullptr);
    EXPECT_EQ(Courts().DataCollection()->CourtConfigInfoDataList.size(), 7u);
    // In the shipped list of seven, court "7" is not playable while court "1" is, so both answers
    // are covered.
    EXPECT_FALSE(Courts().GetCourtConfig("7")->IsPlayable());
    EXPECT_TRUE(Courts().GetCourtConfig("1")->IsPlayable());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
