/*
 * Fills the lobby's Free TV tab from the reward repository and keeps the two in step while the tab
 * is open. Showing the tab orders the column, then hands the box, pack and gold screens data
 * objects that point into the repository; hiding the tab hides the screens. Those pointers hold
 * until the repository is rebuilt, so the reward manager's success event runs the Init methods
 * again with the new records. Gold takes another road there: a visible gold screen keeps its data
 * object and gets a new pointer and a refresh.
 */
#include "freetv/presentation/FreeTvMenuView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTvMenuController.h"
#include "freetv/presentation/FreeTvScreenBoxUI.h"
#include "freetv/presentation/FreeTvScreenCardUI.h"
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {

constexpr const char* OWNER = "FreeTvMenuView";

Data::FreeTVRewardDataRepository* Repository() {
    return App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
}

}  // namespace

TESSALY_SCREEN_MENU(FreeTvMenuController, LobbyTabs, Lobby::LobbyMenu::FreeTv);

void FreeTvMenuView::Init() {
    // The box screens come first (the list's last one on top), then the pack screen, then the
    // gold screen, then the rest in their scene order.
    if (FreeTvScreenGoldUI* gold = _references.FreeTvScreenGoldUI) gold->Object().SetAsFirstSibling();
    // SetAsFirstSibling puts an object ahead of its siblings, so the calls run from the bottom of
    // the column to the top: the pack, moved after the gold, ends above it.
    if (FreeTvScreenCharacterCardPackUI* pack = _references.FreeTvScreenCharacterCardPackUI)
        pack->Object().SetAsFirstSibling();
    // With boxes A, B and C in the list the column ends as C, B, A, pack, gold, then the rest.
    for (FreeTvScreenBoxRepeatableUI* box : _references.FreeTvScreenBoxRepeatableUIList)
        if (box != nullptr) box->Object().SetAsFirstSibling();
    InitGoldRewardUI();
    InitRepeatableBoxRewardUI();
    InitCharacterCardPackRewardUI();
    InitCardEpicRewardUI();
}

void FreeTvMenuView::DeInit() {
    if (FreeTvScreenGoldUI* gold = _references.FreeTvScreenGoldUI) gold->Hide();
    if (FreeTvScreenCharacterCardPackUI* pack = _references.FreeTvScreenCharacterCardPackUI) pack->Hide();
    for (FreeTvScreenBoxRepeatableUI* box : _references.FreeTvScreenBoxRepeatableUIList)
        if (box != nullptr) box->Hide();
    if (FreeTvScreenCardEpicUI* epic = _references.FreeTvScreenCardEpicUI) epic->Hide();
}

void FreeTvMenuView::InitGoldRewardUI() {
    FreeTvScreenGoldUI* screen = _references.FreeTvScreenGoldUI;
    if (screen == nullptr) return;
    Data::FreeTVRewardDataRepository* repository = Repository();
    Data::FreeTVGoldRewardData* gold = repository != nullptr ? repository->GetGoldRewardData() : nullptr;
    if (gold == nullptr) {
        screen->Hide();
        screen->Object().SetActive(false);
        return;
    }
    auto data = std::make_shared<FreeTvScreenGoldUIData>();
    data->RewardData = gold;
    screen->SetData(std::move(data));
    screen->Show();
}

void FreeTvMenuView::InitRepeatableBoxRewardUI() {
    Data::FreeTVRewardDataRepository* repository = Repository();
    std::vector<Data::FreeTVRepeatableBoxRewardData>* boxes =
        repository != nullptr ? repository->GetRepeatableBoxRewardData() : nullptr;
    // Nothing is hidden here, so a caller with box screens still open has to hide them first, as
    // OnGetFreeTVRewardDataSuccess does.
    if (boxes == nullptr) return;
    const std::vector<FreeTvScreenBoxRepeatableUI*>& screens = _references.FreeTvScreenBoxRepeatableUIList;
    if (boxes->size() > screens.size())
        Platform::Log::Warning(
            "[{0}] - InitRepeatableBoxRewardUI: {1} boxes for {2} screens, the rest left out", OWNER,
            boxes->size(), screens.size());
    // Screens beyond the boxes stay hidden from the tab's last hide.
    for (std::size_t i = 0; i < boxes->size() && i < screens.size(); ++i) {
        // Box i belongs to screen i: an empty slot drops its box and does not pass it on to the
        // next screen.
        if (screens[i] == nullptr) continue;
        auto data = std::make_shared<FreeTvScreenBoxRepeatableUIData>();
        // Points at the element inside the repository's vector, so it holds only while that vector
        // is neither rebuilt nor reallocated.
        data->BoxRewardData = &(*boxes)[i];
        screens[i]->SetData(std::move(data));
        screens[i]->Show();
    }
}

