/*
 * Runs the Free TV screens for boxes and for the character card pack, from button press to reward.
 * One template serves both box kinds: a one-time box, or a repeatable one with steps, opens the
 * watch-and-win popup, while a repeatable box without steps shows an advert directly, as the pack
 * does. The advert's success callback asks the reward manager for the reward. The manager answers
 * with a success or fail event, which the screens subscribe to in OnShow and drop in OnHide; the
 * answer lowers the overlay.
 */
#include "freetv/presentation/FreeTvScreenBoxUI.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "common/BoxConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTVWatchAndWinPopup.h"
#include "freetv/presentation/FreeTVWatchAndWinPopupData.h"
#include "freetv/presentation/FreeTvScreenSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::DateTime;
using Sprites = Infrastructure::Services::SpriteResourceProvider;
using Utilities::KRarityColor;
namespace Analytics = Infrastructure::Services::Analytics;
namespace Support = ScreenSupport;

constexpr const char* PACK_OWNER = "FreeTvScreenCharacterCardPackUI";

// Without a currency manager the two outputs keep the values they came with.
void Balances(const char* owner, int& gem, int& gold) {
    if (const auto* currency = App::Need<App::AppManagerSlot::Currency>(owner, "Balances")) {
        gem = currency->Gem().Value;
        gold = currency->Coin().Value;
    }
}

void SendBoxClicked(const char* owner) {
    auto* module = Analytics::AnalyticService::Firebase(owner, "SendClicked");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_FreeTVBoxRewardAdClicked record;
    record.Level = Support::LevelNow(owner);
    Balances(owner, record.TotalGem, record.TotalGold);
    module->FreeTVBoxRewardsAdClicked(record);
}

}  // namespace

// --- box screens ---

template <typename TKind>
void FreeTvScreenBoxUI<TKind>::OnShow() {
    // Cleared here, and the listener below removed before it is added, so that a show without a
    // hide between does not answer a press or an event twice.
    _subscriptions.Clear();
    // The button holds the screen weakly: a press after the screen is gone finds null and does
    // nothing.
    const Platform::Weak<FreeTvScreenBoxUI> self(this);
    if (_references.BtnWatchVideo != nullptr) {
        _references.BtnWatchVideo->RemoveOnClickListener();
        _references.BtnWatchVideo->AddOnClickListener([self] {
            if (FreeTvScreenBoxUI* screen = self.Get()) screen->OnWatchAdBtnClicked();
        });
    }
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnShow")) {
        _subscriptions.Add(freeTv->OnGiveFreeTVBoxRewardDataSuccessEvent, this,
                           &FreeTvScreenBoxUI::OnGiveFreeTVBoxRewardDataSuccess);
        _subscriptions.Add(freeTv->OnGiveFreeTVBoxRewardDataFailEvent, this,
                           &FreeTvScreenBoxUI::OnGiveFreeTVBoxRewardDataFail);
    }
    const auto& data = this->Data();
    _boxRewardData = data ? data->BoxRewardData : nullptr;
    // Reset first, so that a show without a record, or without a config repository, does not keep
    // the box of the last show.
    _boxConfigData = nullptr;
    if (_boxRewardData != nullptr) {
        const auto* boxes =
            App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
        // The repeatable box names its box in its config, the one-time box by its own id.
        std::string boxId = _boxRewardData->Id;
        // Settled at compile time: in the one-time kind this part is dropped, so its Config need
        // not have an Id.
        if constexpr (TKind::REPEATABLE)
            if (_boxRewardData->Config != nullptr) boxId = _boxRewardData->Config->Id;
        if (boxes != nullptr) _boxConfigData = boxes->GetDefaultBoxConfigData(boxId);
    }
    InitContent();
    if (_references.LightsweepAnimator != nullptr)
        _lightsweep = this->StartRoutine(Support::PlayLightsweep(_references.LightsweepAnimator));
}

template <typename TKind>
void FreeTvScreenBoxUI<TKind>::OnHide() {
    if (_lightsweep.IsSet()) this->StopRoutine(_lightsweep);
    _lightsweep = {};
    if (_references.BtnWatchVideo != nullptr) _references.BtnWatchVideo->RemoveOnClickListener();
    _subscriptions.Clear();
}

