/*
 * Keeps one avatar controller for each side of a result screen and treats either side as optional.
 * Init builds both through Make, which gives null when a view or character is absent. Show, Hide
 * and DeInit test each pointer on its own, so one missing side never stops the other. Show has an
 * effect only between Init and DeInit.
 */
#include "matchmaking/presentation/gameend/GameEndScreenCharacterAvatars.h"

#include "characters/presentation/CharacterAvatar.h"
#include "common/CharacterData.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Characters::CharacterAvatarController;
using Characters::CharacterAvatarModel;
using Characters::CharacterAvatarView;
using Data::CharacterEmotionType;

std::unique_ptr<CharacterAvatarController> Make(const char* owner, Platform::SceneObject* place,
                                                const Data::CharacterData* character) {
    CharacterAvatarView* view = place != nullptr ? place->Get<CharacterAvatarView>() : nullptr;
    if (view == nullptr) {
        Core::Missing(owner, "OnInit", "CharacterAvatarView");
        return nullptr;
    }
    // A missing character gives null without a report, while a missing view is reported above.
    if (character == nullptr) return nullptr;
    // The emotion follows the result, known only when the screen shows.
    auto model = std::make_shared<CharacterAvatarModel>(
        CharacterAvatarModel::Of(*character, CharacterEmotionType::Idle));
    return Mvc::MvcFactory::Instance().CreateController<CharacterAvatarController>(model, view);
}

void ShowWith(CharacterAvatarController* avatar, bool won) {
    if (avatar == nullptr) return;
    // The emotion is written to the model before Show, so the avatar does not appear with the Idle
    // emotion set in Make.
    if (const auto& model = avatar->Model())
        model->EmotionType = won ? CharacterEmotionType::Happy : CharacterEmotionType::Crying;
    avatar->Show();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// controller, and unique_ptr needs the complete type to delete it.
GameEndScreenCharacterAvatars::GameEndScreenCharacterAvatars() = default;
GameEndScreenCharacterAvatars::~GameEndScreenCharacterAvatars() = default;

void GameEndScreenCharacterAvatars::Init(const char* owner, Platform::SceneObject* playerView,
                                         const Data::CharacterData* playerCharacter,
                                         Platform::SceneObject* opponentView,
                                         const Data::CharacterData* opponentCharacter) {
    _playerCharacterAvatarController = Make(owner, playerView, playerCharacter);
    _opponentCharacterAvatarController = Make(owner, opponentView, opponentCharacter);
}

// Each side is compared with the winner separately: for Player, the player's avatar is Happy and
// the opponent's is Crying.
void GameEndScreenCharacterAvatars::Show(Common::UserType winner) {
    ShowWith(_playerCharacterAvatarController.get(), winner == Common::UserType::Player);
    ShowWith(_opponentCharacterAvatarController.get(), winner == Common::UserType::Enemy);
}

void GameEndScreenCharacterAvatars::Hide() {
    if (_playerCharacterAvatarController) _playerCharacterAvatarController->Hide();
    if (_opponentCharacterAvatarController) _opponentCharacterAvatarController->Hide();
}

// DeInit must run before reset, which destroys the controllers. A second call finds null pointers
// and does nothing.
void GameEndScreenCharacterAvatars::DeInit() {
    if (_playerCharacterAvatarController) _playerCharacterAvatarController->DeInit();
    if (_opponentCharacterAvatarController) _opponentCharacterAvatarController->DeInit();
    _playerCharacterAvatarController.reset();
    _opponentCharacterAvatarController.reset();
}

}  // namespace Tessaly::Swishvale::Matchmaking
