#pragma once

#include <string>

namespace Tessaly::Swishvale::Data {
struct BallUserData;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the ball manager (`Ball` of the app manager container), in the
// characters feature above it: the player's state of a ball skin. Reached as
// `App::NeedAs<App::AppManagerSlot::Ball, ILobbyBalls>`, which writes the one skip line naming
// "BallManager" while the slot is empty.
class ILobbyBalls {
public:
    virtual ~ILobbyBalls() = default;

    // The first record of the id; nullptr without one.
    virtual Data::BallUserData* GetBallUserData(const std::string& ballId) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
