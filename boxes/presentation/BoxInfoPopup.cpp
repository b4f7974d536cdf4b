/*
 * Drives a popup that shows one timed box and offers the action that fits its state. Showing it
 * fills the header, works out the state, fills that state's texts and only then starts listening
 * to buttons and managers. A button press checks funds or permission, raises the waiting cover and
 * sends a request; the manager's event later lowers the cover, refreshes the popup or hides it.
 * Box data is looked up afresh through Box(), while the computed state is kept in _state, which
 * the tick and failure handlers consult before touching the countdown part. Layout choice
 * (SetState) is separate from text filling (InitState), so returning to the app can redo the first
 * alone.
 */
#include "boxes/presentation/BoxInfoPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/AppController.h"
#include "app/AppEnterEventArgs.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/TutorialHelper.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/ITutorialBoxPart.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/presentation/BoxContainsInfoUI.h"
#include "boxes/presentation/BoxTexts.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "lobby/application/CurrencyManager.h"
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
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Lobby {

TESSALY_POPUP(BoxInfoPopup, Lobby | Game);

namespace {

using Application::Calculators::PriceCalculator;
using Application::Managers::AdManager;
using Application::Managers::BoxManager;
using Application::Managers::CurrencyManager;
using Application::Managers::DurationManager;
using Application::Managers::ITutorialBoxPart;
using Infrastructure::Services::SpriteResourceProvider;
namespace Texts = BoxTexts;

// Names this popup in the App::Need lookups, the tutorial helper calls and the log warning; the
// step string passed beside it tells which method was asking.
constexpr const char* OWNER = "BoxInfoPopup";

// Without a currency manager the answer is no, so a gem purchase ends in the not-enough-gems popup
// and the price takes the too-high colour, rather than a request being sent.
bool AllowBuyWithGem(int price, const char* step) {
    const CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step);
    if (currency == nullptr) return false;
    return currency->AllowBuyWithGem(price);
}

const char* PriceHex(int price, const char* step) {
    return AllowBuyWithGem(price, step) ? BoxInfoPopup::PRICE_AFFORDABLE_HEX
                                        : BoxInfoPopup::PRICE_TOO_HIGH_HEX;
}

// Whether step `id` of the saved Box tutorial part is under way.
bool IsBoxStepInProgress(int id) {
    return Application::Helpers::TutorialHelper::IsBoxStepInProgress(id, OWNER);
}

bool IsBoxPartCompleted() {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
}

void SetText(Platform::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

// Touches only the interactable flag, where SetUsable also switches the disabled look. The request
// handlers use this one to block a repeated press while they wait for an answer.
void SetInteractable(Tessaly::UI::Controls::KButton* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

// Interactable with its normal look, or not and with its disabled look.
void SetUsable(Tessaly::UI::Controls::KButton* button, bool usable) {
    if (button == nullptr) return;
    button->SetInteractable(usable);
    button->SetDisable(!usable);
}

// A null hex changes the number and keeps the colour already on the text; RefreshOpenNowState
// relies on that when it updates the price during the countdown.
void SetPrice(Components::UI::BorderedTextUIComponent* text, int price, const char* hex) {
    if (text == nullptr) return;
    text->SetText(std::to_string(price));
    if (hex != nullptr) text->SetTextColor(hex);
}

}  // namespace

// Remembers the template's button names so that ApplyTutorialNames can put them back. It has to
// run before a show renames the buttons, or the tutorial names would be saved as the originals. A
// null button leaves its remembered name unchanged.
void BoxInfoPopup::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    if (_references.BtnModeUnlock != nullptr) _btnModeUnlockName = _references.BtnModeUnlock->Object().Name();
    if (_references.BtnModeOpenNow != nullptr)
        _btnModeOpenNowName = _references.BtnModeOpenNow->Object().Name();
}

// The order of the tests decides. A box whose own unlock is Completed while another box is in
// progress gives Locked, not Unlocked, because the second test is reached before the third. The
// box's own InProgress must come first, since this box is itself one of those that
// isAnyBoxInProgress may be reporting.
Data::BoxState BoxInfoPopup::CalculateState(Data::DurationEntityState boxState, bool isAnyBoxInProgress) {
    if (boxState == Data::DurationEntityState::InProgress) return Data::BoxState::InProgress;
    if (isAnyBoxInProgress) return Data::BoxState::Locked;
    if (boxState == Data::DurationEntityState::Completed) return Data::BoxState::Unlocked;
    return Data::BoxState::Idle;
}

// Looks for the live record by ItemInstanceId, then for the tutorial's record if the box has the
// tutorial id, and falls back to the popup's copy. The result is a reference into whichever owner
// supplied it, so take a copy of a value that must outlive a call that changes that owner's
// records.
const Data::TimedBoxData& BoxInfoPopup::Box() const {
    // A static default record gives callers something valid to refer to when the popup has no
    // data; a local one would leave the returned reference dangling.
    static const Data::TimedBoxData none;
    if (!Data()) return none;
    const BoxManager* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    const Data::TimedBoxData* live =
        boxes != nullptr ? boxes->GetTimedBoxData(Data()->BoxData.ItemInstanceId) : nullptr;
    // The tutorial box is no slot's box: the tutorial manager holds the live one.
    if (live == nullptr && Data()->BoxData.Id == Application::Helpers::TutorialHelper::GetTutorialBoxId())
        if (const auto* tutorial = App::FindAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>())
            live = tutorial->TutorialBoxData();
    return live != nullptr ? *live : Data()->BoxData;
}

int BoxInfoPopup::WholeSeconds() const {
    return PriceCalculator::ToWholeSeconds(Box().Duration);
}

// --- show and hide ---

void BoxInfoPopup::OnShow() {
    // From here on Data() is non-null for the whole show. A popup opened without data gets a
    // default record, for which InitContent can only fill the header if that record resolves to a
    // configuration.
    if (!Data()) SetData(std::make_shared<Data::BoxInfoPopupData>());
    Init();
    // Listening starts after the content is built, so events cannot reach a half-filled popup, but
    // before the tutorial checks, so a step completed there can already come back through the
    // step-finished subscription.
    AddEvents();
    // An earlier show may have left these buttons blocked by a request, so each show frees them
    // again.
    SetInteractable(_references.BtnModeUnlock, true);
    SetInteractable(_references.BtnModeOpenNow, true);
    SetInteractable(_references.BtnModeForceOpen, true);
    // Has to stay last: at step 6 it may disable the open-now button, which the lines above have
    // just made interactable.
    ApplyTutorialChecks();
}

void BoxInfoPopup::OnHide() {
    RemoveEvents();
}

void BoxInfoPopup::Init() {
    ApplyTutorialNames();
    InitContent();
}

void BoxInfoPopup::ApplyTutorialNames() {
    // Not completed also covers a tutorial part that has not begun, so the tutorial names are
    // already in place when it starts. The names are chosen afresh on each show, and the first
    // show after completion restores the template's names.
    const bool tutorial = !IsBoxPartCompleted();
    if (KButton* unlock = _references.BtnModeUnlock)
        unlock->Object().SetName(tutorial ? TUTORIAL_UNLOCK_BUTTON : _btnModeUnlockName);
    if (KButton* openNow = _references.BtnModeOpenNow)
        openNow->Object().SetName(tutorial ? TUTORIAL_OPEN_NOW_BUTTON : _btnModeOpenNowName);
}

void BoxInfoPopup::ApplyTutorialChecks() {
    // Showing the popup is itself what finishes steps 3 and 6; steps 4 and 7 are finished through
    // the unlock and open-now buttons instead.
    if (IsBoxStepInProgress(3))
        if (auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "OnShow"))
            tutorial->CompleteBoxPartTutorialStep();
    if (IsBoxStepInProgress(6)) {
        auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "OnShow");
        // The step is completed before permission is asked, so the button reflects the tutorial's
        // position after step 6. A missing tutorial manager leaves the button disabled.
        if (tutorial != nullptr) tutorial->CompleteBoxPartTutorialStep();
        SetUsable(_references.BtnModeOpenNow,
                  tutorial != nullptr && tutorial->AllowSkipUnlockProcessTutorialBox());
    }
}

