/*
 * Runs the store's row of six screens: fills and shows them, refreshes or hides them as a group,
 * and scrolls the row to one of them. SetSceneReferences has to come first, because the later
 * steps work through the references it stores. While events are connected, purchases, offer
 * answers and season pass updates refresh or hide the screens they concern. Whether the season
 * pass and card pack screens appear is decided here from the player's and the catalogue's data.
 */
#include "store/presentation/StoreView.h"

#include <memory>
#include <string>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LevelManager.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "store/application/OfferManager.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/box/StoreMenuScreenBoxUI.h"
#include "store/presentation/cardpack/StoreMenuScreenCharacterCardPackUI.h"
#include "store/presentation/currency/StoreMenuScreenGemUI.h"
#include "store/presentation/currency/StoreMenuScreenGoldUI.h"
#include "store/presentation/offer/StoreMenuScreenOfferUI.h"
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Store {
namespace {

constexpr const char* OWNER = "StoreView";

// A screen's part of the shell: a new record, then shown; hidden only while shown.
template <typename TData, typename TScreen, typename TList>
void ShowScreen(TScreen* screen, TList products) {
    if (screen == nullptr) return;
    auto data = std::make_shared<TData>();
    data->ProductList = std::move(products);
    screen->SetData(std::move(data));
    screen->Show();
}

template <typename TScreen>
void HideScreen(TScreen* screen) {
    if (screen != nullptr && screen->Visible()) screen->Hide();
}

template <typename TScreen>
void RefreshScreen(TScreen* screen) {
    // A hidden screen needs no refresh, since it is given a new record before its next show.
    if (screen != nullptr && screen->Visible()) screen->Refresh();
}

template <typename TScreen>
Platform::RectTransform* VisibleRect(TScreen* screen) {
    // A missing screen and a hidden one both give nullptr, so a snap treats them alike.
    if (screen == nullptr || !screen->Visible()) return nullptr;
    return &Platform::RectTransform::Of(screen->Object());
}

const char* TypeName(StoreProductType type) {
    switch (type) {
        case StoreProductType::Gold:
            return "Gold";
        case StoreProductType::Gem:
            return "Gem";
        case StoreProductType::Box:
            return "Box";
        case StoreProductType::Offer:
            return "Offer";
        case StoreProductType::SeasonPass:
            return "SeasonPass";
        case StoreProductType::CharacterPack:
            return "CharacterPack";
    }
    // Reached for a value outside the enumerators. The switch has no default, so a compiler can
    // warn when a new type is not handled.
    return "?";
}

}  // namespace

void StoreView::SetSceneReferences(const SceneReferences& r) {
    // Uses of these references test for null, so one left unset turns off its own part of the
    // store and the rest still works.
    _cntStoreScreenContent = r.CntStoreScreenContent;
    _seasonPassScreenUI = r.SeasonPassScreenUI;
    _offerScreenUI = r.OfferScreenUI;
    _characterCardPackScreenUI = r.CharacterCardPackScreenUI;
    _boxScreenUI = r.BoxScreenUI;
    _gemScreenUI = r.GemScreenUI;
    _goldScreenUI = r.GoldScreenUI;
    _layoutGroup = r.LayoutGroup;
    _scrollRect = r.ScrollRect;
    _goHideContainer = r.GoHideContainer;
    _btnHide = r.BtnHide;
}

// --- show and hide ---

void StoreView::OnShow() {
    InitUIs();
    InitHide();
}

void StoreView::InitUIs() {
    InitSeasonPassScreen();
    // The offer screen gets an empty record and hides itself until the offers are ready.
    if (StoreMenuScreenOfferUI* offers = _offerScreenUI.Get()) {
        offers->SetData(std::make_shared<StoreMenuScreenOfferUIData>());
        offers->Show();
    }
    InitCharacterCardPackScreen();
    ShowScreen<StoreMenuScreenBoxUIData>(_boxScreenUI.Get(),
                                         Backend::PlayFabDataStore::GetBoxProductDataList());
    ShowScreen<StoreMenuScreenGemUIData>(_gemScreenUI.Get(),
                                         Backend::PlayFabDataStore::GetGemProductDataList());
    ShowScreen<StoreMenuScreenGoldUIData>(_goldScreenUI.Get(),
                                          Backend::PlayFabDataStore::GetGoldProductDataList());
    // Comes last so the row is measured once, after the screens above have made their cards.
    RebuildLayout();
}

void StoreView::InitCharacterCardPackScreen() {
    StoreMenuScreenCharacterCardPackUI* screen = _characterCardPackScreenUI.Get();
    if (screen == nullptr) return;
    std::vector<Backend::CharacterCardPackStoreProductData> products =
        Backend::PlayFabDataStore::GetCharacterCardPackStoreProductDataList();
    // No pack on sale: the screen is left as it is.
    if (products.empty()) return;
    // Stays false when the config repository is missing, which hides the screen. One enabled
    // product is enough to show it, and the whole list is then handed over: with A disabled and B
    // enabled the loop stops at B, and both A and B reach the screen.
    bool anyEnabled = false;
    if (const auto* configs = App::ConfigRepositoryContainer::Instance()
                                  .Get<App::ConfigRepositorySlot::CharacterCardPackConfig>()) {
        for (const auto& product : products) {
            const Data::CharacterCardPackConfigData* config =
                configs->GetCharacterCardPackConfigData(product.ProductId);
            // The id is compared as well, so a record that belongs to another product does not
            // count as enabling this one.
            if (config != nullptr && config->State && config->Id == product.ProductId) {
                anyEnabled = true;
                break;
            }
        }
    }
    if (anyEnabled)
        ShowScreen<StoreMenuScreenCharacterCardPackUIData>(screen, std::move(products));
    else
        HideScreen(screen);
}

void StoreView::InitHide() {
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    // Without a scene controller this is false, so the container is off there just as it is
    // outside the Game scene.
    const bool inGame = scenes != nullptr && scenes->CurrentAppScene() == App::AppSceneName::Game;
    if (Platform::SceneObject* container = _goHideContainer.Get()) container->SetActive(inGame);
}

void StoreView::OnHide() {
    // One unit on each axis, as the row has always been put back; not the origin.
    if (Platform::HorizontalLayoutGroup* layout = _layoutGroup.Get())
        layout->Object().GetTransform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    DeInit();
}

// Screens that were not shown, such as a season pass screen that was not allowed, are skipped, so
// a screen's hide runs only to end a show.
void StoreView::DeInit() {
    HideScreen(_seasonPassScreenUI.Get());
    HideScreen(_offerScreenUI.Get());
    HideScreen(_characterCardPackScreenUI.Get());
    HideScreen(_boxScreenUI.Get());
    HideScreen(_gemScreenUI.Get());
    HideScreen(_goldScreenUI.Get());
}

// Updates the screens that are visible and shows none: a card pack screen left hidden at show time
// stays hidden until the store is shown again.
void StoreView::OnRefresh() {
    RefreshScreen(_seasonPassScreenUI.Get());
    RefreshScreen(_offerScreenUI.Get());
    RefreshScreen(_characterCardPackScreenUI.Get());
    RefreshScreen(_boxScreenUI.Get());
    RefreshScreen(_gemScreenUI.Get());
    RefreshScreen(_goldScreenUI.Get());
    RebuildLayout();
}

void StoreView::RebuildLayout() {
    // The rebuild happens at once instead of waiting for a later layout pass, so code that
    // follows, such as a snap, works with the new sizes.
    if (Platform::SceneObject* content = _cntStoreScreenContent.Get())
        Platform::RectTransform::Of(*content).RebuildLayoutImmediate();
}

// --- events ---

void StoreView::OnAddEvents() {
    // A second call begins with an empty set, so one purchase does not refresh the store twice.
    _subscriptions.Clear();
    // Each manager is looked up on its own, so a missing one costs its own event and the others
    // are still connected.
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnAddEvents"))
        _subscriptions.Add(purchase->OnPurchaseSuccessEvent, this, &StoreView::OnPurchaseSuccess);
    if (auto* offers = App::Need<App::AppManagerSlot::Offer>(OWNER, "OnAddEvents"))
        _subscriptions.Add(offers->OnRequestUpdateOfferStateCallbackEvent, this,
                           &StoreView::OnRequestUpdateOfferStateCallback);
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents"))
        _subscriptions.Add(season->OnSeasonPassDataUpdatedEvent, this, &StoreView::OnSeasonPassDataUpdated);
    if (auto* button = _btnHide.Get()) {
        // The old listener goes first, so that showing the store again does not make one click
        // raise the hide event twice.
        button->RemoveOnClickListener();
        button->AddOnClickListener([this] { OnBtnHideClicked(); });
    }
}

void StoreView::OnRemoveEvents() {
    _subscriptions.Clear();
    // The listener captures this view, so it has to be off the button before the view goes away.
    if (auto* button = _btnHide.Get()) button->RemoveOnClickListener();
}

void StoreView::OnPurchaseSuccess(Core::KEventSender,
                                  const Application::Managers::PurchaseSuccessEventArgs&) {
    // The whole store is refreshed, not just the bought product's screen, because a purchase can
    // change a balance that decides how prices on other screens are coloured.
    Refresh();
}

void StoreView::OnRequestUpdateOfferStateCallback(
    Core::KEventSender, const Application::Managers::RequestUpdateOfferStateCallbackEventArgs&) {
    // The bought offer is no longer active; a hidden screen builds its cards at its next show.
    if (StoreMenuScreenOfferUI* offers = _offerScreenUI.Get()) offers->Refresh();
}

void StoreView::OnSeasonPassDataUpdated(Core::KEventSender, const Core::KEventArgs&) {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnSeasonPassDataUpdated");
    const Data::SeasonPassUserData* record = season != nullptr ? season->SeasonPassUserData() : nullptr;
    // The event does not say what changed, so the record is read instead: while it is not premium,
    // the screen and the popups stay as they are.
    if (record == nullptr || !record->IsPremium) return;
    // The pass just bought: its screen goes, and so do the purchase's popups.
    HideScreen(_seasonPassScreenUI.Get());
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnSeasonPassDataUpdated"))
        popups->HideAll();
}

void StoreView::OnBtnHideClicked() {
    // Played before the event is raised, because a listener may close the store in answer to it.
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Tessaly::Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
}

// --- season pass ---

bool StoreView::AllowShowSeasonPassScreen() {
    const auto* season = App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>();
    // Until the manager is initialised the answer is no, so the screen stays away instead of being
    // decided on unfinished data.
    if (season == nullptr || !season->IsSeasonPassInitialized) return false;
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "AllowShowSeasonPassScreen");
    // Reaching the unlock level is enough: with an unlock level of 5, level 4 is refused and level
    // 5 goes on to the record.
    if (level == nullptr || level->Level() < season->SeasonPassUnlockLevel()) return false;
    const Data::SeasonPassUserData* record = season->SeasonPassUserData();
    // A player whose pass is already premium has nothing to buy here, so an active pass alone does
    // not show the screen.
    return record != nullptr && record->State == Common::SeasonPassState::Active && !record->IsPremium;
}

