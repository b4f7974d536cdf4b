/*
 * Fills the reward widgets of a season pass tier with pictures and texts. The shared OnShow hands
 * the widget's data to the InitContent of the concrete class, picks the side to show and then
 * prepares the light sweep, which stays hidden until PlayLightsweep activates it. Each InitContent
 * turns its reward record into sprites and strings and writes them to every copy in the reference
 * lists, so both sides carry the same content whichever one is active.
 */
#include "passes/presentation/SeasonPassTierRewardUI.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Passes {
namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Utilities::KRarityColor;

// Works byte by byte, so it suits plain ASCII names. The lambda takes unsigned char because
// std::toupper is undefined for negative values, which a plain char may hold.
std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

void SetPictures(const std::vector<Platform::Image*>& images, const SpriteResourceProvider::Sprite& sprite) {
    for (Platform::Image* image : images) SpriteResourceProvider::SetPicture(image, sprite);
}

void SetTexts(const std::vector<Components::UI::BorderedTextUIComponent*>& texts, const std::string& text) {
    for (auto* copy : texts)
        if (copy != nullptr) copy->SetText(text);
}

// Text, face colour and border colour are set together on each copy; null entries in the list are
// skipped.
void SetRarityTexts(const std::vector<Components::UI::BorderedTextUIComponent*>& texts,
                    const std::string& text, const std::string& face, const std::string& border) {
    for (auto* copy : texts) {
        if (copy == nullptr) continue;
        copy->SetText(text);
        copy->SetTextColor(face);
        copy->SetBorderColor(border);
    }
}

}  // namespace

// Without data the content and the sides stay as they were, but the light sweep is still reset.
// Exactly one side is active after a show with data: IsBottomSided true turns the bottom object on
// and the top one off.
template <typename TData>
void SeasonPassTierRewardUI<TData>::OnShow() {
    if (const auto& data = this->Data()) {
        InitContent(*data);
        if (_references.GoTopSided) _references.GoTopSided->SetActive(!data->IsBottomSided);
        if (_references.GoBottomSided) _references.GoBottomSided->SetActive(data->IsBottomSided);
    }
    if (auto* sweep = _references.AnimViewControllerLightsweep) {
        sweep->Object().SetActive(false);
        // Cleared before adding, so showing twice without a hide between leaves a single handler
        // on the sweep.
        _subscriptions.Clear();
        // The handler holds the sweep's object weakly, so if that object is gone when the
        // animation ends, nothing is touched.
        const Platform::Weak<Platform::SceneObject> object(&sweep->Object());
        _subscriptions.Add(sweep->AnimationFinishedEvent, this, [object](Core::KEventSender, const auto&) {
            if (Platform::SceneObject* live = object.Get()) live->SetActive(false);
        });
    }
}

// Relies on OnShow having subscribed to the end of the animation: that handler deactivates the
// object again, which lets a later call start the sweep anew.
template <typename TData>
void SeasonPassTierRewardUI<TData>::PlayLightsweep() {
    if (auto* sweep = _references.AnimViewControllerLightsweep) sweep->Object().SetActive(true);
}

// A null reward record returns before anything is written, so the pictures and texts keep their
// earlier content; the other three widgets do the same. The amount serves twice: it selects the
// picture by range and is written as plain digits, 500 as "500".
void SeasonPassTierGemRewardUI::InitContent(const SeasonPassTierGemRewardUIData& data) {
    if (data.GemRewardData == nullptr) return;
    SetPictures(_references.ImgRewardList,
                SpriteResourceProvider::GetStoreProductGemInRange(data.GemRewardData->Amount));
    SetTexts(_references.TxtAmountList, std::to_string(data.GemRewardData->Amount));
}

void SeasonPassTierGoldRewardUI::InitContent(const SeasonPassTierGoldRewardUIData& data) {
    if (data.GoldRewardData == nullptr) return;
    SetPictures(_references.ImgRewardList,
                SpriteResourceProvider::GetStoreProductGoldInRange(data.GoldRewardData->Amount));
    SetTexts(_references.TxtAmountList, std::to_string(data.GoldRewardData->Amount));
}

void SeasonPassTierCardRewardUI::InitContent(const SeasonPassTierCardRewardUIData& data) {
    const Data::SeasonPassTierCardRewardConfigData* reward = data.CardRewardData;
    if (reward == nullptr) return;
    // The enum's name in its own spelling is the key for the background, card and banner sprites;
    // the upper-case form is made for the label only.
    const std::string rarity(Platform::EnumName(reward->Rarity));
    SpriteResourceProvider::SetPicture(_references.ImgBg,
                                       SpriteResourceProvider::GetSeasonPassRewardBg(rarity));
    SetPictures(_references.ImgRewardList, SpriteResourceProvider::GetSeasonPassRewardCard(rarity));
    SetPictures(_references.ImgBannerList, SpriteResourceProvider::GetSeasonPassRewardBanner(rarity));
    SetTexts(_references.TxtAmountList, std::to_string(reward->Amount));
    SetRarityTexts(_references.TxtRarityList, Upper(rarity),
                   KRarityColor::GetSeasonPassCardRarityTextHex(reward->Rarity),
                   KRarityColor::GetSeasonPassCardRarityTextBorderHex(reward->Rarity));
}

void SeasonPassTierBoxRewardUI::InitContent(const SeasonPassTierBoxRewardUIData& data) {
    const Data::SeasonPassTierBoxRewardConfigData* reward = data.BoxRewardData;
    if (reward == nullptr) return;
    const std::string rarity(Platform::EnumName(reward->Rarity));
    SpriteResourceProvider::SetPicture(_references.ImgBg,
                                       SpriteResourceProvider::GetSeasonPassRewardBg(rarity));
    // The picture is looked up by the box id without its default suffix, while the config lookup
    // below uses the full id.
    SetPictures(_references.ImgRewardList, SpriteResourceProvider::GetBoxSpriteSmall(
                                               SpriteResourceProvider::RemoveDefaultSuffix(reward->BoxId)));
    SetPictures(_references.ImgBannerList, SpriteResourceProvider::GetSeasonPassRewardBanner(rarity));
    // The store's box names are bare ("GOLD"): the widget adds the word.
    std::string name;
    // If the manager or the box's config is missing, the name stays empty and that empty text is
    // still written, replacing the name of an earlier box.
    if (const auto* boxes = App::Need<App::AppManagerSlot::Box>("SeasonPassTierBoxRewardUI", "InitContent"))
        if (const Data::DefaultBoxConfigData* box = boxes->GetDefaultBoxConfigData(reward->BoxId))
            name = Upper(box->Name) + " BOX";
    SetTexts(_references.TxtAmountList, name);
    SetRarityTexts(_references.TxtRarityList, Upper(rarity),
                   KRarityColor::GetSeasonPassBoxRarityTextHex(reward->Rarity),
                   KRarityColor::GetSeasonPassBoxRarityTextBorderHex(reward->Rarity));
}

// OnShow and PlayLightsweep are defined in this source file, so other sources can link against
// them only for the data types instantiated here. A new reward type needs its own line.
template class SeasonPassTierRewardUI<SeasonPassTierGemRewardUIData>;
template class SeasonPassTierRewardUI<SeasonPassTierGoldRewardUIData>;
template class SeasonPassTierRewardUI<SeasonPassTierCardRewardUIData>;
template class SeasonPassTierRewardUI<SeasonPassTierBoxRewardUIData>;

}  // namespace Tessaly::Swishvale::Passes
