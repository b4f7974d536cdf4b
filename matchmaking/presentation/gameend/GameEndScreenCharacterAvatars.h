#pragma once

#include <memory>

#include "common/UserType.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Data {
struct CharacterData;
}
namespace Tessaly::Swishvale::Characters {
class CharacterAvatarController;
}

namespace Tessaly::Swishvale::Matchmaking {

// The two character avatars of a result screen's players panel, the player's and the
// opponent's, as both result screens keep them: made at the screen's init from the two
// characters, shown with the winner happy and the loser crying, hidden with the screen and
// de-initialised with it.
class GameEndScreenCharacterAvatars {
public:
    GameEndScreenCharacterAvatars();
    ~GameEndScreenCharacterAvatars();

    // A side without its avatar view or its character gets no avatar.
    void Init(const char* owner, Platform::SceneObject* playerView,
              const Data::CharacterData* playerCharacter, Platform::SceneObject* opponentView,
              const Data::CharacterData* opponentCharacter);
    void Show(Common::UserType winner);
    void Hide();
    void DeInit();

    Characters::CharacterAvatarController* PlayerCharacterAvatarController() const {
        return _playerCharacterAvatarController.get();
    }
    Characters::CharacterAvatarController* OpponentCharacterAvatarController() const {
        return _opponentCharacterAvatarController.get();
    }

private:
    std::unique_ptr<Characters::CharacterAvatarController> _playerCharacterAvatarController;
    std::unique_ptr<Characters::CharacterAvatarController> _opponentCharacterAvatarController;
};

}  // namespace Tessaly::Swishvale::Matchmaking