template <typename TKind>
void FreeTvScreenBoxUI<TKind>::InitContent() {
    // Without a config the name and the title keep the text they had.
    if (_boxConfigData != nullptr) {
        // The shipped names already end in "Box" ("Rare Box"): the word is not said twice.
        std::string name = _boxConfigData->Name;
        // "Rare Box" becomes "RARE BOX" for the test alone and is cut by four characters to
        // "Rare", so the texts read "Get Rare Box" and "RARE BOX". The space is part of the test:
        // "Toolbox" would stay whole.
        if (Extensions::KExtensions::ToUpperInvariant(name).ends_with(" BOX")) name.resize(name.size() - 4);
        const std::string coloured =
            "Get <color=" + KRarityColor::GetBoxRarityHex(_boxConfigData->Rarity, false) + ">" + name +
            "</color> Box";
        if (_references.TxtName != nullptr) _references.TxtName->SetText(coloured);
        if (_references.TxtTitle != nullptr) {
            if constexpr (TKind::REPEATABLE)
                _references.TxtTitle->SetText(Extensions::KExtensions::ToUpperInvariant(name + " Box"));
            else
                _references.TxtTitle->SetText(Extensions::KExtensions::ToUpperInvariant(name) + " BOX");
        }
    }
    // Goes by the record's own Id, not the config's, so the picture is set even when the lookup
    // found no config.
    if (_boxRewardData != nullptr)
        Sprites::SetPicture(_references.ImgBoxMain,
                            Sprites::GetBoxSpriteLarge(Sprites::RemoveDefaultSuffix(_boxRewardData->Id)));
}

// Needs a _boxRewardData that is not null; OnWatchAdBtnClicked checks it before both calls.
template <typename TKind>
void FreeTvScreenBoxUI<TKind>::OpenLadder() {
    auto data = std::make_shared<Data::FreeTVWatchAndWinPopupData>();
    if constexpr (TKind::REPEATABLE) data->EndDate = _boxRewardData->EndDate;
    Data::FreeTVWatchAndWinPopupRewardData& ladder = data->RewardData;
    ladder.Id = _boxRewardData->Id;
    ladder.Count = _boxRewardData->Count;
    ladder.Completed = _boxRewardData->Completed;
    // The values are copied but the steps are borrowed with get(): the config still owns them and
    // has to outlive the popup's use of the list. Without a config the list stays empty.
    if (_boxRewardData->Config != nullptr) {
        ladder.RequiredAdCount = _boxRewardData->Config->RequiredAdCount;
        for (const auto& step : _boxRewardData->Config->RewardList) ladder.RewardList.push_back(step.get());
    }
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(TKind::OWNER, "OnWatchAdBtnClicked"))
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            FreeTVWatchAndWinPopup::POPUP_NAME, data, true));
}

template <typename TKind>
void FreeTvScreenBoxUI<TKind>::OnWatchAdBtnClicked() {
    if (_boxRewardData == nullptr) return;
    if constexpr (TKind::REPEATABLE) {
        // A missing config counts as having no steps, so such a box still leads to an advert.
        const bool stepless = _boxRewardData->Config == nullptr || _boxRewardData->Config->RewardList.empty();
        if (!stepless) return OpenLadder();
        // A box without steps is rolled anew for each advert.
        SendBoxClicked(TKind::OWNER);
        Support::SendAdClick(TKind::OWNER, "FreeTVScreen_BoxRepeatable");
        Support::SetOverlay(true, TKind::OWNER);
        // The id is copied into the callback, and the manager looked up again there, because the
        // advert may end after this screen's record has been replaced. The failure callback is
        // empty because the overlay goes off below whatever the advert does.
        Support::ShowRewardVideo(
            TKind::OWNER,
            [id = _boxRewardData->Id] {
                if (auto* freeTv =
                        App::Need<App::AppManagerSlot::FreeTVReward>(TKind::OWNER, "OnRewardedVideoSuccess"))
                    freeTv->GiveFreeTVBoxRewardRequest(id, "Repeatable");
            },
            [] {});
        // The tab stays usable while the advert plays.
        Support::SetOverlay(false, TKind::OWNER);
    } else {
        // A one-time box opens the ladder even without steps, and no advert starts from here.
        OpenLadder();
    }
}

