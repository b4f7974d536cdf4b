/*
 * Shows one default character and lets the player upgrade or buy it. OnShow creates the child
 * controllers, draws the texts, buttons and containers, and subscribes to events last; OnHide
 * takes this down again, starting with the events. A click that passes its checks turns on the
 * waiting indicator and sends a request, and the new state is drawn only when a manager reports
 * the answer. The character record is looked up anew by each step, so every redraw works from the
 * manager's current data.
 */
#include "characters/presentation/DefaultCharacterInfoPopup.h"

#include <fmt/format.h>

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterInfoPopupSupport.h"
#include "common/CharacterData.h"
#include "common/KStoreProductData.h"
#include "common/StoreProductType.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

namespace Tessaly::Swishvale::Characters {

TESSALY_POPUP(DefaultCharacterInfoPopup, Lobby);

namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Store::StoreProductType;
namespace Support = CharacterInfoPopupSupport;
using Support::SetButtonShown;
using Support::SetText;
using UI::Controls::SetShown;

constexpr const char* OWNER = "DefaultCharacterInfoPopup";
// These codes are compared with a price's VCType to tell gem prices from coin prices.
constexpr const char* GEM = "GM";
constexpr const char* COIN = "GO";

// Gives null when the character has no configuration or its configuration has no price. The result
// points into the configuration and is not a copy, so it is meant for use within the calling
// method.
const Data::CharacterPurchaseRequirementsConfigData* PriceOf(const Data::DefaultCharacterData& character) {
    const Data::DefaultCharacterConfigData* config = character.GetConfigData();
    return config != nullptr && config->CharacterPurchaseRequirementsConfigData
               ? &*config->CharacterPurchaseRequirementsConfigData
               : nullptr;
}

}  // namespace

// Takes just the id from the popup's data and asks the manager for the record, so a purchase or
// level-up is seen at the next call. Without data, manager or record the result is null, and
// callers have to check for it.
const Data::DefaultCharacterData* DefaultCharacterInfoPopup::Character() const {
    if (!Data()) return nullptr;
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr ? characters->GetDefaultCharacterData(Data()->DefaultCharacterData.Id)
                                 : nullptr;
}

// Errs towards locked: a missing character counts as locked, and without the level manager the
// player is taken to be at level 0.
bool DefaultCharacterInfoPopup::IsLocked() const {
    const Data::DefaultCharacterData* character = Character();
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "IsLocked");
    return character == nullptr || !character->IsUnlocked(level != nullptr ? level->Level() : 0);
}