void StoreView::InitSeasonPassScreen() {
    StoreMenuScreenSeasonPassUI* screen = _seasonPassScreenUI.Get();
    if (screen == nullptr) return;
    // Hiding first means a screen still visible from before is shown afresh with new data, and one
    // that is no longer allowed ends up hidden.
    HideScreen(screen);
    if (!AllowShowSeasonPassScreen()) return;
    screen->SetData(StoreMenuScreenSeasonPassUI::CatalogueData());
    screen->Show();
}

// Decides again while the store is open, with three outcomes: a screen no longer allowed is
// hidden, a visible one is refreshed in place, and a hidden one that has become allowed gets new
// catalogue data and is shown. Unlike InitSeasonPassScreen it rebuilds the layout itself, since no
// caller here does so afterwards.
void StoreView::RefreshSeasonPassScreen() {
    StoreMenuScreenSeasonPassUI* screen = _seasonPassScreenUI.Get();
    if (screen == nullptr) return;
    if (!AllowShowSeasonPassScreen()) {
        HideScreen(screen);
        // The row has to close the gap the hidden screen leaves.
        RebuildLayout();
        return;
    }
    if (screen->Visible()) {
        screen->Refresh();
    } else {
        // The data has to be set before Show, because a hidden screen may hold none or an old
        // record.
        screen->SetData(StoreMenuScreenSeasonPassUI::CatalogueData());
        screen->Show();
    }
    RebuildLayout();
}

