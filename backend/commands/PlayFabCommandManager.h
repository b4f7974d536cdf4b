#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "backend/commands/IPFCommandRequest.h"
#include "backend/commands/PFCommandTable.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The registry of the cloud-function commands: one command object per row of the command
// table (PFCommandTable.h), made once and shared by every feature for the whole run. A
// feature never makes or keeps a command: it takes it by class at the moment of the send and
// hears the outcome of its own call.
//
//     if (auto* command = PlayFabCommandManager::Instance().Get<PFC_StartUnlockProcess>())
//         command->SendWithoutTimer(request, this, [this](const auto& reply) { ... });
//
// Commands live as long as their registry; the game's registry (Instance) lives for the run.
// Main thread only.
class PlayFabCommandManager {
public:
    // The game's one registry.
    static PlayFabCommandManager& Instance();

    // A registry without commands until Begin. The game uses Instance; tests make their own.
    PlayFabCommandManager();
    ~PlayFabCommandManager();
    PlayFabCommandManager(const PlayFabCommandManager&) = delete;
    PlayFabCommandManager& operator=(const PlayFabCommandManager&) = delete;

    // Makes the commands and their list. Once only: a later Begin (the backend service is
    // built again after a restart) keeps the commands, so nobody holding one is left with a
    // dangling command.
    void Begin();
    void End();

    // The command of that class; nullptr before Begin.
    template <typename TCommand>
    TCommand* Get() const {
        return static_cast<TCommand*>(
            _commands[static_cast<std::size_t>(PFCommandRowOf<TCommand>::ROW)].get());
    }

    // The command whose function name is exactly this (case counts, the version suffix
    // too); nullptr for any other name. (The debug panel's way to a command.)
    IPFCommandRequest* GetCommand(std::string_view functionName) const;

    // OLD FORMS, going in this change.
    static void LogWrongClass(std::string_view owner, std::string_view functionName);
    template <typename TCommand>
    TCommand* GetCommand(std::string_view functionName) const {
        return dynamic_cast<TCommand*>(GetCommand(functionName));
    }
    template <typename TCommand>
    void TakeCommand(TCommand*& field, std::string_view functionName, std::string_view owner) const {
        field = GetCommand<TCommand>(functionName);
        if (field == nullptr && GetCommand(functionName) != nullptr) LogWrongClass(owner, functionName);
    }

    // GetCommand, then its timed send with {} or with the parameters; returns the command.
    // An unknown name sends nothing, logs a warning and returns nullptr.
    IPFCommandRequest* Request(std::string_view functionName, bool forceUpdateData);
    IPFCommandRequest* Request(std::string_view functionName, const Platform::Json& functionParams,
                               bool forceUpdateData);

    // The commands in the registry's list order; empty before Begin.
    const std::vector<IPFCommandRequest*>& CommandList() const { return _commandList; }

private:
    std::array<std::unique_ptr<IPFCommandRequest>, PF_COMMAND_COUNT> _commands;
    std::vector<IPFCommandRequest*> _commandList;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
