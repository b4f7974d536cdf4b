#pragma once

#include <string>
#include <vector>

#include "backend/commands/PFC_GetAIPlayerProfile.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Application::Managers {

// The computer players of the timed events, `AI` of the app manager container. They are real
// backend accounts; their names, avatars and statistics come from "AI_GetPlayerProfile" and are
// kept in the "AI" player repository, where the event leaderboards read them. The manager keeps
// nothing itself. Main thread only.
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
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void RequestCommand_GetAIPlayerProfile(const std::vector<std::string>& playFabIds);
    void OnRequestSuccess_GetAIPlayerProfile(
        const Infrastructure::Backend::PFC_GetAIPlayerProfile::Reply& reply);
    void OnRequestFail_GetAIPlayerProfile(const Platform::BackendError& error);
};

}  // namespace Tessaly::Swishvale::Application::Managers