void BoxInfoPopup::InitContent() {
    const Data::TimedBoxData& box = Box();
    if (const Data::TimedBoxConfigData* config = box.ConfigData()) {
        const bool isTutorialBox = config->BoxType == Data::BoxType::Tutorial;
        if (Platform::Image* image = _references.ImgBox) {
            // The catalogue's art when its group is loaded, else the placeholder of that name.
            const SpriteResourceProvider::Sprite sprite =
                SpriteResourceProvider::GetBoxSpriteLarge(config->Id);
            const std::string name = SpriteResourceProvider::BoxSpriteName(config->Id, "_Large");
            image->SetSprite(sprite ? sprite->name : name);
            image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
        }
        // The tutorial box hides its rarity label. The text is still set further down, which has
        // no visible effect while the label is inactive.
        if (BorderedText* rarity = _references.TxtBoxRarity) rarity->Object().SetActive(!isTutorialBox);
        if (Platform::Image* border = _references.ImgTitleBorder)
            border->SetColor(Utilities::KRarityColor::GetBoxRarityColor(config->Rarity, isTutorialBox));
        const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(config->Rarity, isTutorialBox);
        if (BorderedText* rarity = _references.TxtBoxRarity)
            rarity->SetText(Texts::BoxRarityText(hex, std::string(Platform::EnumName(config->Rarity))));
        SetText(_references.TxtBoxName, Texts::BoxNameText(hex, config->Name));

        // The last table, whatever court the box was won on: the most the box can hold.
        Data::BoxPrizeDropRateConfigData table;
        // With an empty list the table stays default-constructed, so the contents view and the
        // item count still receive a valid value and back() is not called on an empty list.
        if (!config->PrizeDropRateConfigList.empty()) table = config->PrizeDropRateConfigList.back();
        if (BoxContainsInfoUI* contents = _references.BoxContainsInfoUI) {
            auto data = std::make_shared<BoxContainsInfoUIData>();
            data->BoxRarity = config->Rarity;
            data->BoxType = config->BoxType;
            data->PrizeDropRateConfigData = table;
            contents->SetData(std::move(data));
            contents->Show();
        }
        SetText(_references.TxtItemCount, fmt::format("{0}", BoxContainsInfoUI::ItemCount(table)));
    } else {
        // A missing configuration costs only the header and contents. State, prices and the advert
        // part are still set up below, since they handle a null configuration themselves.
        Platform::Log::Warning("[{0}] - InitContent: no configuration for the box \"{1}\"", OWNER,
                               box.ItemId);
    }
    InitState();
    InitOpenWithAdInfo();
    // Clears a waiting cover that an earlier show may have left up when the popup closed before
    // its answer came.
    SetWaiting(false);
}

