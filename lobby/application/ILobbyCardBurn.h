#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the card burn manager (`CardBurn` of the app manager container), in
// the cards feature above it: the level the burn menu opens at. Reached as
// `App::NeedAs<App::AppManagerSlot::CardBurn, ILobbyCardBurn>`, which writes the one skip line
// naming "CardBurnManager" while the slot is empty.
class ILobbyCardBurn {
public:
    virtual ~ILobbyCardBurn() = default;

    virtual int UnlockLevel() const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
