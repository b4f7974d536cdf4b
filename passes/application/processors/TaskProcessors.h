#pragma once

#include "common/IncreaseTaskProgressData.h"
#include "passes/application/data/TasksDataRepository.h"
#include "passes/application/processors/TaskProcessor.h"

// The eleven task processors: the default one for every sub type without a filter, and one per
// filtered sub type that compares its report's filter with the mission's configuration.
namespace Tessaly::Swishvale::Application::Processors {

// The hooks every processor shares, and its report record TReport.
template <typename TReport>
class TaskProcessorOf : public TaskProcessor {
public:
    // The report as this processor's record, else logged and lost.
    void IncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) override {
        if (const auto* own = dynamic_cast<const TReport*>(&report))
            IncreaseTaskProgress(*own);
        else
            RefuseReport(report);
    }
    void IncreaseTaskProgress(const TReport& report) { OnIncreaseTaskProgress(report); }

protected:
    using TaskProcessor::TaskProcessor;

    void OnBuild() override { ClearTasks(); }
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnSetTask(const Data::TaskData& task) override { HoldTask(task); }
    void OnEnd() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

    virtual void OnIncreaseTaskProgress(const TReport& report) = 0;
};

// Every sub type without a filter: a held mission advances when its sub type is the report's.
class DefaultTaskProcessor final : public TaskProcessorOf<Data::IncreaseTaskProgressData> {
public:
    explicit DefaultTaskProcessor(ITaskSource& source) : TaskProcessorOf("DefaultTaskProcessor", source) {}

protected:
    bool Holds(Data::TaskSubType subType) const override { return !Data::IsFilteredTaskSubType(subType); }
    void OnIncreaseTaskProgress(const Data::IncreaseTaskProgressData& report) override;
};

// One filtered sub type: a held mission advances when Matches holds between the report and the
// mission's configuration record. A mission whose configuration is not that record never moves.
template <typename TReport, typename TConfig, Data::TaskSubType Kind>
class FilteredTaskProcessor : public TaskProcessorOf<TReport> {
protected:
    using TaskProcessorOf<TReport>::TaskProcessorOf;

    bool Holds(Data::TaskSubType subType) const override { return subType == Kind; }
    virtual bool Matches(const TReport& report, const TConfig& config) const = 0;

    void OnIncreaseTaskProgress(const TReport& report) override {
        this->ForEachInProgress([&](Data::TaskData& task) {
            const auto* config = dynamic_cast<const TConfig*>(task.Config);
            if (config != nullptr && Matches(report, *config)) task.IncreaseProgress(report.Value);
        });
    }
};

// String filters compare exactly (case-sensitive); enumerations and numbers by value.
#define SWISHVALE_TASK_PROCESSOR(ClassName, Report, Config, Kind, Rule)                                      \
    class ClassName final                                                                                    \
        : public FilteredTaskProcessor<Data::Report, Data::Config, Data::TaskSubType::Kind> {                \
    public:                                                                                                  \
        explicit ClassName(ITaskSource& source) : FilteredTaskProcessor(#ClassName, source) {}               \
                                                                                                             \
    protected:                                                                                               \
        bool Matches(const Data::Report& report, const Data::Config& config) const override { return Rule; } \
    };

SWISHVALE_TASK_PROCESSOR(UseSpecificPowerUpCardTaskProcessor, IncreaseSpecificUsePowerUpCardTaskProgressData,
                         UseSpecificPowerupCardTaskConfigData, UseSpecificPowerUpCard,
                         report.CardId == config.PowerUpCardId)
SWISHVALE_TASK_PROCESSOR(WinMatchOnCourtTaskProcessor, IncreaseWinMatchOnCourtTaskProgressData,
                         WinMatchOnCourtTaskConfigData, WinMatchOnCourt, report.CourtId == config.CourtId)
// A win by at least the configured difference counts.
SWISHVALE_TASK_PROCESSOR(WinMatchWithScoreDifferenceTaskProcessor,
                         IncreaseWinMatchWithScoreDifferenceTaskProgressData,
                         WinMatchWithScoreDifferenceTaskConfigData, WinMatchWithScoreDifference,
                         report.ScoreDifference >= config.ScoreDifference)
SWISHVALE_TASK_PROCESSOR(MakeSpecificShotTaskProcessor, IncreaseMakeSpecificShotTaskProgressData,
                         MakeSpecificShotTaskConfigData, MakeSpecificShot, report.ShotType == config.ShotType)
SWISHVALE_TASK_PROCESSOR(EarnStatsTaskProcessor, IncreaseEarnStatsTaskProgressData, EarnStatsTaskConfigData,
                         EarnStats, report.LeaderboardType == config.LeaderboardType)
SWISHVALE_TASK_PROCESSOR(PlayFeatureTaskProcessor, IncreasePlayFeatureTaskProgressData,
                         PlayFeatureTaskConfigData, PlayFeature, report.FeatureName == config.FeatureName)
SWISHVALE_TASK_PROCESSOR(StorePurchaseTaskProcessor, IncreaseStorePurchaseTaskProgressData,
                         StorePurchaseTaskConfigData, StorePurchase,
                         report.ProductItemType == config.ProductItemType)
SWISHVALE_TASK_PROCESSOR(GetSpecificFreeTVRewardTaskProcessor,
                         IncreaseGetSpecificFreeTVRewardTaskProgressData,
                         GetSpecificFreeTVRewardTaskConfigData, GetSpecificFreeTVReward,
                         report.RewardType == config.FreeTVRewardType)
SWISHVALE_TASK_PROCESSOR(OpenSpecificTimedBoxWithGemTaskProcessor,
                         IncreaseOpenSpecificTimedBoxWithGemTaskProgressData,
                         OpenSpecificTimedBoxWithGemTaskConfigData, OpenSpecificTimedBoxWithGem,
                         report.BoxId == config.BoxId)
SWISHVALE_TASK_PROCESSOR(OpenSpecificStoreBoxWithGemTaskProcessor,
                         IncreaseOpenSpecificStoreBoxWithGemTaskProgressData,
                         OpenSpecificStoreBoxWithGemTaskConfigData, OpenSpecificStoreBoxWithGem,
                         report.BoxId == config.BoxId)

#undef SWISHVALE_TASK_PROCESSOR

}  // namespace Tessaly::Swishvale::Application::Processors