// Recomputes _state and shows the one matching mode container, filling no text. This is the only
// place that writes _state after construction, so the handlers that test _state see the value from
// the latest call.
void BoxInfoPopup::SetState() {
    // All three containers are hidden first, so a change of state cannot leave two of them
    // visible. Unlocked then shows none.
    UI::Controls::SetShown(_references.GoModeUnlock, false);
    UI::Controls::SetShown(_references.GoModeOpenNow, false);
    UI::Controls::SetShown(_references.GoModeForceOpen, false);
    const BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "SetState");
    // Without a box manager no other box counts as in progress, so the result rests on the box's
    // own duration state and Locked cannot occur.
    _state = CalculateState(Box().DurationState, boxes != nullptr && boxes->IsAnyBoxInProgress());
    switch (_state) {
        case Data::BoxState::Locked:
            UI::Controls::SetShown(_references.GoModeForceOpen, true);
            break;
        case Data::BoxState::InProgress:
            UI::Controls::SetShown(_references.GoModeOpenNow, true);
            // The advert option is hidden while the Box tutorial part is in progress, leaving the
            // gem button as the way to skip.
            UI::Controls::SetShown(
                _references.GoOpenNowWithAdContainer,
                !Application::Helpers::TutorialHelper::IsPartInProgress(Common::TutorialPartId::Box, OWNER));
            break;
        case Data::BoxState::Idle:
            UI::Controls::SetShown(_references.GoModeUnlock, true);
            break;
        case Data::BoxState::Unlocked:
            break;
    }
}

