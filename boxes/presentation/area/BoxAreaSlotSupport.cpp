/*
 * Gives the box area's slot views their common lookups and actions: finding the current record of
 * a box, drawing its picture, formatting a duration, opening the info popup and naming a button
 * for the tutorial. LiveBox is the central lookup, trying the tutorial box first and the box
 * manager second, and OpenBoxInfoPopup relies on it for fresh data. The functions keep no state of
 * their own, reading repositories and managers at each call.
 */
#include "boxes/presentation/area/BoxAreaSlotSupport.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/presentation/BoxInfoPopupData.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "app/TutorialHelper.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

void SetPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite, const std::string& id,
                const char* suffix) {
    if (image == nullptr) return;
    if (sprite) {
        image->SetSprite(sprite->name);
        image->SetColor(sprite->color);
        return;
    }
    // Without a sprite from the provider, name and colour are both derived from the id and suffix,
    // so a reused image does not go on showing the previous box.
    const std::string name = SpriteResourceProvider::BoxSpriteName(id, suffix);
    image->SetSprite(name);
    image->SetColor(Platform::Sprite::ColorFor(name));
}

}  // namespace

// Null when the repository, its collection or the tutorial box is absent. The pointer is borrowed
// from the collection, so use it at once and do not store it.
const Data::TimedBoxData* BoxAreaSlotSupport::TutorialBox() {
    const Data::BoxDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? collection->TutorialBoxData.get() : nullptr;
}

const Data::TimedBoxData* BoxAreaSlotSupport::LiveBox(const std::string& itemInstanceId) {
    // Stops an empty id from matching a tutorial box whose own instance id is empty.
    if (itemInstanceId.empty()) return nullptr;
    if (const Data::TimedBoxData* tutorial = TutorialBox();
        tutorial && tutorial->ItemInstanceId == itemInstanceId)
        return tutorial;
    const auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    return boxes != nullptr ? boxes->GetTimedBoxData(itemInstanceId) : nullptr;
}

void BoxAreaSlotSupport::SetBoxPictures(Platform::Image* top, Platform::Image* bottom,
                                        const std::string& itemId) {
    // The shortened id serves both the provider lookup and the fallback name, so the two stay in
    // step.
    const std::string id = SpriteResourceProvider::RemoveDefaultSuffix(itemId);
    SetPicture(top, SpriteResourceProvider::GetBoxSpriteMediumTop(id), id, "_Medium_Top");
    SetPicture(bottom, SpriteResourceProvider::GetBoxSpriteMediumBottom(id), id, "_Medium_Bottom");
}

std::string BoxAreaSlotSupport::FormatDuration(double seconds) {
    // How a fraction of a second is treated is decided by ToWholeSeconds alone; the formatter
    // receives its result.
    return Util::KTimeUtil::Format(Application::Calculators::PriceCalculator::ToWholeSeconds(seconds),
                                   Util::KTimeFormatStyle::HH_MM_SS);
}

void BoxAreaSlotSupport::OpenBoxInfoPopup(const char* owner, const char* step,
                                          const Data::TimedBoxData& box) {
    using Application::Managers::PopupManager;
    PopupManager* popups = App::Need<App::AppManagerSlot::Popup>(owner, step);
    if (popups == nullptr) return;
    auto data = std::make_shared<Data::BoxInfoPopupData>();
    // The slot's copy is as old as the last refresh; the live record has the time left now.
    const Data::TimedBoxData* live = LiveBox(box.ItemInstanceId);
    // The record is copied into the popup's data, so the popup does not depend on the borrowed
    // pointer. When no live record is found, the slot's own copy is shown.
    data->BoxData = live != nullptr ? *live : box;
    popups->Show(PopupManager::CreatePopupConfigData(BOX_INFO_POPUP, data, true));
}

bool BoxAreaSlotSupport::IsBoxPartCompleted(const char* owner) {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, owner);
}

void BoxAreaSlotSupport::NameButtonForTutorial(UI::Controls::KButton* button, const char* defaultName,
                                               const char* tutorialName, const char* owner) {
    if (button == nullptr) return;
    // The name is chosen only when this runs, so it has to be called again after the tutorial's
    // box part is completed for the button to get its default name back.
    button->Object().SetName(IsBoxPartCompleted(owner) ? defaultName : tutorialName);
}

}  // namespace Tessaly::Swishvale::Lobby
