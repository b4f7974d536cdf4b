/*
 * Fills the popup's container with one item per configured ball and keeps the price and the three
 * buttons in step with the selected item. The view stores no selection of its own: it reads it
 * back from the items' states, so a state must change before price and buttons are refreshed.
 * Purchases leave as events, which the controller at the end passes on, while equipping goes
 * straight to the player profile. Items point into the model's ball vector, so its elements must
 * stay in place while the list is shown.
 */
#include "characters/presentation/CharacterCustomizeBallView.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/BallManager.h"
#include "characters/application/data/BallDataRepository.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"

namespace Tessaly::Swishvale::Characters {
namespace {

using Infrastructure::Services::SpriteResourceProvider;
using State = CharacterCustomizeItemBallUIState;

constexpr const char* OWNER = "CharacterCustomizeBallView";
// VCType is compared with these two codes. The popup checks the balance with its own pair of the
// same values, so a change here needs the same change there.
constexpr const char* COIN = "GO";
constexpr const char* GEM = "GM";
// Shown while the sprite's group is not loaded, so the price keeps its icon's name.
constexpr const char* COIN_ICON = "Icon_Coin_Bordered_S";
constexpr const char* GEM_ICON = "Icon_Gem_Bordered_M";

// Null stands both for a ball without configuration and for one configured without a requirement.
// The pointer leads into the ball's own configuration and is valid only while that stays in place.
const Data::BallPurchaseRequirementsConfigData* PriceOf(const Data::BallUserData& ball) {
    return ball.Config && ball.Config->BallPurchaseRequirementsConfigData
               ? &*ball.Config->BallPurchaseRequirementsConfigData
               : nullptr;
}

// The profile is asked at each call, so a refresh after SetBall sees the new id. Without a profile
// manager no ball counts as in use.
bool IsInUse(const Data::BallUserData& ball) {
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "IsInUse");
    return profile != nullptr && ball.Id == profile->PlayerProfileData().BallId;
}

void SetButtonShown(UI::Controls::KButton* button, bool shown) {
    if (button != nullptr) button->Object().SetActive(shown);
}

std::string IconName(const SpriteResourceProvider::Sprite& sprite, const char* fallback) {
    return sprite ? sprite->name : std::string(fallback);
}

// The click closure holds the view weakly, so a press after the view has gone does nothing.
// Removing the old listener first keeps a second call from doubling the reaction to a press.
template <typename TView>
void Listen(UI::Controls::KButton* button, TView* view, void (TView::*method)()) {
    if (button == nullptr) return;
    button->RemoveOnClickListener();
    button->AddOnClickListener([self = Platform::Weak<TView>(view), method] {
        if (TView* target = self.Get()) (target->*method)();
    });
}

}  // namespace

// Items are held weakly, and dead ones are left out here. The result is a fresh vector of plain
// pointers, meant for use at once and not for keeping.
std::vector<CharacterCustomizeItemBallUI*> CharacterCustomizeBallView::BallItemUIList() const {
    std::vector<CharacterCustomizeItemBallUI*> items;
    for (const auto& item : _ballItemUIList)
        if (CharacterCustomizeItemBallUI* live = item.Get()) items.push_back(live);
    return items;
}

CharacterCustomizeItemBallUI* CharacterCustomizeBallView::SelectedItem() const {
    for (CharacterCustomizeItemBallUI* item : BallItemUIList())
        if (item->State() == State::Selected) return item;
    return nullptr;
}

// --- show and hide ---

void CharacterCustomizeBallView::OnShow() {
    // The flag keeps a repeated show from stacking a second set of items in the container; OnHide
    // resets it.
    if (!_hasBallItemUIList) BuildBallItemUIList();
    RefreshPriceColor();
    RefreshButtons();
}

void CharacterCustomizeBallView::BuildBallItemUIList() {
    _ballItemUIList.clear();
    _itemSubscriptions.Clear();
    // Set before the early return below, so a build that lists nothing also counts as done and is
    // not tried again until after the next hide.
    _hasBallItemUIList = true;
    Platform::SceneObject* container = _references.TransformBallContainer;
    if (!_model || _model->BallUserDataList == nullptr || container == nullptr) return;
    for (Data::BallUserData& ball : *_model->BallUserDataList) {
        // A record the configuration dropped has no picture or price to show.
        if (!ball.Config) continue;
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_references.CustomizeItemBallUIPrefab, container);
        auto* item = object != nullptr ? object->Get<CharacterCustomizeItemBallUI>() : nullptr;
        if (item == nullptr) continue;
        object->SetName(std::string(CharacterCustomizeItemBallUI::TEMPLATE_NAME) + "_" + ball.Id);
        auto data = std::make_shared<CharacterCustomizeItemBallUIData>();
        data->BallUserData = &ball;
        // The data has to be in place before Show, because the item's OnShow reads its ball from
        // it to choose the picture and to mark itself Selected when that ball is in use.
        item->SetData(std::move(data));
        item->Show();
        // Kept apart from _subscriptions, which OnAddEvents empties through OnRemoveEvents: with
        // one shared set, adding events after the build would lose the item clicks.
        _itemSubscriptions.Add(item->OnBtnBallClickedEvent, this,
                               &CharacterCustomizeBallView::OnItemBtnBallClicked);
        _ballItemUIList.emplace_back(item);
    }
    // The ball in use may be one the list leaves out: the first ball stands selected instead.
    const std::vector<CharacterCustomizeItemBallUI*> items = BallItemUIList();
    // With A, B and C listed and a profile on D, no item marked itself during Show, so A is
    // selected. An empty list leaves no selection.
    if (SelectedItem() == nullptr && !items.empty()) items.front()->RefreshState(State::Selected);
}

