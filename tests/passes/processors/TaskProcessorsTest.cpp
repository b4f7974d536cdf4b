/*
 * Drives the task processors directly, with a plain vector standing in for the module that owns
 * the active missions. A test builds configurations and reports, starts missions in the list,
 * hands them to a built processor and then reads the progress back from the list. The processor
 * holds mission ids and looks each mission up through the source, so progress lives in the list
 * alone. The tests cover matching by filter, refusal of the wrong kind, repeated and finished
 * missions, changes of the list, and the factory's choice of processor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/IncreaseTaskProgressData.h"
#include "passes/application/processors/TaskProcessorFactory.h"
#include "passes/application/processors/TaskProcessors.h"
#include "platform/core/Log.h"

// The task processors: which held missions a report moves, by sub type and filter.
namespace Tessaly::Swishvale::Application::Processors {
namespace {

using namespace Data;

// The module's live list of active missions, found by id.
class ActiveTasks : public ITaskSource {
public:
    // The pointer leads into the vector, so it holds only until the list next grows or shrinks. An
    // id that is not in the list gives null, which the processor has to accept.
    TaskData* FindActiveTask(std::string_view id) override {
        for (TaskData& task : list)
            if (task.Id == id) return &task;
        return nullptr;
    }
    // A new InProgress mission of `config`.
    TaskData& Start(const std::string& id, const TaskConfigData& config) {
        TaskData task;
        task.Id = id;
        task.SetConfig(&config);
        list.push_back(task);
        // The reference is good until the next Start, which may reallocate the vector. Callers use
        // it within the same statement and later go through At.
        return list.back();
    }
    // There is no null check: the id must be in the list.
    TaskData& At(const std::string& id) { return *FindActiveTask(id); }

    std::vector<TaskData> list;
};

// Builds the concrete configuration but returns it as the base type, the form in which missions
// and processors take it. `fill` sets the filter fields that only TConfig has. TConfig must be
// named at the call, because it cannot be deduced from a lambda.
template <typename TConfig>
std::unique_ptr<TaskConfigData> Config(TaskSubType subType, int required,
                                       std::function<void(TConfig&)> fill = {}) {
    auto config = std::make_unique<TConfig>();
    config->TaskSubType = subType;
    config->RequiredValue = required;
    // Plain configurations pass no `fill`, and calling an empty std::function would throw.
    if (fill) fill(*config);
    return config;
}

// The counterpart of Config for reports. Nothing ties TReport to the sub type, so each call has to
// name a pair that belongs together.
template <typename TReport>
std::unique_ptr<IIncreaseTaskProgressData> Report(TaskSubType subType, int value,
                                                  std::function<void(TReport&)> fill = {}) {
    auto report = std::make_unique<TReport>();
    report->TaskSubType = subType;
    report->Value = value;
    if (fill) fill(*report);
    return report;
}

std::unique_ptr<TaskProcessor> ProcessorFor(TaskSubType subType, ITaskSource& source) {
    // The sub type is tested first because the specific factory returns null for a plain one such
    // as PlayMatch.
    return IsFilteredTaskSubType(subType) ? CreateSpecificTaskProcessor(subType, source)
                                          : CreateDefaultTaskProcessor(source);
}

// Every case sends one report to one fresh mission, so the expected value is the whole progress
// after a single step from 0.
TEST(TaskProcessorsTest, AHeldMissionAdvancesOnlyWhenTheReportMatchesItsFilter) {
    using T = TaskSubType;
    // The unique_ptr members make a Case movable but not copyable. That is why the cases are
    // pushed one by one: an initializer list would have to copy them.
    struct Case {
        const char* what;
        std::unique_ptr<TaskConfigData> config;
        std::unique_ptr<IIncreaseTaskProgressData> report;
        int advancedTo;  // 0: not moved
    };
    // The configured difference is a minimum, not an exact match. With 10 configured, wins by 10
    // and 15 both move the mission to 1, and a win by 9 leaves it at 0.
    auto difference = [](int configured, int won) {
        return Case{"score difference",
                    Config<WinMatchWithScoreDifferenceTaskConfigData>(
                        T::WinMatchWithScoreDifference, 5, [=](auto& c) { c.ScoreDifference = configured; }),
                    Report<IncreaseWinMatchWithScoreDifferenceTaskProgressData>(
                        T::WinMatchWithScoreDifference, 1, [=](auto& r) { r.ScoreDifference = won; }),
                    won >= configured ? 1 : 0};
    };
    // The report carries 2, so a match must show 2: a processor that merely counted reports would
    // show 1. Unlike the score difference, the shot type has to be equal, and both other types
    // leave the mission at 0.
    auto shot = [](Common::BallPoint reported) {
        return Case{"three-point shots",
                    Config<MakeSpecificShotTaskConfigData>(
                        T::MakeSpecificShot, 5, [](auto& c) { c.ShotType = Common::BallPoint::ThreePts; }),
                    Report<IncreaseMakeSpecificShotTaskProgressData>(T::MakeSpecificShot, 2,
                                                                     [=](auto& r) { r.ShotType = reported; }),
                    reported == Common::BallPoint::ThreePts ? 2 : 0};
    };
    // Court ids are compared as text. "02" and "2 " would both pass for court 2 if the ids were
    // read as numbers, yet neither moves the mission.
    auto court = [](const char* reported, int to) {
        return Case{
            "court",
            Config<WinMatchOnCourtTaskConfigData>(T::WinMatchOnCourt, 3, [](auto& c) { c.CourtId = "2"; }),
            Report<IncreaseWinMatchOnCourtTaskProgressData>(T::WinMatchOnCourt, 1,
                                                            [=](auto& r) { r.CourtId = reported; }),
            to};
    };
    // Box ids are case sensitive: "storerarebox" does not count for "StoreRareBox".
    auto storeBox = [](const char* reported, int to) {
        return Case{"store box",
                    Config<OpenSpecificStoreBoxWithGemTaskConfigData>(
                        T::OpenSpecificStoreBoxWithGem, 3, [](auto& c) { c.BoxId = "StoreRareBox"; }),
                    Report<IncreaseOpenSpecificStoreBoxWithGemTaskProgressData>(
                        T::OpenSpecificStoreBoxWithGem, 1, [=](auto& r) { r.BoxId = reported; }),
                    to};
    };
    std::vector<Case> cases;
    // The boundary itself, a value above it and the nearest value below it.
    cases.push_back(difference(10, 10));
    cases.push_back(difference(10, 15));
    cases.push_back(difference(10, 9));
    cases.push_back(shot(Common::BallPoint::ThreePts));
    cases.push_back(shot(Common::BallPoint::OnePt));
    cases.push_back(shot(Common::BallPoint::TwoPts));
    cases.push_back(court("2", 1));
    cases.push_back(court("02", 0));
    cases.push_back(court("2 ", 0));
    cases.push_back(storeBox("StoreRareBox", 1));
    cases.push_back(storeBox("storerarebox", 0));
    cases.push_back({"store purchase",
                     Config<StorePurchaseTaskConfigData>(T::StorePurchase, 2,
                                                         [](auto& c) { c.ProductItemType = "Gold"; }),
                     Report<IncreaseStorePurchaseTaskProgressData>(
                         T::StorePurchase, 1, [](auto& r) { r.ProductItemType = "Gold"; }),
                     1});
    // The sub types agree here, so only the item type can hold the report back.
    cases.push_back({"store purchase, other item",
                     Config<StorePurchaseTaskConfigData>(T::StorePurchase, 2,
                                                         [](auto& c) { c.ProductItemType = "Gold"; }),
                     Report<IncreaseStorePurchaseTaskProgressData>(
                         T::StorePurchase, 1, [](auto& r) { r.ProductItemType = "Gem"; }),
                     0});
    cases.push_back({"timed box",
                     Config<OpenSpecificTimedBoxWithGemTaskConfigData>(T::OpenSpecificTimedBoxWithGem, 2,
                                                                       [](auto& c) { c.BoxId = "RareBox"; }),
                     Report<IncreaseOpenSpecificTimedBoxWithGemTaskProgressData>(
                         T::OpenSpecificTimedBoxWithGem, 1, [](auto& r) { r.BoxId = "RareBox"; }),
                     1});
    // The filter has a different name on each side: PowerUpCardId in the configuration, CardId in
    // the report.
    cases.push_back(
        {"specific card",
         Config<UseSpecificPowerupCardTaskConfigData>(
             T::UseSpecificPowerUpCard, 3, [](auto& c) { c.PowerUpCardId = Common::CardId::SlowMo; }),
         Report<IncreaseSpecificUsePowerUpCardTaskProgressData>(
             T::UseSpecificPowerUpCard, 1, [](auto& r) { r.CardId = Common::CardId::SlowMo; }),
         1});
    cases.push_back(
        {"specific card, another card",
         Config<UseSpecificPowerupCardTaskConfigData>(
             T::UseSpecificPowerUpCard, 3, [](auto& c) { c.PowerUpCardId = Common::CardId::SlowMo; }),
         Report<IncreaseSpecificUsePowerUpCardTaskProgressData>(
             T::UseSpecificPowerUpCard, 1, [](auto& r) { r.CardId = Common::CardId::Magnet; }),
         0});
    // The full 12 is added towards the 50, not 1 for each report.
    cases.push_back(
        {"stats",
         Config<EarnStatsTaskConfigData>(T::EarnStats, 50,
                                         [](auto& c) { c.LeaderboardType = Common::LeaderboardType::Ring; }),
         Report<IncreaseEarnStatsTaskProgressData>(
             T::EarnStats, 12, [](auto& r) { r.LeaderboardType = Common::LeaderboardType::Ring; }),
         12});
    cases.push_back(
        {"stats, another board",
         Config<EarnStatsTaskConfigData>(T::EarnStats, 50,
                                         [](auto& c) { c.LeaderboardType = Common::LeaderboardType::Ring; }),
         Report<IncreaseEarnStatsTaskProgressData>(
             T::EarnStats, 12, [](auto& r) { r.LeaderboardType = Common::LeaderboardType::Crown; }),
         0});
    // A Tournament report leaves a DezaZevor mission at 0 although both are of the PlayFeature sub
    // type.
    cases.push_back({"feature",
                     Config<PlayFeatureTaskConfigData>(
                         T::PlayFeature, 3, [](auto& c) { c.FeatureName = FeatureName::DezaZevor; }),
                     Report<IncreasePlayFeatureTaskProgressData>(
                         T::PlayFeature, 1, [](auto& r) { r.FeatureName = FeatureName::Tournament; }),
                     0});
    // Here too the names differ: FreeTVRewardType in the configuration is matched with RewardType
    // in the report.
    cases.push_back(
        {"free tv",
         Config<GetSpecificFreeTVRewardTaskConfigData>(
             T::GetSpecificFreeTVReward, 100, [](auto& c) { c.FreeTVRewardType = FreeTVRewardType::Gem; }),
         Report<IncreaseGetSpecificFreeTVRewardTaskProgressData>(
             T::GetSpecificFreeTVReward, 20, [](auto& r) { r.RewardType = FreeTVRewardType::Gem; }),
         20});
    // Plain missions have no filter beyond the sub type, so these cases go through the default
    // processor.
    cases.push_back({"plain, same sub type", Config<TaskConfigData>(T::ScorePoint, 50),
                     Report<IncreaseTaskProgressData>(T::ScorePoint, 31), 31});
    cases.push_back({"plain, another sub type", Config<TaskConfigData>(T::ScorePoint, 50),
                     Report<IncreaseTaskProgressData>(T::PlayMatch, 1), 0});
    // Progress stops at the required value: 0 + 7 against 2 gives 2.
    cases.push_back({"plain, past the required value", Config<TaskConfigData>(T::OpenBox, 2),
                     Report<IncreaseTaskProgressData>(T::OpenBox, 7), 2});

    for (const Case& c : cases) {
        // A new list and a new processor for each case, so no progress or held id carries over.
        ActiveTasks tasks;
        tasks.Start("m", *c.config);
        std::unique_ptr<TaskProcessor> processor = ProcessorFor(c.config->TaskSubType, tasks);
        ASSERT_NE(processor, nullptr) << c.what;
        processor->Build();
        // The other tests leave Begin out and still see progress, so it is the hand-over by
        // SetTask that a report depends on.
        processor->Begin();
        processor->SetTask(tasks.At("m"));
        processor->IncreaseTaskProgress(*c.report);
        EXPECT_EQ(tasks.At("m").CurrentValue, c.advancedTo) << c.what;
    }
}

TEST(TaskProcessorsTest, APlainCardReportNeverMovesASpecificCardMission) {
    // The capture has to exist before the first SetTask, since the refusals logged there are
    // counted below.
    Platform::LogCapture log;
    ActiveTasks tasks;
    tasks.list.reserve(4);
    const auto use = Config<TaskConfigData>(TaskSubType::UsePowerUpCard, 5);
    const auto slowmo = Config<UseSpecificPowerupCardTaskConfigData>(
        TaskSubType::UseSpecificPowerUpCard, 5, [](auto& c) { c.PowerUpCardId = Common::CardId::SlowMo; });
    tasks.Start("use", *use);
    tasks.Start("slowmo", *slowmo);
    DefaultTaskProcessor defaults(tasks);
    UseSpecificPowerUpCardTaskProcessor specific(tasks);
    // The casts give the braced list one element type; without them the two pointer types differ
    // and the loop would not compile.
    for (TaskProcessor* processor :
         {static_cast<TaskProcessor*>(&defaults), static_cast<TaskProcessor*>(&specific)}) {
        processor->Build();
        // Both missions are offered to both processors. Of the four calls two are kept and two
        // refused, which accounts for the two log lines expected below.
        for (const TaskData& task : tasks.list) processor->SetTask(task);
    }
    // Each holds only its own kind: the other is refused with a line.
    EXPECT_EQ(defaults.ActiveTaskList(), (std::vector<std::string>{"use"}));
    EXPECT_EQ(specific.ActiveTaskList(), (std::vector<std::string>{"slowmo"}));
    EXPECT_EQ(log.Count("OnSetTask: "), 2);

    IncreaseTaskProgressData plain;
    plain.TaskSubType = TaskSubType::UsePowerUpCard;
    plain.Value = 1;
    defaults.IncreaseTaskProgress(plain);
    // A plain record handed to the specific processor is not its record: lost, with a line.
    specific.IncreaseTaskProgress(static_cast<const IIncreaseTaskProgressData&>(plain));
    EXPECT_EQ(tasks.At("use").CurrentValue, 1);
    EXPECT_EQ(tasks.At("slowmo").CurrentValue, 0);
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Error,
        "[UseSpecificPowerUpCardTaskProcessor] - IncreaseTaskProgress: the UsePowerUpCard report"));

    IncreaseSpecificUsePowerUpCardTaskProgressData card;
    card.TaskSubType = TaskSubType::UseSpecificPowerUpCard;
    card.Value = 1;
    card.CardId = Common::CardId::SlowMo;
    specific.IncreaseTaskProgress(card);
    // The default processor gets the card report as well, but holds no mission of that sub type.
    // "use" therefore stays at the 1 it earned from the plain report.
    defaults.IncreaseTaskProgress(static_cast<const IIncreaseTaskProgressData&>(card));
    EXPECT_EQ(tasks.At("use").CurrentValue, 1);
    EXPECT_EQ(tasks.At("slowmo").CurrentValue, 1);
}

// Holding and moving are separate: a finished mission is still accepted and listed, but its state
// keeps reports from changing it.
TEST(TaskProcessorsTest, AMissionIsHeldOnceAndOnlyWhileInProgressDoesItMove) {
    ActiveTasks tasks;
    const auto play = Config<TaskConfigData>(TaskSubType::PlayMatch, 3);
    tasks.Start("a", *play);
    tasks.Start("b", *play);
    // Its value of 1 is below the required 3, so a processor that looked at the value alone would
    // move it. Only the Claimable state holds it back.
    tasks.Start("done", *play).State = TaskState::Claimable;
    tasks.At("done").CurrentValue = 1;  // a newer configuration raised the required value
    tasks.Start("paid", *play).State = TaskState::Claimed;
    DefaultTaskProcessor processor(tasks);
    processor.Build();
    // Six calls leave four ids, in the order they were first handed in; the repeats of "a" and "b"
    // add nothing. Were "a" held twice, each report would count double.
    for (const char* id : {"a", "a", "b", "done", "paid", "b"}) processor.SetTask(tasks.At(id));
    EXPECT_EQ(processor.ActiveTaskList(), (std::vector<std::string>{"a", "b", "done", "paid"}));

    IncreaseTaskProgressData report;
    report.TaskSubType = TaskSubType::PlayMatch;
    report.Value = 2;
    processor.IncreaseTaskProgress(report);
    // The first report takes "a" from 0 to 2. The second would make 4, is capped at 3, and turns
    // the mission Claimable.
    processor.IncreaseTaskProgress(report);
    // Both of one kind move by the full value, each capped at its own required value.
    EXPECT_EQ(tasks.At("a").CurrentValue, 3);
    EXPECT_EQ(tasks.At("b").CurrentValue, 3);
    EXPECT_EQ(tasks.At("a").State, TaskState::Claimable);
    EXPECT_EQ(tasks.At("done").CurrentValue, 1);
    EXPECT_EQ(tasks.At("paid").CurrentValue, 0);
}

// The module's list moves its elements as it grows and shrinks; the processor follows by id.
TEST(TaskProcessorsTest, HeldMissionsAreFoundByIdAcrossChangesOfTheLiveList) {
    ActiveTasks tasks;
    const auto play = Config<TaskConfigData>(TaskSubType::PlayMatch, 100);
    tasks.Start("daily", *play);
    DefaultTaskProcessor processor(tasks);
    processor.Build();
    processor.SetTask(tasks.At("daily"));
    // The vector grows from 1 to 51 missions, so a pointer kept since SetTask would now lead to
    // freed memory.
    for (int n = 0; n < 50; ++n) tasks.Start("other" + std::to_string(n), *play);  // reallocates

    IncreaseTaskProgressData report;
    report.TaskSubType = TaskSubType::PlayMatch;
    report.Value = 1;
    processor.IncreaseTaskProgress(report);
    EXPECT_EQ(tasks.At("daily").CurrentValue, 1);
    EXPECT_EQ(tasks.At("other0").CurrentValue, 0) << "not handed to the processor";

    // The day ends: the mission leaves the list and the processor; the next day's one of the same
    // id is handed in and advances.
    std::erase_if(tasks.list, [](const TaskData& task) { return task.Id == "daily"; });
    processor.IncreaseTaskProgress(report);  // a held id no longer active is passed over
    // Removing a mission from the list does not remove its id from the processor. It has to be
    // dropped as well, or the next mission of the same id would be taken for a repeat.
    processor.DropTask("daily");
    EXPECT_TRUE(processor.ActiveTaskList().empty());
    processor.SetTask(tasks.Start("daily", *play));
    processor.IncreaseTaskProgress(report);
    // Exactly 1: the new mission starts from 0 and inherits neither the old progress nor the
    // report passed over in between.
    EXPECT_EQ(tasks.At("daily").CurrentValue, 1);
}

TEST(TaskProcessorsTest, TheFactoryMakesOneProcessorPerFilteredSubTypeAndNoneForPlainOnes) {
    ActiveTasks tasks;
    // The loop runs over the table of filtered sub types, so one added there without a processor
    // fails here with its name.
    for (TaskSubType subType : SPECIFIC_TASK_SUB_TYPES) {
        std::unique_ptr<TaskProcessor> processor = CreateSpecificTaskProcessor(subType, tasks);
        ASSERT_NE(processor, nullptr) << Platform::EnumName(subType);
        // A processor's name follows from its enum name: UseSpecificPowerUpCard gives
        // "UseSpecificPowerUpCardTaskProcessor", the name that also appears in its log lines.
        EXPECT_EQ(std::string(processor->Name()), std::string(Platform::EnumName(subType)) + "TaskProcessor");
    }
    // Null is the normal answer for a plain sub type, and the default processor is the one to use
    // then.
    EXPECT_EQ(CreateSpecificTaskProcessor(TaskSubType::PlayMatch, tasks), nullptr);
    EXPECT_EQ(std::string(CreateDefaultTaskProcessor(tasks)->Name()), "DefaultTaskProcessor");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Processors