// --- snap ---

Platform::RectTransform* StoreView::ScreenRect(StoreProductType type) const {
    switch (type) {
        case StoreProductType::Gold:
            return VisibleRect(_goldScreenUI.Get());
        case StoreProductType::Gem:
            return VisibleRect(_gemScreenUI.Get());
        case StoreProductType::Box:
            return VisibleRect(_boxScreenUI.Get());
        case StoreProductType::CharacterPack:
            return VisibleRect(_characterCardPackScreenUI.Get());
        case StoreProductType::Offer:
            return VisibleRect(_offerScreenUI.Get());
        case StoreProductType::SeasonPass:
            return VisibleRect(_seasonPassScreenUI.Get());
    }
    return nullptr;
}

void StoreView::SnapToScreenUI(StoreProductType type) {
    // Cards made a moment ago take their sizes first.
    RebuildLayout();
    const Platform::HorizontalLayoutGroup* layout = _layoutGroup.Get();
    // Both sides are added up: a left padding of 40 and a right padding of 60 pass 100 to the
    // scroll. Without a layout group it is 0.
    const float padding = layout != nullptr ? layout->GetPadding().left + layout->GetPadding().right : 0.0f;
    Platform::RectTransform* target = ScreenRect(type);
    if (target == nullptr) {
        // Scrolling toward a hidden screen would show its neighbours' edge: stay where the row is.
        Platform::Log::Info("[{0}] - SnapToScreenUI: the {1} screen is hidden, not scrolled", OWNER,
                            TypeName(type));
        return;
    }
    // InOutExpo starts and ends slowly and moves fastest in the middle of SNAP_DURATION. Without a
    // scroll rect the request ends here and the row stays put.
    if (Components::UI::KScrollRect* scroll = _scrollRect.Get())
        scroll->SnapToHorizontalTarget(target, SNAP_DURATION, Platform::Ease::InOutExpo, padding);
}

}  // namespace Tessaly::Swishvale::Store
