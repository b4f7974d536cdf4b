/*
 * Shows what an advert has just paid and turns the two answers, watch on or close, into the
 * callbacks its data carries. InitContent picks the gem or the gold group by RewardType and writes
 * the amounts; a press on a watch button finds the next ladder step and reports it through ShowAd.
 * The popup starts no advert itself. Both answers call HidePopup first and Hide last, because the
 * data with the callbacks does not outlast the hide.
 */
#include "freetv/presentation/FreeTvRewardPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/RepositoryContainer.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::FreeTV {

TESSALY_POPUP(FreeTvRewardPopup, Lobby);

namespace {

using Application::Managers::FreeTVRewardManager;

// Treats a type other than gems as gold, so NextStep filters out unknown types before it asks.
// Null stands for a missing repository, record or config; otherwise the pointer borrows the
// config's own list.
const std::vector<int>* RewardOrderOf(int rewardType) {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    if (repository == nullptr) return nullptr;
    if (rewardType == FreeTVRewardManager::FREETV_REWARDTYPE_GEM) {
        const Data::FreeTVGemRewardData* gem = repository->GetGemRewardData();
        return gem != nullptr && gem->Config != nullptr ? &gem->Config->RewardOrder : nullptr;
    }
    const Data::FreeTVGoldRewardData* gold = repository->GetGoldRewardData();
    return gold != nullptr && gold->Config != nullptr ? &gold->Config->RewardOrder : nullptr;
}

void SetGroup(Platform::SceneObject* group, bool shown) {
    if (group != nullptr) group->SetActive(shown);
}

}  // namespace

int FreeTvRewardPopup::NextStep() const {
    const auto& data = Data();
    if (!data) return 0;
    if (data->RewardType != FreeTVRewardManager::FREETV_REWARDTYPE_GEM &&
        data->RewardType != FreeTVRewardManager::FREETV_REWARDTYPE_GOLD)
        return 0;
    const std::vector<int>* order = RewardOrderOf(data->RewardType);
    if (order == nullptr) return -1;
    // With a RewardOrder of 5, 10, 20 and a NextRewardAmount of 10 the distance from the start
    // gives step 1.
    auto found = std::find(order->begin(), order->end(), data->NextRewardAmount);
    return found != order->end() ? static_cast<int>(found - order->begin()) : -1;
}

void FreeTvRewardPopup::OnShow() {
    InitContent();
    AddEvents();
}

void FreeTvRewardPopup::InitContent() {
    const SceneReferences& r = _references;
    // Both groups go off first, so a second call with the other kind cannot leave two on; an
    // unknown kind leaves both off.
    SetGroup(r.GoGemContainer, false);
    SetGroup(r.GoGoldContainer, false);
    const auto& data = Data();
    if (!data) return;
    const bool gem = data->RewardType == FreeTVRewardManager::FREETV_REWARDTYPE_GEM;
    const bool gold = data->RewardType == FreeTVRewardManager::FREETV_REWARDTYPE_GOLD;
    if (!gem && !gold) return;
    SetGroup(gem ? r.GoGemContainer : r.GoGoldContainer, true);
    if (BorderedText* earned = gem ? r.TxtEarnedGemAmount : r.TxtEarnedGoldAmount)
        earned->SetText(std::to_string(data->RewardedAmount));
    if (BorderedText* next = gem ? r.TxtGetMoreGemAmount : r.TxtGetMoreGoldAmount)
        next->SetText(std::to_string(data->NextRewardAmount));
}

void FreeTvRewardPopup::OnFreeTVRewardWatchAdBtnClicked() {
    // Taken before the callbacks run, while NextStep can still read the popup's data.
    const int step = NextStep();
    // Copies: the popup's data goes when it hides.
    const auto data = Data();
    // The opener learns of the hide, with false to keep the ladder going, before it is asked for
    // the next advert.
    if (data && data->HidePopup) data->HidePopup(false);
    if (data && data->ShowAd) data->ShowAd(step);
    Hide();
}

void FreeTvRewardPopup::OnHideBtnClicked() {
    const auto data = Data();
    if (data && data->HidePopup) data->HidePopup(true);
    Hide();
}

void FreeTvRewardPopup::OnHide() {
    RemoveEvents();
}

void FreeTvRewardPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    // The listeners hold a weak reference, so a press that arrives after the popup is gone does
    // nothing.
    const Platform::Weak<FreeTvRewardPopup> self(this);
    for (KButton* watch : {_references.BtnGemWatchAd, _references.BtnGoldWatchAd})
        if (watch != nullptr)
            watch->AddOnClickListener([self] {
                if (FreeTvRewardPopup* popup = self.Get()) popup->OnFreeTVRewardWatchAdBtnClicked();
            });
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (FreeTvRewardPopup* popup = self.Get()) popup->OnHideBtnClicked();
        });
}

void FreeTvRewardPopup::OnRemoveEvents() {
    for (KButton* button : {_references.BtnGemWatchAd, _references.BtnGoldWatchAd, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::FreeTV