template <typename TKind>
void FreeTvScreenBoxUI<TKind>::OnGiveFreeTVBoxRewardDataSuccess(
    Core::KEventSender, const Application::Managers::GiveFreeTVBoxRewardDataSuccessEventArgs& e) {
    // The event reaches the other open box screens too: with three of them, those whose Id differs
    // stop here and send no claim record.
    if (_boxRewardData == nullptr || e.Id != _boxRewardData->Id) return;
    if (auto* module = Analytics::AnalyticService::Firebase(TKind::OWNER, "SendClaimed")) {
        Analytics::FirebaseAnalyticEventData_FreeTVBoxRewardAdClaimed record;
        record.Level = Support::LevelNow(TKind::OWNER);
        record.BoxName = _boxConfigData != nullptr ? _boxConfigData->Name : std::string();
        if constexpr (!TKind::REPEATABLE) {
            record.Leverage = Support::CountPosition(_boxRewardData->Count);
            // A currency step of a one-time box brings no cards to count.
            if (!e.CardRewardList.empty()) record.CardCountInfo = Support::CardCounts(e.CardRewardList);
        } else {
            record.CardCountInfo = Support::CardCounts(e.CardRewardList);
        }
        record.EarnGem = e.RewardedGem;
        record.EarnGold = e.RewardedGold;
        module->FreeTVBoxRewardsAdClaimed(record);
    }
    Support::SetOverlay(false, TKind::OWNER);
    // A one-time box is drawn again from the record it holds; a repeatable one is left as it is.
    if constexpr (!TKind::REPEATABLE) InitContent();
}

template <typename TKind>
void FreeTvScreenBoxUI<TKind>::OnGiveFreeTVBoxRewardDataFail(
    Core::KEventSender, const Application::Managers::GiveFreeTVBoxRewardDataFailEventArgs&) {
    // No Id is compared: a failure for whichever box lifts the overlay.
    Support::SetOverlay(false, TKind::OWNER);
}

// The member bodies stand in this .cpp, so other sources can link to these two instances alone; a
// new kind needs its own line here.
template class FreeTvScreenBoxUI<RepeatableBoxKind>;
template class FreeTvScreenBoxUI<OneTimeBoxKind>;

// --- character card pack ---

Data::FreeTVCharacterCardPackRewardData* FreeTvScreenCharacterCardPackUI::Pack() const {
    const auto& data = Data();
    return data ? data->CharacterCardPackRewardData : nullptr;
}

void FreeTvScreenCharacterCardPackUI::OnShow() {
    // Done at once, so that the time or the button is right before the first tick of the clock.
    RefreshState();
    if (_references.LightsweepAnimator != nullptr)
        _lightsweep = StartRoutine(Support::PlayLightsweep(_references.LightsweepAnimator));
    _subscriptions.Clear();
    const Platform::Weak<FreeTvScreenCharacterCardPackUI> self(this);
    if (_references.BtnWatchVideo != nullptr) {
        _references.BtnWatchVideo->RemoveOnClickListener();
        _references.BtnWatchVideo->AddOnClickListener([self] {
            if (FreeTvScreenCharacterCardPackUI* screen = self.Get()) screen->OnWatchAdBtnClicked();
        });
    }
    if (auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(PACK_OWNER, "OnShow")) {
        _subscriptions.Add(freeTv->OnGiveFreeTVCharacterCardPackRewardDataSuccessEvent, this,
                           &FreeTvScreenCharacterCardPackUI::OnGiveFreeTVCharacterCardPackRewardDataSuccess);
        _subscriptions.Add(freeTv->OnGiveFreeTVCharacterCardPackRewardDataFailEvent, this,
                           &FreeTvScreenCharacterCardPackUI::OnGiveFreeTVCharacterCardPackRewardDataFail);
    }
    // The tick is what moves the countdown on and ends it while the screen stays open; OnHide
    // stops it by clearing the subscriptions.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(PACK_OWNER, "OnShow"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshState(); });
}

