/*
 * Checks two lookups that a new event window depends on: the configuration found for an event
 * type, and the opponents drawn from the configured AI ids. The first test loads title data with
 * the events in reverse order and inspects the concrete type of each result. The parameterised
 * test launches with a given number of ids and lets the events repository fill a bare record.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "events/application/data/EventsConfigDataRepository.h"

// The events' records: each event finds its configuration by type whatever the title data's
// order, and a new window draws its opponents from the AI configuration.
namespace Tessaly::Swishvale::Testing {
namespace {

using EventRecordsTest = EventsTest;

// Dereferences the container's slot directly, so the repositories have to be loaded before it is
// called.
const Data::EventsConfigDataRepository& Configs() {
    return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::EventsConfig>();
}

TEST_F(EventRecordsTest, GOATListedFirstStillGivesEachEventItsOwnConfiguration) {
    EventConfigJson config;
    // GOAT stands first here, so a lookup that went by list position would return the other
    // event's record.
    title.Set("EventsConfig_v3", {{"EventsConfigList", {config.GOAT(), config.KingsCup()}}});
    title.Set("AIConfig", {{"AIPlayFabIdList", Platform::Json::array()}});
    LoadRepositories();
    // dynamic_cast gives null both when nothing was found and when the record has the other
    // event's type, so one check covers both failures.
    EXPECT_NE(dynamic_cast<const Data::KingsCupEventConfigData*>(
                  Configs().GetEventConfigData(Data::EventType::KingsCup)),
              nullptr);
    EXPECT_NE(
        dynamic_cast<const Data::GOATEventConfigData*>(Configs().GetEventConfigData(Data::EventType::GOAT)),
        nullptr);
}

// Configured is the number of AI ids on offer, Drawn the number the record must end up with.
struct DrawCase {
    int Configured;
    std::size_t Drawn;
};
class OpponentDrawTest : public EventsTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(OpponentDrawTest, ANewWindowDrawsPlayerCountLessOneDistinctIdsOrAllOfThemInOrder) {
    Launch({}, nullptr, GetParam().Configured);
    Data::KingsCupEventUserData record;
    record.Type = Data::EventType::KingsCup;
    Events().SetSelectedKingsCupAIPlayFabIds(record);
    ASSERT_EQ(record.AIPlayFabIdList.size(), GetParam().Drawn);
    const std::set<std::string> distinct(record.AIPlayFabIdList.begin(), record.AIPlayFabIdList.end());
    // A set drops repeats, so equal sizes prove that no id was drawn twice.
    EXPECT_EQ(distinct.size(), GetParam().Drawn);
    // Order is checked just when the ids did not exceed the places: with 10 configured the list
    // must read "ai0" to "ai9", while with 30 any 19 distinct ids pass.
    if (static_cast<std::size_t>(GetParam().Configured) <= GetParam().Drawn) {
        for (std::size_t n = 0; n < record.AIPlayFabIdList.size(); ++n)
            EXPECT_EQ(record.AIPlayFabIdList[n], "ai" + std::to_string(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, OpponentDrawTest, ::testing::Values(DrawCase{30, 19}, DrawCase{10, 10}));

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