// SetState must run first, because the switch below fills only the texts of the container it has
// just shown. It is called again whenever the box may have changed state, so it has to stay
// repeatable.
void BoxInfoPopup::InitState() {
    SetState();
    const Data::TimedBoxData& box = Box();
    switch (_state) {
        case Data::BoxState::Locked: {
            const BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "InitState");
            const int price = boxes != nullptr
                                  ? PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice(
                                        box.ItemId, boxes->GetTimedBoxConfigDataList())
                                  : 0;
            SetPrice(_references.TxtModeForceOpenPrice, price, PriceHex(price, "InitState"));
            const Data::TimedBoxConfigData* config = box.ConfigData();
            // Shown or hidden explicitly each time, because the same container object serves boxes
            // of different rarities. A missing configuration hides it.
            UI::Controls::SetShown(_references.GoForceOpenNowWithAdContainer,
                                   config != nullptr && config->Rarity == Common::BoxRarity::Common);
            break;
        }
        case Data::BoxState::InProgress: {
            // Time and price are derived from the same rounded number of seconds, so the two texts
            // agree with each other.
            const int seconds = WholeSeconds();
            SetText(_references.TxtModeOpenNowDuration,
                    Tessaly::Util::KTimeUtil::Format(seconds, Tessaly::Util::KTimeFormatStyle::HH_MM_SS));
            const int price = PriceCalculator::CalculateUnlockingBoxGemPrice(seconds);
            SetPrice(_references.TxtModeOpenNowPrice, price, PriceHex(price, "InitState"));
            break;
        }
        case Data::BoxState::Idle:
            SetText(
                _references.TxtModeUnlockDuration,
                Tessaly::Util::KTimeUtil::Format(box.Duration, Tessaly::Util::KTimeFormatStyle::HH_MM_SS));
            break;
        case Data::BoxState::Unlocked:
            break;
    }
}

// Rebuilds the advert counter and button state from the box and the advert manager. It runs on
// show, after advert results and on each change of the rewarded advert's state.
void BoxInfoPopup::InitOpenWithAdInfo() {
    // Reset first so that a box without a configuration, or a rarity without an entry, does not
    // keep the previous box's number. For a box with 1 advert watched and an entry of 3 the text
    // is "1/3"; without an entry it is "1/0".
    _requiredAdCount = 0;
    const Data::TimedBoxData& box = Box();
    if (const BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "InitOpenWithAdInfo")) {
        if (const Data::TimedBoxConfigData* config = box.ConfigData()) {
            const auto required = boxes->RequiredAdCountToSkipBoxUnlockProcess();
            const auto entry = required.find(config->Rarity);
            if (entry != required.end()) _requiredAdCount = entry->second;
        }
    }
    const std::string progress = fmt::format("{0}/{1}", box.WatchedAdCount, _requiredAdCount);
    SetText(_references.TxtModeOpenNowAdInfo, progress);
    SetText(_references.TxtModeForceOpenNowAdInfo, progress);

    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "InitOpenWithAdInfo");
    const bool available = ads != nullptr && ads->IsRewardedVideoAvailable(AD_PLACEMENT);
    SetUsable(_references.BtnModeOpenNowWithAd, available);
    // Asks for an advert when none is ready. OnRewardedAdStateChanged then runs this method again,
    // which is how the button becomes usable without reopening the popup.
    if (!available && ads != nullptr) ads->LoadRewardedVideo();
}

void BoxInfoPopup::RefreshOpenNowState() {
    const int seconds = WholeSeconds();
    // Outside the refresh seconds the method does nothing at all, so neither the price nor the
    // button's usable state changes, even when it is called from a failure handler instead of the
    // tick.
    if (!PriceCalculator::IsPriceRefreshSecond(seconds)) return;
    SetPrice(_references.TxtModeOpenNowPrice, PriceCalculator::CalculateUnlockingBoxGemPrice(seconds),
             nullptr);
    // The tutorial box is not in a slot, so permission to skip it comes from the tutorial manager;
    // the return keeps the ordinary slot rule below from overwriting that answer.
    if (Box().Id == Application::Helpers::TutorialHelper::GetTutorialBoxId()) {
        auto* tutorial =
            App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "RefreshOpenNowState");
        SetUsable(_references.BtnModeOpenNow,
                  tutorial != nullptr && tutorial->AllowSkipUnlockProcessTutorialBox());
        return;
    }
    const BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "RefreshOpenNowState");
    SetUsable(_references.BtnModeOpenNow,
              boxes != nullptr && boxes->AllowSkipUnlockProcessWithHC(Box().ItemInstanceId));
}

