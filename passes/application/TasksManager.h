#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ITaskReports.h"
#include "backend/commands/PFCommandParameters.h"
#include "boxes/application/calculators/BoxRewardContent.h"
#include "common/CardConfigData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ClaimGrant.h"
#include "passes/application/TasksManagerEventArgs.h"
#include "passes/application/modules/TaskModule.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
struct IIncreaseTaskProgressData;
struct IRewardConfig;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// The one entry through which the game advances tasks and pays them out; `Tasks` of the app
// manager container. Every feature hands its progress reports to IncreaseTaskProgress (those
// below the passes as ITaskReports); the missions popup claims rewards, which go out as one
// currency grant of the reward manager.
// The manager acts only on the outcome of its own grant (by ticket) and holds one claim at a
// time: a second claim while one waits is refused at once. Main thread only.
class TasksManager : public Core::Managers::KManager, public ITaskReports {
public:
    Core::KEventHandler<TaskRewardClaimSucceededEventArgs> OnTaskRewardClaimSucceededEvent;
    Core::KEventHandler<TaskRewardClaimFailedEventArgs> OnTaskRewardClaimFailedEvent;
    Core::KEventHandler<TaskBigRewardClaimSucceededEventArgs> OnTaskBigRewardClaimSucceededEvent;
    Core::KEventHandler<TaskBigRewardClaimFailedEventArgs> OnTaskBigRewardClaimFailedEvent;
    Core::KEventHandler<> OnTaskProgressIncreasedEvent;
    Core::KEventHandler<> OnTasksStartedEvent;

    TasksManager();
    ~TasksManager() override;

    // Hands the report to every module; raises OnTaskProgressIncreasedEvent, also when nothing moved.
    void IncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) override;
    void ClaimTaskRewards(const Data::TaskClaimRewardData& claim);
    void ClaimBigReward(Data::TaskType taskType);

    // The family's live list; an empty list of its own when the family has no module.
    std::vector<Data::TaskData>& GetActiveTasksList(Data::TaskType taskType);
    const Data::IRewardConfig* GetActiveBigRewardData(Data::TaskType taskType);
    Data::TaskState GetActiveBigRewardState(Data::TaskType taskType);
    void SetActiveBigRewardState(Data::TaskType taskType, Data::TaskState state);
    int GetDayCountFromFirstInitialization(Data::TaskType taskType);
    int GetRewardMultiplier(Data::TaskType taskType);
    int GetRewardDayMinClamp(Data::TaskType taskType);
    int GetRewardDayClamp(Data::TaskType taskType);

    Modules::TaskModule* GetModule(Data::TaskType taskType) const;
    // Whether a claim waits for its grant.
    bool IsClaimInProgress() const { return _claimTaskRewardDataInProgress || _claimBigRewardDataInProgress; }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    // Appends the lines and cards of one reward entry; `dayScaled` for a task's own gold.
    void AddReward(const Data::IRewardConfig& reward, Modules::TaskModule& module, bool dayScaled,
                   std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData>& lines,
                   std::vector<Data::CardData>& cards);
    // Sends the lines (those of at least 1); without any the claim goes on as after a success.
    void OnModuleTasksStarted(Core::KEventSender sender, const Core::KEventArgs& e);
    void GrantSucceeded();
    void GrantFailed();
    void GiveCachedRewards();
    void GiveCachedCardRewards();
    void GiveCachedBoxRewards();
    void DropCachedBoxRewards();

    std::map<Data::TaskType, std::unique_ptr<Modules::TaskModule>> _modulesDict;
    std::vector<std::string> _cachedRewardBoxIdList;
    std::vector<Data::BoxRewardContent> _cachedRewardBoxContentList;
    std::vector<Data::CardData> _cachedRewardedCardList;
    std::optional<Data::TaskClaimRewardData> _cachedTaskClaimRewardData;
    bool _claimTaskRewardDataInProgress = false;
    bool _claimBigRewardDataInProgress = false;
    // The claim's coins and gems; its outcome ends the claim.
    ClaimGrant _grant{"TasksManager", [this] { GrantSucceeded(); }, [this] { GrantFailed(); }};
    std::vector<Data::TaskData> _noTasks;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
