/*
 * Runs the customise popup: it joins a character preview, the ball list and the coin and gem bars,
 * and handles the events they raise. Showing creates both controllers before events are added,
 * since handlers are attached to the list's controller, and hiding removes the events before it
 * takes the controllers down. Choosing a ball changes only the preview, while a purchase request
 * passes a balance check before it reaches the ball manager. A change of equipped character
 * replaces the preview's controller and leaves the list as it is.
 */
#include "characters/presentation/CharacterCustomizePopup.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/BallManager.h"
#include "characters/application/CharacterManager.h"
#include "characters/application/data/BallDataRepository.h"
#include "characters/presentation/CharacterInfoPopupSupport.h"
#include "common/CharacterData.h"
#include "common/StoreProductType.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

namespace Tessaly::Swishvale::Characters {

TESSALY_POPUP(CharacterCustomizePopup, Lobby);

namespace {

using Store::StoreProductType;
namespace Support = CharacterInfoPopupSupport;

constexpr const char* OWNER = "CharacterCustomizePopup";
constexpr const char* COIN = "GO";
constexpr const char* GEM = "GM";

}  // namespace

void CharacterCustomizePopup::ShowOrQueue(const Data::CharacterConfigData& characterConfigData) {
    auto data = std::make_shared<Data::CharacterCustomizePopupData>();
    // The popup keeps its own copy, so replacing the character later in OnEquippedCharacterUpdated
    // does not change the caller's configuration.
    data->CharacterConfigData = characterConfigData;
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(POPUP_NAME, data, true));
}

void CharacterCustomizePopup::ShowOrQueueForEquippedCharacter(const char* owner, const char* step) {
    const auto* characters = App::Need<App::AppManagerSlot::Character>(owner, step);
    if (characters == nullptr) return;
    const Data::CharacterData* equipped = characters->EquippedCharacterData();
    // No equipped character and an equipped id without configuration both end as a null config,
    // which gives the same warning and shows nothing.
    const Data::CharacterConfigData* config =
        equipped != nullptr ? characters->GetCharacterConfigData(equipped->Id) : nullptr;
    if (config == nullptr) {
        Platform::Log::Warning("[{0}] - {1}: no equipped character; {2} not shown", owner, step, POPUP_NAME);
        return;
    }
    ShowOrQueue(*config);
}

// --- show and hide ---

void CharacterCustomizePopup::OnShow() {
    InitializeCharacterMVC();
    if (CharacterCustomizeBallView* list = _references.CharacterCustomizeBallView) {
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        auto model = factory.CreateModel<CharacterCustomizeBallModel>();
        // Without a ball manager the list pointer stays null. The controller is still created, and
        // the view then builds no items.
        if (auto* balls = App::Need<App::AppManagerSlot::Ball>(OWNER, "OnShow"))
            model->BallUserDataList = &balls->BallUserDataList();
        _characterCustomizeBallController =
            factory.CreateController<CharacterCustomizeBallController>(model, list);
    }
    // Set at each show before ApplyMenuState, which reads it to decide whether the list appears.
    _activeMenuState = CharacterCustomizePopupMenuState::Balls;
    if (_references.CharacterView != nullptr) _references.CharacterView->SetShadowActive(false);
    if (_characterController) _characterController->Show();
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Show();
    if (_references.GemBarView != nullptr) _references.GemBarView->Show();
    ApplyMenuState();
    // Comes after the controllers are created, because OnAddEvents subscribes to the list's
    // controller only if it exists by then; otherwise its purchase and choice events would go
    // unheard.
    AddEvents();
}

void CharacterCustomizePopup::OnHide() {
    // Events go first, while the controllers and views they are attached to are still set up.
    RemoveEvents();
    DeInitializeCharacterMVC();
    if (_characterCustomizeBallController) _characterCustomizeBallController->DeInit();
    _characterCustomizeBallController.reset();
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Hide();
    if (_references.GemBarView != nullptr) _references.GemBarView->Hide();
}

void CharacterCustomizePopup::InitializeCharacterMVC() {
    // Dropping the old controller first lets this run again while the popup is shown, as a change
    // of equipped character does. The new controller is only created here: the caller has to call
    // Show, and has to expect none when the data or the view is missing.
    DeInitializeCharacterMVC();
    if (!Data() || _references.CharacterView == nullptr) return;
    _characterController =
        CharacterController::Create(Data()->CharacterConfigData, _references.CharacterView,
                                    {.CharacterMenuBounce = true}, OWNER, "InitializeCharacterMVC");
}

void CharacterCustomizePopup::DeInitializeCharacterMVC() {
    if (_characterController) _characterController->DeInit();
    _characterController.reset();
}

void CharacterCustomizePopup::ApplyMenuState() {
    if (!_characterCustomizeBallController) return;
    // Hiding the list destroys its items, so the show that follows builds them again and returns
    // the selection to the ball in use.
    _characterCustomizeBallController->Hide();
    if (_activeMenuState == CharacterCustomizePopupMenuState::Balls)
        _characterCustomizeBallController->Show();
}