void CharacterCustomizeBallView::OnHide() {
    // Items are hidden while they still exist, so that their OnHide can drop the profile
    // subscription and the click listener before the container is cleared.
    for (CharacterCustomizeItemBallUI* item : BallItemUIList()) item->Hide();
    _itemSubscriptions.Clear();
    if (Platform::SceneObject* container = _references.TransformBallContainer)
        Extensions::KExtensions::Clear(container->GetTransform());
    _ballItemUIList.clear();
    _hasBallItemUIList = false;
    if (Components::UI::ScalableIconTextUIComponent* price = _references.ScalableIconTxtPrice) price->Hide();
    // This view makes the request here and not in OnBtnEquipClicked, so equipping several balls
    // during one show leads to one request from it.
    if (auto* profile =
            App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "UpdatePlayerProfileDataRequest"))
        profile->UpdatePlayerProfileDataRequest();
}

void CharacterCustomizeBallView::OnAddEvents() {
    // Dropping what was added before lets this method run again without handling each event twice.
    OnRemoveEvents();
    Listen(_references.BtnPurchase, this, &CharacterCustomizeBallView::OnBtnPurchaseClicked);
    Listen(_references.BtnEquip, this, &CharacterCustomizeBallView::OnBtnEquipClicked);
    Listen(_references.BtnInUse, this, &CharacterCustomizeBallView::OnBtnInUseClicked);
    if (auto* balls = App::Need<App::AppManagerSlot::Ball>(OWNER, "OnAddEvents"))
        _subscriptions.Add(balls->OnBallPurchasedEvent, this,
                           [this](Core::KEventSender, const Application::Managers::BallPurchasedEventArgs&) {
                               RefreshButtons();
                           });
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                // Only the colour depends on the balance; the amount and icon come from the
                // configuration, so the buttons need no refresh.
                RefreshPriceColor();
            });
        _subscriptions.Add(
            currency->OnGemValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                RefreshPriceColor();
            });
    }
    if (Components::UI::ScalableIconTextUIComponent* price = _references.ScalableIconTxtPrice)
        _subscriptions.Add(price->OnRectTransformDimensionsChangedEvent, this,
                           &CharacterCustomizeBallView::OnPriceDimensionsChanged);
}

void CharacterCustomizeBallView::OnRemoveEvents() {
    _subscriptions.Clear();
    for (UI::Controls::KButton* button :
         {_references.BtnPurchase, _references.BtnEquip, _references.BtnInUse})
        if (button != nullptr) button->RemoveOnClickListener();
}

// --- the list ---

void CharacterCustomizeBallView::OnItemBtnBallClicked(Core::KEventSender,
                                                      const CharacterCustomizeItemBallClickedEventArgs& e) {
    if (e.Item == nullptr || e.Item->Ball() == nullptr) return;
    // The old item is reset first, so a click on the item already selected leaves it Selected. In
    // the reverse order it would end up Normal and nothing would be selected.
    if (CharacterCustomizeItemBallUI* selected = SelectedItem()) selected->RefreshState(State::Normal);
    e.Item->RefreshState(State::Selected);
    RefreshPriceColor();
    RefreshButtons();
    // Raised last, so a listener that asks for SelectedItem() already gets the clicked item.
    Extensions::KExtensions::Raise(OnBallItemBtnBallClickedEvent, this,
                                   CharacterCustomizeBallEventArgs(*e.Item->Ball()));
}

void CharacterCustomizeBallView::RefreshButtons() {
    CharacterCustomizeItemBallUI* selected = SelectedItem();
    Data::BallUserData* ball = selected != nullptr ? selected->Ball() : nullptr;
    Components::UI::ScalableIconTextUIComponent* price = _references.ScalableIconTxtPrice;
    if (ball == nullptr) {
        // Nothing listed: nothing to buy or equip.
        for (UI::Controls::KButton* button :
             {_references.BtnPurchase, _references.BtnEquip, _references.BtnInUse})
            SetButtonShown(button, false);
        if (price != nullptr && price->Visible()) price->Hide();
        return;
    }
    const bool owned = ball->IsPurchased;
    const bool inUse = IsInUse(*ball);
    const Data::BallPurchaseRequirementsConfigData* requirement = PriceOf(*ball);
    if (!owned && price != nullptr) {
        price->Hide();
        auto data = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
        // A requirement of 300 with the code GM gives the text "300" and the gem icon. Other codes
        // get the coin icon, and a ball without a requirement gets an empty text with the coin
        // icon.
        data->Text = requirement != nullptr ? std::to_string(requirement->Amount) : "";
        data->Icon = requirement != nullptr && requirement->VCType == GEM
                         ? IconName(SpriteResourceProvider::GetCurrencyIconGemBorderedMedium(), GEM_ICON)
                         : IconName(SpriteResourceProvider::GetCurrencyIconGoldBorderedSmall(), COIN_ICON);
        price->SetData(std::move(data));
        price->Show();
    }
    // The three conditions exclude each other, so one button is active at a time. Ownership
    // decides first: a ball that is in use but not owned still gets Purchase.
    SetButtonShown(_references.BtnEquip, owned && !inUse);
    SetButtonShown(_references.BtnInUse, owned && inUse);
    SetButtonShown(_references.BtnPurchase, !owned);
}

