#pragma once

#include <string>
#include <vector>

#include "backend/commands/PFCommandEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {
class PFC_GetAIPlayerProfile;
}  // namespace Tessaly::Swishvale::Infrastructure::Backend

namespace Tessaly::Swishvale::Application::Managers {

// The computer players of the timed events, `AI` of the app manager container. They are real
// backend accounts; their names, avatars and statistics come from "AI_GetPlayerProfile" and are
// kept in the "AI" player repository, where the event leaderboards read them. The manager keeps
// nothing itself besides the command. Main thread only.
class AIManager : public Core::Managers::KManager {
public:
    // Raised after a reply has been stored (an empty reply too); never after a failure.
    Core::KEventHandler<> OnGetAIPlayerProfileSucceededEvent;

    AIManager();
    ~AIManager() override;

    // Asks the backend for the profiles of these players; nothing without the command or ids.
    void GetAIPlayerProfile(const std::vector<std::string>& playFabIds);
    // The same for every computer player of the AI configuration ("AIPlayFabIdList").
    void GetAllAIPlayerProfiles();

protected:
    void OnBuild() override {}
    // Takes the command registered under "AI_GetPlayerProfile".
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    void RequestCommand_GetAIPlayerProfile(const std::vector<std::string>& playFabIds);
    void OnRequestSuccess_GetAIPlayerProfile(
        Core::KEventSender sender, const Infrastructure::Backend::OnCommandRequestSuccessEventArgs& e);
    void OnRequestFail_GetAIPlayerProfile(Core::KEventSender sender,
                                          const Infrastructure::Backend::OnCommandRequestFailEventArgs& e);

    // Owned by the command registry, which outlives every manager.
    Infrastructure::Backend::PFC_GetAIPlayerProfile* _command_GetAIPlayerProfile = nullptr;
};

}  // namespace Tessaly::Swishvale::Application::Managers