void FreeTvScreenCharacterCardPackUI::OnHide() {
    if (_lightsweep.IsSet()) StopRoutine(_lightsweep);
    _lightsweep = {};
    if (_references.BtnWatchVideo != nullptr) _references.BtnWatchVideo->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Shows the countdown, the button or neither. An EndDate 90 seconds ahead shows the time and hides
// the button; an EndDate of MinValue, meaning that no cycle is set, shows the button; an EndDate
// that has passed hides both.
void FreeTvScreenCharacterCardPackUI::RefreshState() {
    const Data::FreeTVCharacterCardPackRewardData* pack = Pack();
    if (pack == nullptr) {
        UI::Controls::SetShown(_references.GoTimeContainer, false);
        UI::Controls::SetShown(_references.GoButtonContainer, false);
        return;
    }
    const double remaining = Support::SecondsUntil(pack->EndDate);
    const bool timeLeft = remaining > 0.0;
    const bool cycleSet = pack->EndDate != DateTime::MinValue();
    // The cycle has run out: both stay hidden until a record with another EndDate arrives, so an
    // old record offers no advert.
    if (!timeLeft && cycleSet) {
        UI::Controls::SetShown(_references.GoTimeContainer, false);
        UI::Controls::SetShown(_references.GoButtonContainer, false);
        return;
    }
    if (timeLeft && _references.TxtRemainingTime != nullptr)
        _references.TxtRemainingTime->SetText(Support::RemainingTimeText(remaining));
    UI::Controls::SetShown(_references.GoTimeContainer, timeLeft);
    UI::Controls::SetShown(_references.GoButtonContainer, !timeLeft);
}

void FreeTvScreenCharacterCardPackUI::OnWatchAdBtnClicked() {
    const Data::FreeTVCharacterCardPackRewardData* pack = Pack();
    if (pack == nullptr) return;
    if (auto* module = Analytics::AnalyticService::Firebase(PACK_OWNER, "SendClicked")) {
        Analytics::FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClicked record;
        record.Level = Support::LevelNow(PACK_OWNER);
        Balances(PACK_OWNER, record.TotalGem, record.TotalGold);
        module->FreeTVCharacterCardPackRewardsAdClicked(record);
    }
    Support::SendAdClick(PACK_OWNER, "FreeTVScreen_CharacterCardPack");
    // Unlike the repeatable box, the pack leaves the overlay on past this method; a failed advert,
    // a missing manager or the manager's answer takes it off.
    Support::SetOverlay(true, PACK_OWNER);
    // The callback keeps a copy of the id, not the pack pointer, which new data can make stale
    // while the advert plays.
    Support::ShowRewardVideo(
        PACK_OWNER,
        [id = pack->Id] {
            auto* freeTv = App::Need<App::AppManagerSlot::FreeTVReward>(PACK_OWNER, "OnRewardedVideoSuccess");
            // No request goes out here, so no answer would come to lift the overlay.
            if (freeTv == nullptr) return Support::SetOverlay(false, PACK_OWNER);
            freeTv->GiveFreeTVCharacterCardPackRewardRequest(id);
        },
        [] { Support::SetOverlay(false, PACK_OWNER); });
}

void FreeTvScreenCharacterCardPackUI::OnGiveFreeTVCharacterCardPackRewardDataSuccess(
    Core::KEventSender,
    const Application::Managers::GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs& e) {
    const Data::FreeTVCharacterCardPackRewardData* pack = Pack();
    if (pack == nullptr || e.Id != pack->Id) return;
    if (auto* module = Analytics::AnalyticService::Firebase(PACK_OWNER, "SendClaimed")) {
        Analytics::FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClaimed record;
        record.Level = Support::LevelNow(PACK_OWNER);
        module->FreeTVCharacterCardPackRewardsAdClaimed(record);
    }
    Support::SetOverlay(false, PACK_OWNER);
}

void FreeTvScreenCharacterCardPackUI::OnGiveFreeTVCharacterCardPackRewardDataFail(
    Core::KEventSender, const Application::Managers::GiveFreeTVCharacterCardPackRewardDataFailEventArgs&) {
    Support::SetOverlay(false, PACK_OWNER);
}

}  // namespace Tessaly::Swishvale::FreeTV