void CharacterCustomizePopup::OnAddEvents() {
    OnRemoveEvents();
    Support::Listen(_references.BtnHide, this, &CharacterCustomizePopup::OnBtnHideClicked);
    Support::Listen(_references.BtnBallMenu, this, &CharacterCustomizePopup::OnBtnBallMenuClicked);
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
    // These subscriptions belong to this one controller, so a new one would need OnAddEvents
    // again. Nothing here subscribes to the character controller, which is why that one can be
    // replaced while the popup is shown.
    if (CharacterCustomizeBallController* list = _characterCustomizeBallController.get()) {
        _subscriptions.Add(list->OnBtnPurchaseClickedEvent, this,
                           &CharacterCustomizePopup::OnBallPurchaseRequested);
        _subscriptions.Add(list->OnBallItemBtnBallClickedEvent, this, &CharacterCustomizePopup::OnBallChosen);
    }
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnAddEvents"))
        _subscriptions.Add(characters->OnUpdateEquippedCharacterSucceededEvent, this,
                           &CharacterCustomizePopup::OnEquippedCharacterUpdated);
}

void CharacterCustomizePopup::OnRemoveEvents() {
    _subscriptions.Clear();
    for (UI::Controls::KButton* button : {_references.BtnHide, _references.BtnBallMenu})
        if (button != nullptr) button->RemoveOnClickListener();
}

// --- controls and events ---

void CharacterCustomizePopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Hide();
}

void CharacterCustomizePopup::OnBtnBallMenuClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnBallMenuClicked");
    // A press while the list is already up stops here. Going on would rebuild the items and lose
    // the player's selection.
    if (_activeMenuState == CharacterCustomizePopupMenuState::Balls) return;
    _activeMenuState = CharacterCustomizePopupMenuState::Balls;
    ApplyMenuState();
}

void CharacterCustomizePopup::OnBallPurchaseRequested(Core::KEventSender,
                                                      const CharacterCustomizeBallEventArgs& e) {
    const Data::BallUserData& ball = e.BallUserData;
    // One arm is a temporary, so the expression yields a copy of the optional, and the const
    // reference keeps that copy alive to the end of the method. It is empty for a ball without
    // configuration.
    const auto& requirement = ball.Config ? ball.Config->BallPurchaseRequirementsConfigData
                                          : std::optional<Data::BallPurchaseRequirementsConfigData>{};
    if (requirement) {
        const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnBtnPurchaseClicked");
        // Without a currency manager the balance cannot be checked, so a ball with a price is not
        // requested.
        if (currency == nullptr) return;
        // For a ball at 500 GO, a false AllowBuyWithCoin(500) opens the popup with 500, the full
        // price and not the missing part, and ends the request. A code that is neither GO nor GM
        // passes both checks and is left to AllowPurchaseBall.
        if (requirement->VCType == COIN && !currency->AllowBuyWithCoin(requirement->Amount)) {
            Application::Helpers::PopupHelper::ShowNotEnoughCoinPopup(requirement->Amount, false);
            return;
        }
        if (requirement->VCType == GEM && !currency->AllowBuyWithGem(requirement->Amount)) {
            Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(requirement->Amount);
            return;
        }
    }
    auto* balls = App::Need<App::AppManagerSlot::Ball>(OWNER, "OnBtnPurchaseClicked");
    // The buttons are not touched here: the ball view redraws them when the manager raises
    // OnBallPurchasedEvent.
    if (balls != nullptr && balls->AllowPurchaseBall(ball.Id)) balls->RequestPurchaseBall(ball.Id);
}

void CharacterCustomizePopup::OnBallChosen(Core::KEventSender, const CharacterCustomizeBallEventArgs& e) {
    if (!_characterController || !_characterController->Model()) return;
    // Only the preview's model takes the id; this handler leaves the profile's ball as it is until
    // Equip is pressed. The id is written before Refresh so that the redraw can use it.
    _characterController->Model()->BallId = e.BallUserData.Id;
    _characterController->Refresh();
}

void CharacterCustomizePopup::OnEquippedCharacterUpdated(
    Core::KEventSender, const Application::Managers::EquippedCharacterUpdatedEventArgs& e) {
    const auto* characters =
        App::Need<App::AppManagerSlot::Character>(OWNER, "OnUpdateEquippedCharacterSucceeded");
    const Data::CharacterConfigData* config =
        characters != nullptr ? characters->GetCharacterConfigData(e.EquippedCharacterId) : nullptr;
    // An id without configuration leaves the current preview standing.
    if (config == nullptr || !Data()) return;
    // Written first, because InitializeCharacterMVC builds the new controller from it. The shadow
    // and Show steps of OnShow are then repeated, as the new controller has not been shown yet.
    Data()->CharacterConfigData = *config;
    InitializeCharacterMVC();
    if (_references.CharacterView != nullptr) _references.CharacterView->SetShadowActive(false);
    if (_characterController) _characterController->Show();
}

}  // namespace Tessaly::Swishvale::Characters