void BoxInfoPopup::RefreshEverySecond() {
    // The clock ticks whatever this box is doing; only a box that is itself unlocking has a
    // countdown to show.
    if (_state != Data::BoxState::InProgress) return;
    const int seconds = WholeSeconds();
    // Returning right after Hide() keeps a zero or negative time from being formatted and priced.
    if (seconds <= 0) {
        Hide();
        return;
    }
    SetText(_references.TxtModeOpenNowDuration,
            Tessaly::Util::KTimeUtil::Format(seconds, Tessaly::Util::KTimeFormatStyle::HH_MM_SS));
    RefreshOpenNowState();
}

// Raises or lowers the cover that stands between sending a request and receiving its answer. Each
// path that raises it needs an event or callback that lowers it or hides the popup.
void BoxInfoPopup::SetWaiting(bool waiting) {
    for (Platform::SceneObject* object : _references.WaitingResponseArray)
        UI::Controls::SetShown(object, waiting);
}

// --- buttons ---

void BoxInfoPopup::OnBtnHideClick() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClick", false);
    Hide();
}

void BoxInfoPopup::OnBtnModeUnlock() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnModeUnlock", true);
    // During step 4 the press belongs to the tutorial. The return below applies even when the
    // tutorial refuses, so the ordinary request is not sent for its box.
    if (IsBoxStepInProgress(4)) {
        auto* tutorial =
            App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "OnBtnModeUnlock");
        if (tutorial != nullptr && tutorial->AllowStartUnlockProcessTutorialBox()) {
            tutorial->StartUnlockProcessTutorialBox();
            // This path gets no waiting cover: the state is read again straight after the call,
            // and the popup moves from the unlock mode to the open-now mode if the box is now in
            // progress.
            InitState();
            // The popup being open, the unlock passed on to the open-now step.
            SetUsable(_references.BtnModeOpenNow, tutorial->AllowSkipUnlockProcessTutorialBox());
        }
        return;
    }
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnModeUnlock");
    if (boxes == nullptr) return;
    // Block the button and raise the cover before the request. If the manager answered within the
    // call, a cover raised afterwards would come up after the event meant to lower it.
    SetInteractable(_references.BtnModeUnlock, false);
    SetWaiting(true);
    boxes->StartUnlockProcess(Box().ItemInstanceId);
}

void BoxInfoPopup::OnBtnModeOpenNow() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnModeOpenNow", true);
    if (IsBoxStepInProgress(7)) {
        auto* tutorial =
            App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "OnBtnModeOpenNow");
        if (tutorial != nullptr && tutorial->AllowSkipUnlockProcessTutorialBox()) {
            tutorial->SkipUnlockProcessTutorialBox();
            Hide();
        }
        return;
    }
    // Priced from the time left now, not from the number on the button. The label changes only on
    // refresh seconds, so the affordability test can use a newer price than the one displayed.
    const int price = PriceCalculator::CalculateUnlockingBoxGemPrice(WholeSeconds());
    if (!AllowBuyWithGem(price, "OnBtnModeOpenNow")) {
        Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(price);
        return;
    }
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnModeOpenNow");
    // Copied because Box() may refer to the manager's own record, which the skip request below can
    // change or remove.
    const std::string id = Box().ItemInstanceId;
    // The box may have finished or changed since the button was last set, so permission is checked
    // again before anything is blocked or covered.
    if (boxes == nullptr || !boxes->AllowSkipUnlockProcessWithHC(id)) {
        RefreshOpenNowState();
        return;
    }
    SetInteractable(_references.BtnModeOpenNow, false);
    SetWaiting(true);
    boxes->SkipUnlockProcessWithHC(id);
}

// Serves both the InProgress and the Locked advert buttons. The cover goes up before the advert
// starts; after a watched advert it stays until the box manager reports the outcome of the skip.
void BoxInfoPopup::OnBtnModeOpenNowWithAd() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnModeOpenNowWithAd", true);
    SetInteractable(_references.BtnModeOpenNow, false);
    SetWaiting(true);
    AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "OnBtnModeOpenNowWithAd");
    // The ready advert may have gone since the button was set: the advert manager would then
    // show nothing and call back neither way, leaving the popup under its waiting cover.
    if (ads == nullptr || !ads->IsRewardedVideoAvailable(AD_PLACEMENT)) {
        SetWaiting(false);
        // A Locked box also comes through here and has no countdown to refresh, hence the state
        // test. InitOpenWithAdInfo applies to both and asks for another advert if none is ready.
        if (_state == Data::BoxState::InProgress) RefreshOpenNowState();
        InitOpenWithAdInfo();
        return;
    }
    // The failure callback can arrive after the popup is destroyed, so it holds a weak reference
    // and does nothing if the popup is gone. The success callback does not use the popup: it
    // carries a copy of the box id and looks the box manager up again.
    const Platform::Weak<BoxInfoPopup> self(this);
    // The watched advert counts even when the popup has closed meanwhile.
    ads->ShowRewardVideoAd(
        AD_PLACEMENT,
        [id = Box().ItemInstanceId] {
            if (BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnRewardedVideoSuccess"))
                boxes->SkipUnlockProcessWithAd(id);
        },
        [self] {
            if (BoxInfoPopup* popup = self.Get()) popup->SetWaiting(false);
        });
}

