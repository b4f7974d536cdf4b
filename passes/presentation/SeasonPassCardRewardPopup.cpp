/*
 * Lays out a card reward as hidden items and reveals them one tap at a time. Showing resets the
 * counters, writes the header, builds one item per list entry and then connects the buttons. Each
 * tap shows the next hidden item and advances the step counter; the last step swaps the tap
 * controls for the claim button, which hides the popup. The item list, the step counters and the
 * card total belong to one showing and are set up afresh by the next.
 */
#include "passes/presentation/SeasonPassCardRewardPopup.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "passes/presentation/SeasonPassCardRewardItem.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Passes {

TESSALY_POPUP(SeasonPassCardRewardPopup, Lobby | Game);

namespace {

using Infrastructure::Services::SpriteResourceProvider;

// Rows of a, a - 1, ..., 1 slots: the first row's a is the fewest that hold `count` cards.
int FirstRowSlots(int count) {
    int slots = 1;
    while (slots * (slots + 1) / 2 < count) ++slots;
    return slots;
}

}  // namespace

// A row of n slots cuts the width into n + 1 equal gaps, which keeps cards off both edges. Five
// cards across 600 give 150, 300, 450 from the row of three, then 200, 400 from the row of two. A
// count of zero gives an empty list.
std::vector<float> SeasonPassCardRewardPopup::SlotPositions(int count, float width) {
    std::vector<float> positions;
    int slots = FirstRowSlots(count);
    int place = 1;
    for (int i = 0; i < count; ++i) {
        positions.push_back(width / static_cast<float>(slots + 1) * static_cast<float>(place));
        if (place + 1 > slots) {
            // The lower bound of 1 keeps the divisor above positive once the last row is used up.
            slots = std::max(slots - 1, 1);
            place = 1;
        } else {
            ++place;
        }
    }
    return positions;
}

void SeasonPassCardRewardPopup::OnShow() {
    // InitContent and InitItems dereference the data unchecked, so an empty set stands in when
    // none was given.
    if (!Data()) SetData(std::make_shared<Application::Managers::SeasonPassCardRewardPopupData>());
    _totalCardCount = 0;
    _stepCount = 0;
    // Steps follow the reward list, not the items actually built, so a tap still counts when an
    // item could not be created.
    _maxStepCount = static_cast<int>(Data()->RewardedCardList.size());
    UI::Controls::SetShown(_references.TapToContinue, true);
    if (_references.BtnTap != nullptr) _references.BtnTap->Object().SetActive(true);
    if (_references.BtnClaim != nullptr) _references.BtnClaim->Object().SetActive(false);
    InitContent();
    InitItems();
    AddEvents();
}

void SeasonPassCardRewardPopup::InitContent() {
    const Application::Managers::SeasonPassCardRewardPopupData& data = *Data();
    if (Platform::Image* glow = _references.ImgGlow)
        Extensions::KExtensions::SetColor(*glow, Utilities::KRarityColor::GetCardGlowHex(data.CardRarity));
    // This adds copies, not distinct cards: entries of 3 and 2 make 5, shown by two items. It
    // relies on OnShow having zeroed the total.
    for (const Data::CardData& card : data.RewardedCardList) _totalCardCount += card.Count;
    const std::string rarity(Platform::EnumName(data.CardRarity));
    // Just the finished line is uppercased; the rarity name keeps its case because the hint lookup
    // below uses it too.
    if (Platform::Text* info = _references.TxtInfo)
        info->SetText(Extensions::KExtensions::ToUpperInvariant(
            fmt::format(INFO_FORMAT, Utilities::KRarityColor::GetCardRarityHex(data.CardRarity),
                        _totalCardCount, rarity)));
    SpriteResourceProvider::SetPicture(_references.ImgRarity,
                                       SpriteResourceProvider::GetCardRarityHint(rarity));
}