void DefaultCharacterInfoPopup::OnShow() {
    const Data::DefaultCharacterData* character = Character();
    // Without a character nothing is drawn, but the listeners are still attached so that the popup
    // can be closed. The controllers stay empty on this path, which is why OnHide tests them.
    if (character == nullptr) {
        Platform::Log::Warning("[{0}] - OnShow: no character to show", OWNER);
        AddEvents();
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto info = factory.CreateModel<DefaultCharacterInfoModel>();
    info->CharacterId = character->Id;
    _defaultCharacterInfoController =
        factory.CreateController<DefaultCharacterInfoController>(info, _references.InfoView);

    // The first card the Rookie period boosts; none leaves the synergy hidden.
    const Data::CharacterConfigData* config = character->ConfigData();
    const Data::CharacterPeriodConfigData* rookie =
        config != nullptr ? config->GetCharacterPeriodConfigData(Common::CharacterPeriod::Rookie) : nullptr;
    CharacterPowerUpCardSynergyInfoView* synergy = _references.SynergyView;
    // A configuration, a Rookie period and at least one boosted card are all needed before front()
    // may be read. If one is absent the synergy controller stays empty, and the null checks here
    // and in OnHide rely on that.
    if (synergy != nullptr && rookie != nullptr && !rookie->CharacterPowerUpCardBoostConfigDataList.empty()) {
        auto model = factory.CreateModel<CharacterPowerUpCardSynergyInfoModel>();
        model->CharacterId = character->Id;
        model->CharacterType = Data::CharacterType::Default;
        model->CardId = rookie->CharacterPowerUpCardBoostConfigDataList.front().PowerUpCardId;
        _characterPowerUpCardSynergyInfoController =
            factory.CreateController<CharacterPowerUpCardSynergyInfoController>(model, synergy);
    } else if (synergy != nullptr) {
        synergy->Object().SetActive(false);
    }

    _defaultCharacterInfoController->Show();
    if (_characterPowerUpCardSynergyInfoController) _characterPowerUpCardSynergyInfoController->Show();
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Show();
    if (_references.GemBarView != nullptr) _references.GemBarView->Show();

    // The price text and its icon are set once per showing. Later events change only the colour of
    // the price, as the balance moves while the amount does not.
    InitTexts();
    InitPriceIcon();
    RefreshButtons();
    RefreshUpgradableState();
    RefreshContainers();
    // No request from this showing is pending yet, so the indicator starts hidden.
    SetShown(_references.GoWaitingResponse, false);
    // Subscribing comes last so that no event redraws the popup before its controllers and texts
    // are in place.
    AddEvents();
}

void DefaultCharacterInfoPopup::OnHide() {
    // Events go first, so no callback can run while the controllers are being taken down. Each
    // controller is shut down with DeInit before its pointer is dropped.
    RemoveEvents();
    if (_defaultCharacterInfoController) _defaultCharacterInfoController->DeInit();
    _defaultCharacterInfoController.reset();
    if (_characterPowerUpCardSynergyInfoController) _characterPowerUpCardSynergyInfoController->DeInit();
    _characterPowerUpCardSynergyInfoController.reset();
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Hide();
    if (_references.GemBarView != nullptr) _references.GemBarView->Hide();
}

void DefaultCharacterInfoPopup::OnAddEvents() {
    // Removing first makes a repeated call replace the listeners instead of doubling them.
    OnRemoveEvents();
    Support::Listen(_references.BtnHide, this, &DefaultCharacterInfoPopup::OnBtnHideClicked);
    Support::Listen(_references.BtnUpgrade, this, &DefaultCharacterInfoPopup::OnBtnUpgradeClicked);
    Support::Listen(_references.BtnPurchase, this, &DefaultCharacterInfoPopup::OnBtnPurchaseClicked);
    // The store is opened before it is moved to the gold section; the gem bar below does the same
    // with its own section.
    if (UI::Views::CoinBarView* coin = _references.CoinBarView)
        _subscriptions.Add(coin->OnBtnCoinClickedEvent, this,
                           [](Core::KEventSender, const Core::KEventArgs&) {
                               Support::OpenStore(OWNER, "OnBtnCoinClicked");
                               Support::SnapStore(StoreProductType::Gold);
                           });
    if (UI::Views::GemBarView* gem = _references.GemBarView)
        _subscriptions.Add(gem->OnBtnGemClickedEvent, this, [](Core::KEventSender, const Core::KEventArgs&) {
            Support::OpenStore(OWNER, "OnBtnGemClicked");
            Support::SnapStore(StoreProductType::Gem);
        });
    // Coins matter twice, for the gold cost of an upgrade and for a price in coins, so a coin
    // change refreshes both. Gems matter only for the purchase price.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                RefreshUpgradableState();
                RefreshPurchasePriceColor();
            });
        _subscriptions.Add(
            currency->OnGemValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                RefreshPurchasePriceColor();
            });
    }
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnAddEvents");
    // Both request buttons need the character manager and give up without it, so there would be no
    // answers for the subscriptions below to wait for.
    if (characters == nullptr) return;
    // For failures that leave the character as it was: nothing needs redrawing, but the indicator
    // must go or the popup would seem to wait forever.
    auto waitingOnly = [this](Core::KEventSender, const Core::KEventArgs&) {
        SetShown(_references.GoWaitingResponse, false);
    };
    // A level-up is not matched against the shown character, so any successful or failed one
    // redraws the popup and ends the waiting.
    _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                       [this](Core::KEventSender, const Application::Managers::CharacterLeveledUpEventArgs&) {
                           RefreshAfterAnswer();
                       });
    _subscriptions.Add(characters->OnLevelUpCharacterFailedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) { RefreshAfterAnswer(); });
    // An equip change concerns two characters, the one put on and the one taken off, so the popup
    // redraws if it shows either of them.
    _subscriptions.Add(
        characters->OnUpdateEquippedCharacterSucceededEvent, this,
        [this](Core::KEventSender, const Application::Managers::EquippedCharacterUpdatedEventArgs& e) {
            const Data::DefaultCharacterData* character = Character();
            if (character != nullptr &&
                (e.EquippedCharacterId == character->Id || e.UnequippedCharacterId == character->Id))
                RefreshAfterAnswer();
        });
    _subscriptions.Add(characters->OnUpdateEquippedCharacterFailedEvent, this, waitingOnly);
    _subscriptions.Add(
        characters->OnUpdateCharacterPurchaseStateSucceededEvent, this,
        [this](Core::KEventSender,
               const Application::Managers::UpdateCharacterPurchaseStateSucceededEventArgs& e) {
            // Only the purchase of the shown character counts. The answer for another one leaves
            // both the indicator and the buttons alone.
            const Data::DefaultCharacterData* character = Character();
            if (character != nullptr && e.CharacterId == character->Id) RefreshAfterAnswer();
        });
    _subscriptions.Add(characters->OnUpdateCharacterPurchaseStateFailedEvent, this, waitingOnly);
    // A purchase the purchase manager refuses at once (no store, one in progress, offline)
    // never reaches the character manager: the waiting indicator goes with the refusal.
    if (auto* purchase = App::FindAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>())
        _subscriptions.Add(purchase->PurchaseFailedEvent(), this, waitingOnly);
}