void FreeTvMenuView::InitCharacterCardPackRewardUI() {
    FreeTvScreenCharacterCardPackUI* screen = _references.FreeTvScreenCharacterCardPackUI;
    if (screen == nullptr) return;
    Data::FreeTVRewardDataRepository* repository = Repository();
    std::vector<Data::FreeTVCharacterCardPackRewardData>* packs =
        repository != nullptr ? repository->GetCharacterCardPackRewardData() : nullptr;
    // Before the first Free TV data there is no pack to offer.
    if (packs == nullptr || packs->empty()) {
        screen->Hide();
        screen->Object().SetActive(false);
        return;
    }
    auto data = std::make_shared<FreeTvScreenCharacterCardPackUIData>();
    data->CharacterCardPackRewardData = &packs->front();
    screen->SetData(std::move(data));
    screen->Show();
}

void FreeTvMenuView::InitCardEpicRewardUI() {
    FreeTvScreenCardEpicUI* screen = _references.FreeTvScreenCardEpicUI;
    if (screen == nullptr) return;
    Data::FreeTVRewardDataRepository* repository = Repository();
    // Without an epic ladder in the data the screen has nothing to offer.
    if (repository == nullptr || repository->GetEpicCardRewardData() == nullptr) {
        screen->Hide();
        screen->Object().SetActive(false);
        return;
    }
    // The repository is asked only whether a ladder exists; the data object goes out without a
    // record, unlike those of the other screens.
    screen->SetData(std::make_shared<FreeTvScreenCardEpicUIData>());
    screen->Show();
}

void FreeTvMenuView::OnAddEvents() {
    // Clearing first keeps a repeated call from subscribing the handler twice.
    _subscriptions.Clear();
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(OWNER, "OnAddEvents"))
        _subscriptions.Add(freeTv->OnGetFreeTVRewardDataSuccessEvent, this,
                           &FreeTvMenuView::OnGetFreeTVRewardDataSuccess);
}

void FreeTvMenuView::OnRemoveEvents() {
    _subscriptions.Clear();
}

void FreeTvMenuView::OnGetFreeTVRewardDataSuccess(
    Core::KEventSender, const Application::Managers::GetFreeTVRewardDataSuccessEventArgs&) {
    // The rebuilt state holds new records and the old ones are gone: every screen that held
    // one takes its new record now.
    for (FreeTvScreenBoxRepeatableUI* box : _references.FreeTvScreenBoxRepeatableUIList)
        if (box != nullptr) box->Hide();
    if (FreeTvScreenCharacterCardPackUI* pack = _references.FreeTvScreenCharacterCardPackUI) pack->Hide();
    // The hides above must come before these calls: with two boxes now where there were three, the
    // loop reaches two screens and the third has to be gone already.
    InitRepeatableBoxRewardUI();
    InitCharacterCardPackRewardUI();
    InitCardEpicRewardUI();
    RefreshGoldRewardUI();
}

// Three cases: a hidden screen is opened if there is a ladder now, a visible one without a ladder
// is closed, and a visible one with a ladder is refreshed in place, without a new SetData or Show.
void FreeTvMenuView::RefreshGoldRewardUI() {
    FreeTvScreenGoldUI* screen = _references.FreeTvScreenGoldUI;
    if (screen == nullptr) return;
    Data::FreeTVRewardDataRepository* repository = Repository();
    Data::FreeTVGoldRewardData* gold = repository != nullptr ? repository->GetGoldRewardData() : nullptr;
    // A gold screen hidden for want of data shows once the data brings a gold ladder.
    if (!screen->Visible()) {
        if (gold != nullptr) InitGoldRewardUI();
        return;
    }
    // The old record no longer exists, so the pointer is replaced, by null if need be, before Hide
    // or Refresh runs.
    if (const auto& data = screen->Data()) data->RewardData = gold;
    if (gold == nullptr) {
        screen->Hide();
        screen->Object().SetActive(false);
        return;
    }
    screen->Refresh();
}

}  // namespace Tessaly::Swishvale::FreeTV
