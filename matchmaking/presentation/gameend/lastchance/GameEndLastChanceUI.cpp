#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUI.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxTexts.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/application/ads/AdManager.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Application::Managers::AdManager;
using Application::Managers::BoxManager;
using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "GameEndLastChanceUI";

}  // namespace

int GameEndLastChanceUI::TotalItemAmount(const Data::TimedBoxConfigData& box) {
    // The last table, whatever court the match was on: the panel shows the most the box can
    // hold (the box info popup does the same); the opening rolls the match court's table.
    if (box.PrizeDropRateConfigList.empty()) return 0;
    return Lobby::BoxContainsInfoUI::ItemCount(box.PrizeDropRateConfigList.back());
}

bool GameEndLastChanceUI::IsWaitingResponse() const {
    return _references.WaitingResponse != nullptr && _references.WaitingResponse->ActiveSelf();
}

// --- show and hide ---

void GameEndLastChanceUI::OnShow() {
    if (!Data()) SetData(std::make_shared<GameEndLastChanceUIData>());
    BuildPanel();
    AddEvents();
}

void GameEndLastChanceUI::OnHide() {
    RemoveEvents();
}

void GameEndLastChanceUI::BuildPanel() {
    const GameEndLastChanceUIData& data = *Data();
    if (Platform::Image* image = _references.ImgBox; image != nullptr && !data.BoxId.empty()) {
        // The catalogue's art when its group is loaded, else the placeholder of that name.
        const SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetBoxSpriteLarge(data.BoxId);
        const std::string name = SpriteResourceProvider::BoxSpriteName(data.BoxId, "_Large");
        image->SetSprite(sprite ? sprite->name : name);
        image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
    }

    _timedBoxConfigData = Support::BoxConfigOf(data.BoxId, OWNER, "BuildPanel");
    if (_timedBoxConfigData) {
        const Data::TimedBoxConfigData& box = *_timedBoxConfigData;
        const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(box.Rarity, false);
        if (_references.ImgTitleFrame != nullptr)
            _references.ImgTitleFrame->SetColor(
                Utilities::KRarityColor::GetBoxRarityColor(box.Rarity, false));
        if (_references.TxtRarity != nullptr)
            _references.TxtRarity->SetText(
                Lobby::BoxTexts::BoxRarityText(hex, std::string(Platform::EnumName(box.Rarity))));
        if (_references.TxtBoxName != nullptr)
            _references.TxtBoxName->SetText(std::string("<color=") + LOSE_HEX + ">YOU WILL LOSE !</color> " +
                                            Lobby::BoxTexts::BoxNameText(hex, box.Name));
        if (_references.TxtGemAmount != nullptr) _references.TxtGemAmount->SetText(std::to_string(Price()));
        // The contents list of the last table, without the card chances.
        if (Lobby::BoxContainsInfoUI* contents = _references.BoxContainsInfoUI) {
            auto contentsData = std::make_shared<Lobby::BoxContainsInfoUIData>();
            contentsData->BoxRarity = box.Rarity;
            contentsData->BoxType = box.BoxType;
            if (!box.PrizeDropRateConfigList.empty())
                contentsData->PrizeDropRateConfigData = box.PrizeDropRateConfigList.back();
            contentsData->ShowRarityInfo = false;
            contents->SetData(std::move(contentsData));
            contents->Show();
        }
        if (_references.TxtTotalItemAmount != nullptr)
            _references.TxtTotalItemAmount->SetText(std::to_string(TotalItemAmount(box)));
    } else {
        Platform::Log::Warning("[{0}] - BuildPanel: no configuration for the box \"{1}\"", OWNER, data.BoxId);
    }
    SetAdProgress();
    SetWaiting(false);
}

void GameEndLastChanceUI::SetAdProgress() {
    _requiredAdCount = 0;
    if (BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "SetAdProgress")) {
        if (_timedBoxConfigData) {
            const auto required = boxes->RequiredAdCountToSkipBoxUnlockProcess();
            const auto entry = required.find(_timedBoxConfigData->Rarity);
            if (entry != required.end()) _requiredAdCount = entry->second;
        }
        _watchedAdCount = boxes->WatchedAdCountForSlotFullBox();
    }
    if (_references.TxtRequiredAdInfo != nullptr)
        _references.TxtRequiredAdInfo->SetText(fmt::format("{0}/{1}", _watchedAdCount, _requiredAdCount));

    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "SetAdProgress");
    const bool available = ads != nullptr && ads->IsRewardedVideoAvailable(AD_PLACEMENT);
    if (UI::Controls::KButton* button = _references.BtnOpenWithAd) {
        button->SetInteractable(available);
        button->SetDisable(!available);
    }
    if (!available && ads != nullptr) ads->LoadRewardedVideo();
}

void GameEndLastChanceUI::SetWaiting(bool waiting) {
    UI::Controls::SetShown(_references.WaitingResponse, waiting);
}

int GameEndLastChanceUI::Price() const {
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "Price");
    if (boxes == nullptr || !Data()) return 0;
    return Application::Calculators::PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice(
        Data()->BoxId, boxes->GetTimedBoxConfigDataList());
}

// --- subscriptions of the shown panel ---