// Button clicks are not held by the subscription list, so they have to be removed one by one.
// Buttons the template does not provide are skipped.
void DefaultCharacterInfoPopup::OnRemoveEvents() {
    _subscriptions.Clear();
    for (UI::Controls::KButton* button :
         {_references.BtnHide, _references.BtnUpgrade, _references.BtnPurchase})
        if (button != nullptr) button->RemoveOnClickListener();
}

// Redraws what depends on ownership, level or lock state once an answer is in. The price, its icon
// and the unlock text come from configuration and are not repeated.
void DefaultCharacterInfoPopup::RefreshAfterAnswer() {
    SetShown(_references.GoWaitingResponse, false);
    RefreshButtons();
    RefreshContainers();
    RefreshUpgradableState();
}

void DefaultCharacterInfoPopup::InitTexts() {
    const Data::DefaultCharacterData* character = Character();
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    if (config == nullptr) return;
    // For an unlock level of 7 the second line reads "reach Level 7", with "Level 7" in the markup
    // colour.
    SetText(_references.TxtLockedInfo,
            fmt::format("You need to\nreach <color=#3DFF00>Level {0}</color>\nto use this\nball",
                        config->UnlockLevel));
    // A character without a price leaves the price text and its colour untouched.
    if (const Data::CharacterPurchaseRequirementsConfigData* price = PriceOf(*character)) {
        SetText(_references.TxtPurchasePrice, std::to_string(price->Amount));
        RefreshPurchasePriceColor();
    }
}

void DefaultCharacterInfoPopup::InitPriceIcon() {
    const Data::DefaultCharacterData* character = Character();
    const Data::CharacterPurchaseRequirementsConfigData* price =
        character != nullptr ? PriceOf(*character) : nullptr;
    if (price == nullptr) return;
    // Only the gem code selects the gem icon; any other currency gets the gold one.
    SpriteResourceProvider::SetPicture(_references.ImgPurchasePriceIcon,
                                       price->VCType == GEM
                                           ? SpriteResourceProvider::GetCurrencyIconGemBorderedMedium()
                                           : SpriteResourceProvider::GetCurrencyIconGoldBorderedSmall());
}

