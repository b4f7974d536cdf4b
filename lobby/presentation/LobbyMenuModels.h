#pragma once

#include <memory>

namespace Tessaly::Swishvale::Matchmaking {
class MatchmakingMenuModel;
}  // namespace Tessaly::Swishvale::Matchmaking

namespace Tessaly::Swishvale::Lobby {

// The models the lobby builds afresh each time it opens one of its tabs.
class LobbyMenuModels {
public:
    LobbyMenuModels() = delete;

    // The Matchmaking tab's model: the current match's type; the player's name, avatar,
    // level, win streak and career shot ratios; the same seven values of the opponent the
    // opponent manager generated. A part that is not there leaves its values at their
    // defaults (one skip line each).
    static std::shared_ptr<Matchmaking::MatchmakingMenuModel> CreateMatchmakingMenuModel();
};

}  // namespace Tessaly::Swishvale::Lobby