void SeasonPassCardRewardPopup::InitItems() {
    // The old pointers must go before their objects are destroyed below, and they go even when
    // there is no container.
    _rewardItemList.clear();
    Platform::RectTransform* container = _references.RewardContainer;
    if (container == nullptr) return;
    // The items of the last showing go first; switched off now, as their destruction waits for
    // the end of the frame.
    Platform::SceneObject& holder = container->Object();
    for (const auto& child : holder.Children()) child->SetActive(false);
    Extensions::KExtensions::Clear(holder.GetTransform());

    const Application::Managers::SeasonPassCardRewardPopupData& data = *Data();
    const float width = container->Rect().w;
    const std::vector<float> xs = SlotPositions(static_cast<int>(data.RewardedCardList.size()), width);
    Platform::Random& random = Platform::Random::Shared();
    for (std::size_t i = 0; i < data.RewardedCardList.size(); ++i) {
        const float x = xs[i];
        // The rows differ in horizontal spacing alone: every item sits at mid-height, moved up or
        // down by at most 10.
        const float y = random.Range(-JITTER, JITTER);
        const float half = width / 2.0f;
        float tilt = 0.0f;
        // A centred card may lean either way, down to no tilt at all; the others get 3 to 17
        // degrees, positive left of the middle and negative right of it. The tolerance grows with
        // the width because x comes from a float division.
        if (std::fabs(x - half) <= std::numeric_limits<float>::epsilon() * std::max(1.0f, std::fabs(half)))
            tilt = random.Range(-TILT_MAX, TILT_MAX);
        else if (x < half)
            tilt = random.Range(TILT_MIN, TILT_MAX);
        else
            tilt = random.Range(-TILT_MAX, -TILT_MIN);
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_references.ItemTemplate, &holder);
        auto* item = object != nullptr ? object->Get<SeasonPassCardRewardItem>() : nullptr;
        if (item == nullptr) continue;
        Platform::RectTransform& rect = Platform::RectTransform::Of(*object);
        rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect.SetAnchoredPosition({x, y});
        object->GetTransform().SetLocalRotation(tilt);
        // Items start switched off, and a tap's Show reveals them.
        object->SetActive(false);
        auto itemData = std::make_shared<SeasonPassCardRewardItemData>();
        itemData->CardId = data.RewardedCardList[i].CardId;
        itemData->CardCount = data.RewardedCardList[i].Count;
        itemData->CardRarity = data.CardRarity;
        item->SetData(std::move(itemData));
        _rewardItemList.push_back(item);
    }
}

void SeasonPassCardRewardPopup::OnBtnTapClicked() {
    if (_stepCount >= _maxStepCount) return;
    for (SeasonPassCardRewardItem* item : _rewardItemList) {
        // List order is card order, so the first item not yet visible is the next card.
        if (item->Visible()) continue;
        item->Show();
        break;
    }
    ++_stepCount;
    // With three cards, the first two taps stop here and the third goes on to swap the controls.
    if (_stepCount < _maxStepCount) return;
    UI::Controls::SetShown(_references.TapToContinue, false);
    if (_references.BtnTap != nullptr) _references.BtnTap->Object().SetActive(false);
    if (_references.BtnClaim != nullptr) _references.BtnClaim->Object().SetActive(true);
}

void SeasonPassCardRewardPopup::OnBtnClaimClicked() {
    Hide();
}

void SeasonPassCardRewardPopup::OnHide() {
    _totalCardCount = 0;
    for (SeasonPassCardRewardItem* item : _rewardItemList) item->Hide();
    RemoveEvents();
}

void SeasonPassCardRewardPopup::OnAddEvents() {
    // Clearing first means that connecting twice still leaves one handler per button.
    OnRemoveEvents();
    const Platform::Weak<SeasonPassCardRewardPopup> self(this);
    if (Platform::Button* tap = _references.BtnTap)
        tap->Clicked.Add(this, [self] {
            if (SeasonPassCardRewardPopup* popup = self.Get()) popup->OnBtnTapClicked();
        });
    if (UI::Controls::KButton* claim = _references.BtnClaim)
        claim->AddOnClickListener([self] {
            if (SeasonPassCardRewardPopup* popup = self.Get()) popup->OnBtnClaimClicked();
        });
}

void SeasonPassCardRewardPopup::OnRemoveEvents() {
    // This empties the tap button's whole listener list, not just the entry added by this popup.
    if (Platform::Button* tap = _references.BtnTap) tap->Clicked.Clear();
    if (UI::Controls::KButton* claim = _references.BtnClaim) claim->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Passes