void DefaultCharacterInfoPopup::RefreshPurchasePriceColor() {
    const Data::DefaultCharacterData* character = Character();
    // Once the character is owned the price no longer matters, so its colour is left alone.
    if (character == nullptr || character->IsPurchased || _references.TxtPurchasePrice == nullptr) return;
    const Data::CharacterPurchaseRequirementsConfigData* price = PriceOf(*character);
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "RefreshPurchasePriceColor");
    if (price == nullptr || currency == nullptr) return;
    // A coin price is tested against the coins and any other price against the gems. If an amount
    // of 500 coins is refused, the text takes PRICE_SHORT_COLOR; otherwise it takes
    // COIN_PRICE_COLOR.
    if (price->VCType == COIN)
        _references.TxtPurchasePrice->SetTextColor(
            currency->AllowBuyWithCoin(price->Amount) ? COIN_PRICE_COLOR : PRICE_SHORT_COLOR);
    else
        _references.TxtPurchasePrice->SetTextColor(
            currency->AllowBuyWithGem(price->Amount) ? GEM_PRICE_COLOR : PRICE_SHORT_COLOR);
}

// A maxed or locked character offers no action, so both buttons and the target level disappear. In
// all other cases exactly one button is shown: upgrade if the character is owned, purchase if not.
void DefaultCharacterInfoPopup::RefreshButtons() {
    const Data::DefaultCharacterData* character = Character();
    if (character == nullptr) return;
    if (character->IsCharacterMaxed || IsLocked()) {
        SetButtonShown(_references.BtnUpgrade, false);
        SetButtonShown(_references.BtnPurchase, false);
        SetShown(_references.GoUpgradeToLevelContainer, false);
        return;
    }
    // The target is the level after the current one within the period: at period level 3 the text
    // reads 4.
    SetText(_references.TxtUpgradeToLevel, fmt::format("{0}", character->PeriodLevel + 1));
    SetShown(_references.GoUpgradeToLevelContainer, character->IsPurchased);
    SetButtonShown(_references.BtnUpgrade, character->IsPurchased);
    SetButtonShown(_references.BtnPurchase, !character->IsPurchased);
}

// The mark needs a character that is unlocked, owned and not yet maxed, and whose requirements the
// manager reports as filled.
void DefaultCharacterInfoPopup::RefreshUpgradableState() {
    const Data::DefaultCharacterData* character = Character();
    if (character == nullptr || IsLocked() || !character->IsPurchased || character->IsCharacterMaxed) {
        SetShown(_references.GoUpgradableContainer, false);
        return;
    }
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "RefreshUpgradableState");
    const Data::CharacterLevelUpRequirementsConfigData* requirement = Support::Requirement(*character, OWNER);
    SetShown(
        _references.GoUpgradableContainer,
        characters != nullptr && characters->IsDefaultCharacterRequirementsFilled(character, requirement));
    // The upgrade price is updated even if the requirements are not met, so the player still sees
    // the cost. Without a requirement the earlier text stays.
    if (requirement != nullptr)
        Support::SetUpgradePrice(_references.TxtUpgradePrice, requirement->GoldAmount, OWNER);
}

// Lock state comes before ownership. A locked character shows only the locked info, an unlocked
// one not yet bought shows the purchase info and the unlock-to-upgrade hint, an owned and maxed
// one shows the maxed info, and an owned one that can still grow shows none of the four.
void DefaultCharacterInfoPopup::RefreshContainers() {
    const Data::DefaultCharacterData* character = Character();
    if (character == nullptr) return;
    const bool locked = IsLocked();
    SetShown(_references.GoLockedInfoContainer, locked);
    SetShown(_references.GoPurchaseInfoContainer, !locked && !character->IsPurchased);
    SetShown(_references.GoUnlockToUpgradeContainer, !locked && !character->IsPurchased);
    SetShown(_references.GoMaxedInfoContainer,
             !locked && character->IsPurchased && character->IsCharacterMaxed);
}

