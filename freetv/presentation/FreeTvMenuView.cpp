#include "freetv/presentation/FreeTvMenuView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {

constexpr const char* OWNER = "FreeTvMenuView";

Data::FreeTVRewardDataRepository* Repository() {
    return App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
}

}  // namespace

void FreeTvMenuView::Init() {
    // The box screens come first, then the pack screen, then the gold screen.
    if (FreeTvScreenGoldUI* gold = _references.FreeTvScreenGoldUI) gold->Object().SetAsFirstSibling();
    InitGoldRewardUI();
    InitRepeatableBoxRewardUI();
    InitCharacterCardPackRewardUI();
}

void FreeTvMenuView::DeInit() {
    if (FreeTvScreenGoldUI* gold = _references.FreeTvScreenGoldUI) gold->Hide();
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
    Core::Missing(OWNER, "InitRepeatableBoxRewardUI", "FreeTvScreenBoxRepeatableUI");
}

void FreeTvMenuView::InitCharacterCardPackRewardUI() {
    Core::Missing(OWNER, "InitCharacterCardPackRewardUI", "FreeTvScreenCharacterCardPackUI");
}

void FreeTvMenuView::OnAddEvents() {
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
    FreeTvScreenGoldUI* screen = _references.FreeTvScreenGoldUI;
    if (screen == nullptr) return;
    Data::FreeTVRewardDataRepository* repository = Repository();
    Data::FreeTVGoldRewardData* gold = repository != nullptr ? repository->GetGoldRewardData() : nullptr;
    // A gold screen hidden for want of data shows once the data brings a gold ladder.
    if (!screen->Visible()) {
        if (gold != nullptr) InitGoldRewardUI();
        return;
    }
    if (const auto& data = screen->Data()) data->RewardData = gold;
    if (gold == nullptr) {
        screen->Hide();
        screen->Object().SetActive(false);
        return;
    }
    screen->Refresh();
}

}  // namespace Tessaly::Swishvale::FreeTV