void CharacterCustomizeBallView::RefreshPriceColor() {
    Components::UI::ScalableIconTextUIComponent* price = _references.ScalableIconTxtPrice;
    CharacterCustomizeItemBallUI* selected = SelectedItem();
    const Data::BallUserData* ball = selected != nullptr ? selected->Ball() : nullptr;
    if (price == nullptr || ball == nullptr) return;
    const Data::BallPurchaseRequirementsConfigData* requirement = PriceOf(*ball);
    // Decided before the currency manager is asked, so an owned or free ball turns white whatever
    // the balance.
    if (requirement == nullptr || ball->IsPurchased) {
        price->SetColor(OWNED_PRICE_COLOR);
        return;
    }
    // A missing manager counts as a balance that is too low. For 500 in GO the colour is #FEAB23
    // when AllowBuyWithCoin(500) holds and #FF3A25 when it does not. A code that is neither GO nor
    // GM takes the gem colour without a balance check.
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "RefreshPriceColor");
    if (requirement->VCType == COIN)
        price->SetColor(currency != nullptr && currency->AllowBuyWithCoin(requirement->Amount)
                            ? COIN_PRICE_COLOR
                            : PRICE_SHORT_COLOR);
    else if (requirement->VCType == GEM)
        price->SetColor(currency != nullptr && currency->AllowBuyWithGem(requirement->Amount)
                            ? GEM_PRICE_COLOR
                            : PRICE_SHORT_COLOR);
    else
        price->SetColor(GEM_PRICE_COLOR);
}

void CharacterCustomizeBallView::OnPriceDimensionsChanged(Core::KEventSender, const Core::KEventArgs&) {
    Components::UI::ScalableIconTextUIComponent* price = _references.ScalableIconTxtPrice;
    Platform::SceneObject* parent = price != nullptr ? price->Object().Parent() : nullptr;
    if (parent != nullptr) Platform::RectTransform::Of(*parent).RebuildLayoutImmediate();
}

// --- the buttons ---

void CharacterCustomizeBallView::OnBtnPurchaseClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPurchaseClicked");
    CharacterCustomizeItemBallUI* selected = SelectedItem();
    Data::BallUserData* ball = selected != nullptr ? selected->Ball() : nullptr;
    if (ball == nullptr) return;
    // The press may come from a button drawn before the ball became owned. Nothing is raised then,
    // and the price and buttons are redrawn from the record.
    if (PriceOf(*ball) == nullptr || ball->IsPurchased) {
        RefreshPriceColor();
        RefreshButtons();
        return;
    }
    Extensions::KExtensions::Raise(OnBtnPurchaseClickedEvent, this, CharacterCustomizeBallEventArgs(*ball));
}

void CharacterCustomizeBallView::OnBtnEquipClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnEquipClicked");
    CharacterCustomizeItemBallUI* selected = SelectedItem();
    const Data::BallUserData* ball = selected != nullptr ? selected->Ball() : nullptr;
    if (ball == nullptr) return;
    // SetBall comes before the refresh, which compares ids with the profile to swap Equip for In
    // use. The items need no call from here, as they follow the profile's ball change event
    // themselves.
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnBtnEquipClicked"))
        profile->SetBall(ball->Id);
    RefreshButtons();
}

void CharacterCustomizeBallView::OnBtnInUseClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnInUseClicked");
}

// --- the controller ---

void CharacterCustomizeBallController::OnAddEvents() {
    // Emptying the set first keeps a second call from passing each event on twice, and it also
    // lets go of an earlier view when there is none now.
    _subscriptions.Clear();
    CharacterCustomizeBallView* view = View();
    if (view == nullptr) return;
    _subscriptions.Add(view->OnBtnPurchaseClickedEvent, this,
                       [this](Core::KEventSender, const CharacterCustomizeBallEventArgs& e) {
                           Extensions::KExtensions::Raise(OnBtnPurchaseClickedEvent, this, e);
                       });
    _subscriptions.Add(view->OnBallItemBtnBallClickedEvent, this,
                       [this](Core::KEventSender, const CharacterCustomizeBallEventArgs& e) {
                           Extensions::KExtensions::Raise(OnBallItemBtnBallClickedEvent, this, e);
                       });
}

}  // namespace Tessaly::Swishvale::Characters