void DefaultCharacterInfoPopup::OnBtnUpgradeClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnUpgradeClicked");
    const Data::DefaultCharacterData* character = Character();
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnBtnUpgradeClicked");
    if (character == nullptr || characters == nullptr) return;
    if (!characters->AllowRequestLevelUpDefaultCharacter(character->Id)) {
        // With the button shown, the gold is short.
        Support::OpenStore(OWNER, "OnBtnUpgradeClicked");
        return;
    }
    // The indicator goes on before the request. If the manager answered within the call, the event
    // would hide the indicator first, and turning it on afterwards would leave it stuck.
    SetShown(_references.GoWaitingResponse, true);
    characters->RequestCommand_LevelUpDefaultCharacter(character->Id);
}

void DefaultCharacterInfoPopup::OnBtnPurchaseClicked() {
    // Turned on ahead of all checks, so each exit below that sends no purchase has to turn it off
    // again. Only the path to PurchaseProduct leaves it on, for an event to clear later.
    SetShown(_references.GoWaitingResponse, true);
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPurchaseClicked");
    const Data::DefaultCharacterData* character = Character();
    const Data::CharacterPurchaseRequirementsConfigData* price =
        character != nullptr ? PriceOf(*character) : nullptr;
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnBtnPurchaseClicked");
    const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnBtnPurchaseClicked");
    // An unpriced default is owned from the start, so a price is always there to pay.
    if (character == nullptr || price == nullptr || currency == nullptr || characters == nullptr) {
        SetShown(_references.GoWaitingResponse, false);
        return;
    }
    // Each currency is tested only for prices in that currency, and the popup receives the price
    // so that it can name the amount needed.
    if (price->VCType == COIN && !currency->AllowBuyWithCoin(price->Amount)) {
        Application::Helpers::PopupHelper::ShowNotEnoughCoinPopup(price->Amount, false);
        SetShown(_references.GoWaitingResponse, false);
        return;
    }
    if (price->VCType == GEM && !currency->AllowBuyWithGem(price->Amount)) {
        Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(price->Amount);
        SetShown(_references.GoWaitingResponse, false);
        return;
    }
    // This check follows the balance checks so that a player who is short gets the matching popup,
    // whereas a refusal here ends without any message.
    if (!characters->AllowPurchaseDefaultCharacter(character->Id)) {
        SetShown(_references.GoWaitingResponse, false);
        return;
    }
    // The character's card id doubles as the store product id, both for this lookup and for the
    // purchase itself.
    const Backend::KStoreProductData* product =
        Backend::PlayFabDataStore::GetKStoreProductData(character->CardId);
    auto* purchase = App::NeedAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>(
        OWNER, "OnBtnPurchaseClicked");
    // Both the product and the purchase manager are needed to go on; only a missing product is
    // logged here.
    if (product == nullptr || purchase == nullptr) {
        if (product == nullptr)
            Platform::Log::Warning("[{0}] - OnBtnPurchaseClicked: no store product {1}", OWNER,
                                   character->CardId);
        SetShown(_references.GoWaitingResponse, false);
        return;
    }
    // Nothing is redrawn after this call. The purchase-state event does that on success, and a
    // failure or refusal event just hides the indicator.
    purchase->PurchaseProduct(character->CardId, product->ProductType, product->ProductPurchaseType,
                              product->Price);
}

void DefaultCharacterInfoPopup::OnBtnHideClicked() {
    // The manager is told before the popup hides. Hiding does not depend on it, so the popup
    // closes even when the manager is missing.
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnBtnHideClicked"))
        characters->DeactivateCharacterInfoPopup();
    Hide();
}

}  // namespace Tessaly::Swishvale::Characters