// Opens a box that is waiting behind another one. The price is worked out before the cover is
// raised, so a player short of gems gets the notice with the popup still usable.
void BoxInfoPopup::OnBtnModeForceOpen() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnModeForceOpen", true);
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnModeForceOpen");
    if (boxes == nullptr) return;
    const Data::TimedBoxData& box = Box();
    const Data::TimedBoxConfigData* config = box.ConfigData();
    const int price = PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice(
        config != nullptr ? config->Id : box.ItemId, boxes->GetTimedBoxConfigDataList());
    if (!AllowBuyWithGem(price, "OnBtnModeForceOpen")) {
        Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(price);
        return;
    }
    SetInteractable(_references.BtnModeForceOpen, false);
    SetWaiting(true);
    boxes->InstantOpenLockedInventoryBoxItemWithHC(box.ItemInstanceId);
}

// --- events ---

void BoxInfoPopup::OnAddEvents() {
    // A second show without a hide between must not answer each press twice.
    OnRemoveEvents();
    const Platform::Weak<BoxInfoPopup> self(this);
    // The helper borrows self only while this method runs, but each click listener keeps its own
    // copy, because it outlives the call. Null buttons are skipped, so a template may leave some
    // out.
    auto listen = [&self](KButton* button, void (BoxInfoPopup::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (BoxInfoPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnHide, &BoxInfoPopup::OnBtnHideClick);
    listen(_references.BtnModeUnlock, &BoxInfoPopup::OnBtnModeUnlock);
    listen(_references.BtnModeOpenNow, &BoxInfoPopup::OnBtnModeOpenNow);
    listen(_references.BtnModeOpenNowWithAd, &BoxInfoPopup::OnBtnModeOpenNowWithAd);
    listen(_references.BtnModeForceOpenWithAd, &BoxInfoPopup::OnBtnModeOpenNowWithAd);
    listen(_references.BtnModeForceOpen, &BoxInfoPopup::OnBtnModeForceOpen);

    // Each manager is subscribed to only if it is found; a missing one costs its own updates and
    // leaves the others working.
    if (DurationManager* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this, &BoxInfoPopup::OnDurationTicked);
        _subscriptions.Add(clock->OnDurationManagerEntityCompletedEvent, this,
                           &BoxInfoPopup::OnDurationEntityCompleted);
    }
    if (BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(boxes->OnBoxUnlockStartedEvent, this, &BoxInfoPopup::OnBoxUnlockStarted);
        _subscriptions.Add(boxes->OnBoxUnlockStartFailedEvent, this, &BoxInfoPopup::OnBoxUnlockStartFailed);
        _subscriptions.Add(boxes->OnBoxUnlockSkippedEvent, this, &BoxInfoPopup::OnBoxUnlockSkipped);
        _subscriptions.Add(boxes->OnBoxUnlockSkipFailedEvent, this, &BoxInfoPopup::OnBoxUnlockSkipFailed);
        _subscriptions.Add(boxes->OnBoxUnlockSkipWithAdSucceededEvent, this,
                           &BoxInfoPopup::OnBoxUnlockSkipWithAdSucceeded);
        _subscriptions.Add(boxes->OnBoxUnlockSkipWithAdFailedEvent, this,
                           &BoxInfoPopup::OnBoxUnlockSkipWithAdFailed);
        _subscriptions.Add(boxes->OnBoxInstantUnlockCompletedEvent, this,
                           &BoxInfoPopup::OnBoxInstantUnlockCompleted);
        _subscriptions.Add(boxes->OnBoxInstantUnlockCompleteFailedEvent, this,
                           &BoxInfoPopup::OnBoxInstantUnlockCompleteFailed);
    }
    if (AdManager* ads = App::Need<App::AppManagerSlot::Ad>(OWNER, "OnAddEvents"))
        _subscriptions.Add(ads->OnRewardedAdStateChangedEvent, this, &BoxInfoPopup::OnRewardedAdStateChanged);
    if (App::AppController* app = App::AppController::Instance())
        _subscriptions.Add(app->OnAppEnterEventHandler, this, &BoxInfoPopup::OnAppEnter);
    else
        Core::Missing(OWNER, "OnAddEvents", "AppController");
    // The step-finished event would run InitState and rebuild the layout at once.
    if (auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "OnAddEvents"))
        _subscriptions.Add(tutorial->TutorialBoxPartStepFinishedEvent(), this,
                           [self](Core::KEventSender, const auto&) {
                               if (BoxInfoPopup* popup = self.Get()) popup->InitState();
                           });
}

