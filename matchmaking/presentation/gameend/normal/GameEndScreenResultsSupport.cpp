#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"

#include <cctype>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ServiceContainer.h"
#include "boxes/application/BoxManager.h"
#include "framework/audio/HapticPreset.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/application/TutorialHelper.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking::GameEndScreenResultsSupport {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

App::AppStateManager* AppState(const char* owner, const char* step) {
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr) Core::Missing(owner, step, "AppStateManager");
    return appState;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The placeholder picture the catalogue holds for the box, or one named after it.
void SetBoxPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite,
                   const std::string& name) {
    if (image == nullptr) return;
    if (sprite) {
        image->SetSprite(sprite->name);
        image->SetColor(sprite->color);
    } else {
        image->SetSprite(name);
        image->SetColor(Platform::Sprite::ColorFor(name));
    }
}

}  // namespace

void SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetFaceHex(Components::UI::BorderedTextUIComponent* text, const std::string& hex) {
    if (text != nullptr) text->SetTextColor(hex);
}

bool IsReplyArrived(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr && appState->IsGiveBoxRewardResponseSucceeded;
}

bool IsGiveBoxRewardSucceeded(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr && appState->IsGiveBoxRewardSucceeded;
}

std::string DroppedBoxId(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr ? appState->CurrentCourtGameEndDroppedBoxId : std::string();
}

std::string DroppedBoxInstanceId(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr ? appState->CurrentCourtGameEndDroppedBoxInstanceId : std::string();
}

bool IsMatchEndRequestSucceeded(const char* owner, const char* step) {
    App::AppStateManager* appState = AppState(owner, step);
    return appState != nullptr && appState->IsMatchEndRequestSucceeded();
}

bool IsBoxTutorialCompleted(const char* owner) {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, owner);
}

std::optional<Data::TimedBoxConfigData> BoxConfigOf(const std::string& boxId, const char* owner,
                                                    const char* step) {
    if (boxId.empty()) return std::nullopt;
    Application::Managers::BoxManager* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    if (boxes == nullptr) {
        Core::Missing(owner, step, "BoxManager");
        return std::nullopt;
    }
    const Data::TimedBoxConfigData* config = boxes->GetTimedBoxConfigData(boxId);
    if (config == nullptr) return std::nullopt;
    return *config;
}

std::optional<Data::TimedBoxConfigData> TutorialBoxConfig(const char* owner, const char* step) {
    Application::Managers::BoxManager* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    if (boxes == nullptr) {
        Core::Missing(owner, step, "BoxManager");
        return std::nullopt;
    }
    const Data::TimedBoxConfigData* config = boxes->GetTutorialBoxConfigData();
    if (config == nullptr) return std::nullopt;
    return *config;
}

std::string BoxNameText(const std::string& hex, const std::string& name) {
    // The shipped names already end in "Box" ("Rare Box"): the word is not said twice.
    const std::string upper = Upper(name);
    const bool saysBox = upper == "BOX" || upper.ends_with(" BOX");
    return "<color=" + hex + ">" + upper + "</color>" + (saysBox ? "" : " BOX");
}

std::string BoxRarityText(const std::string& hex, const std::string& rarityName) {
    return "<color=" + hex + ">" + Upper(rarityName) + "</color>";
}

void DrawBox(const BoxDrawing& drawing, const Data::TimedBoxConfigData& box, bool tutorialRule) {
    const bool isTutorialBox = tutorialRule && box.BoxType == Data::BoxType::Tutorial;
    if (tutorialRule && drawing.TxtRarity != nullptr) drawing.TxtRarity->Object().SetActive(!isTutorialBox);
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(box.Rarity, isTutorialBox);
    if (drawing.BoxTitleBorder != nullptr)
        drawing.BoxTitleBorder->SetColor(
            Utilities::KRarityColor::GetBoxRarityColor(box.Rarity, isTutorialBox));
    if (drawing.TxtRarity != nullptr)
        drawing.TxtRarity->SetText(BoxRarityText(hex, std::string(Platform::EnumName(box.Rarity))));
    if (drawing.TxtBoxName != nullptr) drawing.TxtBoxName->SetText(BoxNameText(hex, box.Name));
    SetBoxPicture(drawing.ImgBox, SpriteResourceProvider::GetBoxSpriteMedium(box.Id), box.Id + "_Medium");
    SetBoxPicture(drawing.ImgBoxMask, SpriteResourceProvider::GetBoxSpriteMaskMedium(box.Id),
                  box.Id + "_Mask");
}

void PlayClickFeedback(const char* owner, const char* clip, bool medium) {
    Game::GameplayLookups::PlayClip(owner, clip);
    Game::GameplayLookups::PlayHaptic(owner, "PlayClickFeedback",
                                      medium ? Tessaly::Services::Haptic::HapticPreset::MediumImpact
                                             : Tessaly::Services::Haptic::HapticPreset::SoftImpact);
}

}  // namespace Tessaly::Swishvale::Matchmaking::GameEndScreenResultsSupport
