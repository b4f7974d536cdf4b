/*
 * Fills the rewards popup's fixed set of item slots from a leaderboard's reward rows. When shown,
 * the popup walks its slots, wraps the row at the same index in a small data object, hands it to
 * the item and shows the item, whose OnShow then writes the texts and the medal picture. The data
 * objects hold plain pointers into the leaderboard config, so the config must outlive the open
 * popup.
 */
#include "events/presentation/leaderboard/LeaderboardRewardsTablePopup.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/Feedback.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(LeaderboardRewardsTablePopup, Lobby);

namespace {

constexpr const char* OWNER = LeaderboardRewardsTablePopup::POPUP_NAME;
constexpr int PLACE_ITEMS = 3;
// The gem icon's name when its group is not loaded.
constexpr const char* GEM_ICON = "Icon_Gem_Bordered_M";

using Provider = Infrastructure::Services::SpriteResourceProvider;

}  // namespace

const char* LeaderBoardRewardsTablePopup_RankItem::Tier(const Data::LeaderboardRewardData& row) {
    // Only a row for a single place matches, so a row covering 2 to 3 passes both tests and comes
    // out as "Gold".
    if (row.Standing.Min == 2 && row.Standing.Max == 2) return "Silver";
    if (row.Standing.Min == 3 && row.Standing.Max == 3) return "Bronze";
    return "Gold";
}

void LeaderBoardRewardsTablePopup_RankItem::OnShow() {
    InitTexts();
    InitImages();
}

void LeaderBoardRewardsTablePopup_RankItem::InitTexts() {
    const auto& data = Data();
    if (!data || data->RewardData == nullptr) return;
    const Data::LeaderboardRewardData& row = *data->RewardData;
    // Both bounds are printed even when they are equal: a row for 4 to 10 reads "#4-10" and one
    // for 4 alone reads "#4-4".
    if (!data->IsFirstThreeRank && _references.TxtRank != nullptr)
        _references.TxtRank->SetText(fmt::format("#{0}-{1}", row.Standing.Min, row.Standing.Max));
    if (Components::UI::ScalableIconTextUIComponent* gem = _references.IconTxtGemReward) {
        auto label = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
        const Provider::Sprite icon = Provider::GetCurrencyIconGemBorderedMedium();
        label->Icon = icon ? icon->name : std::string(GEM_ICON);
        label->Text = std::to_string(row.Amount);
        gem->SetData(std::move(label));
        gem->Show();
    }
}

void LeaderBoardRewardsTablePopup_RankItem::InitImages() {
    const auto& data = Data();
    if (!data || data->RewardData == nullptr || !data->IsFirstThreeRank) return;
    Provider::SetPicture(_references.ImgHeaderStat, Provider::GetLeaderboardRewardTableHeaderStatTier(
                                                        data->LeaderboardType, Tier(*data->RewardData)));
}

void LeaderBoardRewardsTablePopup_RankItem::OnHide() {
    if (_references.IconTxtGemReward != nullptr) _references.IconTxtGemReward->Hide();
}

void LeaderboardRewardsTablePopup::OnShow() {
    InitItems();
    AddEvents();
}

void LeaderboardRewardsTablePopup::InitItems() {
    // Missing popup data, a missing config or an empty list all end in a count of 0, which hides
    // every item and the ranges' box.
    const Data::LeaderboardConfigData* config = Data() ? Data()->LeaderboardConfigData : nullptr;
    const auto* rows = config != nullptr ? &config->RewardTableData.RewardDataList : nullptr;
    const int count = rows != nullptr ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < ITEM_COUNT; ++i) {
        LeaderBoardRewardsTablePopup_RankItem* item = _references.Items[static_cast<std::size_t>(i)];
        if (item == nullptr) continue;
        // The index test has to come first: it stops the lookup when the list is missing or
        // shorter than the slots. With four rows, slots 0 to 3 are filled, slots 4 and 5 are
        // hidden, and the ranges' box is on.
        if (i >= count || (*rows)[static_cast<std::size_t>(i)] == nullptr) {
            item->Hide();
            continue;
        }
        auto data = std::make_shared<LeaderboardRewardsTablePopup_RankItemData>();
        // A borrowed pointer; the config's list keeps ownership of the row.
        data->RewardData = (*rows)[static_cast<std::size_t>(i)].get();
        data->IsFirstThreeRank = i < PLACE_ITEMS;
        data->LeaderboardType =
            Application::Helpers::LeaderboardHelper::GetLeaderboardType(config->LeaderboardName);
        // Data goes in before Show, because the item's OnShow reads it and leaves its texts and
        // picture untouched without it.
        item->SetData(std::move(data));
        item->Show();
    }
    if (_references.GoOtherRanksContainer != nullptr)
        _references.GoOtherRanksContainer->SetActive(count > PLACE_ITEMS);
}

void LeaderboardRewardsTablePopup::OnHide() {
    for (LeaderBoardRewardsTablePopup_RankItem* item : _references.Items)
        if (item != nullptr) item->Hide();
    RemoveEvents();
}

void LeaderboardRewardsTablePopup::OnAddEvents() {
    // Dropping the old listener first means that repeated calls leave a single one, so one press
    // does not run the handler twice.
    OnRemoveEvents();
    if (_references.BtnHide == nullptr) return;
    // The listener holds a weak handle and not a raw this, so a click arriving after the popup is
    // gone finds null and does nothing.
    const Platform::Weak<LeaderboardRewardsTablePopup> self(this);
    _references.BtnHide->AddOnClickListener([self] {
        if (LeaderboardRewardsTablePopup* popup = self.Get()) {
            App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
            popup->Hide();
        }
    });
}

void LeaderboardRewardsTablePopup::OnRemoveEvents() {
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Events