// Must cover the same buttons as OnAddEvents; a button added there and left out here would keep
// its old listener into the next show. Clearing _subscriptions drops the manager, app and tutorial
// events together.
void BoxInfoPopup::OnRemoveEvents() {
    for (KButton* button :
         {_references.BtnHide, _references.BtnModeUnlock, _references.BtnModeOpenNow,
          _references.BtnModeOpenNowWithAd, _references.BtnModeForceOpenWithAd, _references.BtnModeForceOpen})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void BoxInfoPopup::OnDurationTicked(Core::KEventSender, const Core::KEventArgs&) {
    RefreshEverySecond();
}

void BoxInfoPopup::OnDurationEntityCompleted(
    Core::KEventSender, const Application::Managers::DurationManagerEntityCompletedEventArgs& e) {
    // The Data() test keeps the shared default record from Box() out of the comparison when the
    // popup has no data.
    if (Data() && e.Id == Box().Id) Hide();
}

// The event's box is not compared with this one. InitState derives everything again, so the start
// of this box leads to InProgress, while another box's start can turn Idle into Locked.
void BoxInfoPopup::OnBoxUnlockStarted(Core::KEventSender,
                                      const Application::Managers::TimedBoxDataEventArgs&) {
    SetWaiting(false);
    InitState();
}

void BoxInfoPopup::OnBoxUnlockStartFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
}

void BoxInfoPopup::OnBoxUnlockSkipped(Core::KEventSender,
                                      const Application::Managers::TimedBoxDataEventArgs&) {
    Hide();
}

void BoxInfoPopup::OnBoxUnlockSkipFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
    // Only an unlocking box shows the open-now price and button, so a failure that arrives in
    // another state just lowers the cover.
    if (_state == Data::BoxState::InProgress) RefreshOpenNowState();
}

void BoxInfoPopup::OnBoxUnlockSkipWithAdSucceeded(
    Core::KEventSender, const Application::Managers::BoxUnlockSkipWithAdSucceededEventArgs& e) {
    // One watched advert may not be enough. With 2 of 3 watched the counter is redrawn as "2/3"
    // and the popup stays open; it hides only when the event says the skip is finished.
    SetWaiting(false);
    InitOpenWithAdInfo();
    if (e.IsFinished) Hide();
}

void BoxInfoPopup::OnBoxUnlockSkipWithAdFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
    if (_state != Data::BoxState::InProgress) return;
    RefreshOpenNowState();
    InitOpenWithAdInfo();
}

void BoxInfoPopup::OnBoxInstantUnlockCompleted(Core::KEventSender,
                                               const Application::Managers::TimedBoxDataEventArgs&) {
    Hide();
}

void BoxInfoPopup::OnBoxInstantUnlockCompleteFailed(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
}

void BoxInfoPopup::OnRewardedAdStateChanged(Core::KEventSender,
                                            const Application::Managers::RewardedAdStateChangedEventArgs&) {
    InitOpenWithAdInfo();
}

// Time has passed while the app was away, so the mode is worked out again at once instead of at
// the next tick. If the countdown ran out meanwhile and the box still counts as in progress,
// RefreshEverySecond hides the popup.
void BoxInfoPopup::OnAppEnter(Core::KEventSender, const App::AppEnterEventArgs&) {
    SetState();
    if (_state == Data::BoxState::InProgress) RefreshEverySecond();
}

}  // namespace Tessaly::Swishvale::Lobby
