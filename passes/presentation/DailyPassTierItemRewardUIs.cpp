/*
 * Fills the gem, gold and box reward widgets from their data at the moment they are shown. Gems
 * and gold share one helper for picture and amount; a box also looks up its name, rarity art and
 * label, and wires an information button that opens a popup. Refreshing these widgets does
 * nothing, so changed data is drawn at the next show.
 */
#include "passes/presentation/DailyPassTierItemRewardUIs.h"

#include <memory>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/presentation/BoxPurchaseInfoPopupData.h"
#include "boxes/presentation/BoxTexts.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Passes {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "DailyPassTierBoxRewardUI";
constexpr const char* NAME_HEX = "#FFFFFF";

// With no sprite the icon keeps the picture it already has, unlike ShowPicture, which falls back
// to a name. The amount is written either way.
void ShowAmount(Platform::Image* icon, Platform::Text* text, const SpriteResourceProvider::Sprite& sprite,
                int amount) {
    if (icon != nullptr && sprite) SpriteResourceProvider::SetPicture(icon, sprite);
    if (text != nullptr) text->SetText(std::to_string(amount));
}

// The picture when its group is loaded; else the placeholder keeps the picture's name.
void ShowPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite,
                 const std::string& name) {
    if (image == nullptr) return;
    if (sprite)
        SpriteResourceProvider::SetPicture(image, sprite);
    else
        image->SetSprite(name);
}

}  // namespace

// One amount drives both the picture and the text, so the two cannot disagree.
void DailyPassTierGemRewardUI::OnShow() {
    if (const auto& data = Data())
        ShowAmount(_imgIcon, _txtAmount,
                   SpriteResourceProvider::GetStoreProductGemInRange(data->GemRewardData.Amount),
                   data->GemRewardData.Amount);
}

void DailyPassTierGoldRewardUI::OnShow() {
    if (const auto& data = Data())
        ShowAmount(_imgIcon, _txtAmount,
                   SpriteResourceProvider::GetStoreProductGoldInRange(data->GoldRewardData.Amount),
                   data->GoldRewardData.Amount);
}

void DailyPassTierBoxRewardUI::OnShow() {
    const auto& data = Data();
    if (!data) return;
    const Data::DailyPassTierBoxRewardConfigData& box = data->BoxRewardData;
    // The shortened id serves the picture lookups only. The config lookup below and the popup use
    // the full BoxId.
    const std::string id = SpriteResourceProvider::RemoveDefaultSuffix(box.BoxId);
    ShowPicture(_references.ImgIcon, SpriteResourceProvider::GetBoxSpriteSmall(id),
                SpriteResourceProvider::BoxSpriteName(id, "_Small"));
    const auto* configs = App::Need<App::ConfigRepositorySlot::BoxConfig>(OWNER, "OnShow");
    // Without the repository or an entry for this box, config is null and the name text is built
    // from the raw BoxId.
    const Data::DefaultBoxConfigData* config =
        configs != nullptr ? configs->GetDefaultBoxConfigData(box.BoxId) : nullptr;
    if (_references.TxtName != nullptr)
        _references.TxtName->SetText(
            Lobby::BoxTexts::BoxNameText(NAME_HEX, config != nullptr ? config->Name : box.BoxId));
    // The enum's name becomes part of the art names, so renaming a rarity changes which pictures
    // are requested. If it reads "Rare", the background fallback is
    // "Image_SeasonPass_Reward_Rare_Bg".
    const std::string rarity(Platform::EnumName(box.Rarity));
    ShowPicture(_references.ImgBackground, SpriteResourceProvider::GetSeasonPassRewardBg(rarity),
                "Image_SeasonPass_Reward_" + rarity + "_Bg");
    ShowPicture(_references.ImgBanner, SpriteResourceProvider::GetSeasonPassRewardBanner(rarity),
                "Image_SeasonPass_Reward_" + rarity + "_Banner");
    // The index into RarityLabels, so both must keep the same order. Epic gives 2 and lights the
    // third label; a rarity not listed gives -1, which equals no index, and all four labels go
    // dark.
    const int shown = box.Rarity == Common::BoxRarity::Common      ? 0
                      : box.Rarity == Common::BoxRarity::Rare      ? 1
                      : box.Rarity == Common::BoxRarity::Epic      ? 2
                      : box.Rarity == Common::BoxRarity::Legendary ? 3
                                                                   : -1;
    // Every label is set on or off, not just the matching one, so a widget shown again for another
    // rarity does not keep its old label.
    for (int i = 0; i < 4; ++i)
        if (Platform::SceneObject* label = _references.RarityLabels[i]) label->SetActive(i == shown);
    if (UI::Controls::KButton* button = _references.BtnInfo) {
        // Removing first keeps a second show without a hide from opening the popup twice on one
        // tap.
        button->RemoveOnClickListener();
        const Platform::Weak<DailyPassTierBoxRewardUI> self(this);
        button->AddOnClickListener([self] {
            if (DailyPassTierBoxRewardUI* ui = self.Get()) ui->OnBtnInfoClicked();
        });
    }
}

void DailyPassTierBoxRewardUI::OnHide() {
    if (UI::Controls::KButton* button = _references.BtnInfo) button->RemoveOnClickListener();
}

void DailyPassTierBoxRewardUI::OnBtnInfoClicked() {
    const auto& data = Data();
    // The data is checked again because the tap comes later than the show that added the listener.
    if (!data) return;
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnInfoClicked");
    auto popup = std::make_shared<Data::BoxPurchaseInfoPopupData>();
    popup->BoxId = data->BoxRewardData.BoxId;
    popup->AllowPurchase = false;
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(BOX_INFO_POPUP, popup, true));
}

}  // namespace Tessaly::Swishvale::Passes
