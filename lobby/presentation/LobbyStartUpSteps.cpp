#include "lobby/presentation/LobbyStartUpSteps.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Steps = LobbyStartUpSteps;

// The steps of the parts not built yet, each condition answering false with its skip line:
// none now, every step has its feature.
void AddMissingSteps(Steps::StepTable&) {}

}  // namespace

LobbyStartUpSteps::StepTable& LobbyStartUpSteps::Table() {
    static StepTable table{AddMissingSteps};
    return table;
}

namespace {
const Platform::ProcessReset::Registrar resetLobbyStartUpSteps{"LobbyStartUpSteps",
                                                               [] { LobbyStartUpSteps::Table().Reset(); }};
}  // namespace

}  // namespace Tessaly::Swishvale::Lobby