void GameEndLastChanceUI::AddEvents() {
    // A second show without a hide between must not answer each press twice.
    RemoveEvents();
    const Platform::Weak<GameEndLastChanceUI> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (GameEndLastChanceUI::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (GameEndLastChanceUI* panel = self.Get()) (panel->*handler)();
        });
    };
    listen(_references.BtnOpenNow, &GameEndLastChanceUI::OnBtnOpenNowClicked);
    listen(_references.BtnLoseTheBox, &GameEndLastChanceUI::OnBtnLoseTheBoxClicked);
    listen(_references.BtnOpenWithAd, &GameEndLastChanceUI::OnBtnOpenWithAdClicked);
    if (BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "AddEvents"))
        _subscriptions.Add(boxes->OnBoxInstantOpenFailedEvent, this,
                           &GameEndLastChanceUI::OnBoxInstantOpenFailedEvent);
    if (AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "AddEvents")) {
        _subscriptions.Add(ads->OnRewardedAdStateChangedEvent, this,
                           &GameEndLastChanceUI::OnRewardedAdStateChanged);
        _ads = Platform::Weak<AdManager>(ads);
    }
}

void GameEndLastChanceUI::RemoveEvents() {
    for (UI::Controls::KButton* button :
         {_references.BtnOpenNow, _references.BtnLoseTheBox, _references.BtnOpenWithAd})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
    _ads = {};
}

void GameEndLastChanceUI::OnRewardedAdStateChanged(
    Core::KEventSender, const Application::Managers::RewardedAdStateChangedEventArgs& e) {
    SetAdProgress();
    // The advert this panel waits for was lost before it showed (no callback will come): the
    // panel is released rather than left under its overlay.
    AdManager* ads = _ads.Get();
    if (_isAwaitingAdvert && !e.IsAvailable && ads != nullptr && !ads->OnAdShowing()) {
        _isAwaitingAdvert = false;
        SetWaiting(false);
    }
}

// --- the three ways on ---

void GameEndLastChanceUI::OnBtnOpenNowClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    const int price = Price();
    auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnBtnOpenNowClicked");
    if (currency == nullptr) return;
    if (!currency->AllowBuyWithGem(price)) {
        // The panel stays as it is; a purchase from that popup brings the offer back.
        Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(price);
        return;
    }
    SetWaiting(true);
    Extensions::KExtensions::Raise(OnBtnOpenNowClickedEvent, this);
}

void GameEndLastChanceUI::OnBoxInstantOpenFailed() {
    SetWaiting(false);
}

void GameEndLastChanceUI::OnBoxInstantOpenFailedEvent(Core::KEventSender, const Core::KEventArgs&) {
    OnBoxInstantOpenFailed();
}

void GameEndLastChanceUI::OnBtnLoseTheBoxClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    Extensions::KExtensions::Raise(OnBtnLoseTheBoxClickedEvent, this);
}

void GameEndLastChanceUI::OnBtnOpenWithAdClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    SetWaiting(true);
    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "OnBtnOpenWithAdClicked");
    // The ready advert may have gone since the button was set (connection lost, expired):
    // the advert manager would then show nothing and call back neither way.
    if (ads == nullptr || !ads->IsRewardedVideoAvailable(AD_PLACEMENT)) {
        SetWaiting(false);
        SetAdProgress();
        return;
    }
    const Platform::Weak<GameEndLastChanceUI> self(this);
    _isAwaitingAdvert = true;
    ads->ShowRewardVideoAd(
        AD_PLACEMENT,
        [self] {
            if (GameEndLastChanceUI* panel = self.Get()) panel->OnRewardedVideoSuccess();
        },
        [self] {
            if (GameEndLastChanceUI* panel = self.Get()) panel->OnRewardedVideoClosed();
        });
}

void GameEndLastChanceUI::OnRewardedVideoSuccess() {
    _isAwaitingAdvert = false;
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnRewardedVideoSuccess");
    if (boxes == nullptr) {
        SetWaiting(false);
        return;
    }
    // The watched advert counts even when the panel was hidden meanwhile: the count lives
    // with the boxes, so the offer shown again goes on from it.
    boxes->SetWatchedAdCountForSlotFullBox(boxes->WatchedAdCountForSlotFullBox() + 1);
    if (!Visible() || !Data()) return;
    SetAdProgress();
    if (_watchedAdCount < _requiredAdCount) {
        SetWaiting(false);
        return;
    }
    if (_watchedAdCount > _requiredAdCount) {
        // A count left over from an earlier end screen, or a rarity needing no advert: no
        // series ends here, so nothing opens, and the panel must not stay under its overlay.
        Platform::Log::Info(
            "[{0}] - OnRewardedVideoSuccess: {1} adverts watched, {2} required: nothing opens", OWNER,
            _watchedAdCount, _requiredAdCount);
        SetWaiting(false);
        return;
    }
    // The series is complete: the box opens on the device for the match's court, and the
    // panel, under its overlay meanwhile, is hidden when the reward popup closes.
    boxes->SlotFullBoxSkipWithAd(Data()->BoxId, Data()->CourtId);
}

void GameEndLastChanceUI::OnRewardedVideoClosed() {
    _isAwaitingAdvert = false;
    if (!Visible()) return;
    SetWaiting(false);
}

}  // namespace Tessaly::Swishvale::Matchmaking
