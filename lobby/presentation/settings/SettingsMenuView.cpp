/*
 * Runs the settings page: it shows the stored audio, haptic and hoop side choices, flips them on a
 * tap, and opens links, mail and the rating popup. Each Init method reads a service or repository
 * and switches pairs of scene objects; the toggle handlers write the setting first and then call
 * the matching Init method, so the page shows what was stored. The view keeps no copy of the
 * settings. Click listeners and the popup subscription are added in OnAddEvents and must be taken
 * off again in OnRemoveEvents.
 */
#include "lobby/presentation/settings/SettingsMenuView.h"

#include <cctype>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/init/UrlConfig.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "common/HoopSide.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMono.h"
#include "framework/utilities/util/KClipBoard.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/review/ReviewManager.h"
#include "services/infrastructure/AudioService.h"
#include "services/presentation/review/RatePopup.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using App::UrlConfig;
using Common::HoopSide;

constexpr const char* OWNER = "SettingsMenuView";

// Every byte but the unreserved ones as "%XX" (upper-case), a space as "+".
std::string QueryEscape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // The character functions need a non-negative value, and plain char may be signed: byte
        // 0xC3 would otherwise arrive as a negative number.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second, so ':' (0x3A)
            // becomes "%3A".
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string SettingsMenuView::MailLink(std::string_view address, std::string_view playFabId) {
    // Escaping comes first, so a literal plus in the text is already "%2B" and each '+' left
    // stands for a space. The id "AB12" gives "ID%3A+AB12", which the loop turns into
    // "ID%3A%20AB12". The search resumes three characters on, just past the inserted "%20".
    std::string subject = QueryEscape("ID: " + std::string(playFabId));
    // A mail client reads "+" as a plus: spaces go as "%20".
    for (std::size_t at = subject.find('+'); at != std::string::npos; at = subject.find('+', at + 3))
        subject.replace(at, 1, "%20");
    // The address goes in unescaped, so it must already be fit for a mail link. The body is left
    // empty for the player to write.
    return "mailto:" + std::string(address) + "?subject=" + subject + "&body=";
}

void SettingsMenuView::SetRatePopup(Review::RatePopup* popup) {
    // Held weakly: the popup may be destroyed before this view, and OnAddEvents then finds null
    // and skips the subscription.
    _ratePopup = Platform::Weak<Review::RatePopup>(popup);
}

// Reads each setting afresh, so changes made elsewhere while the page was hidden appear on the
// next show. Nothing is subscribed here.
void SettingsMenuView::OnShow() {
    InitLayout();
    InitAudio(MUSIC);
    InitAudio(MUSIC_COURT);
    InitAudio(SFX);
    InitHaptic();
    InitHoopSide();
    InitPlayFabId();
}

void SettingsMenuView::InitLayout() {
    // Both containers go off before one comes on. InitLayout also runs after a rating is
    // submitted, and the container shown until then must not stay beside the new one.
    UI::Controls::SetShown(_references.GoNormalContainer, false);
    UI::Controls::SetShown(_references.GoRateContainer, false);
    // No review manager: no rate button.
    const auto* review = App::Need<App::AppManagerSlot::Review>(OWNER, "InitLayout");
    // The null test comes first, so a missing manager is not asked and the normal container is
    // chosen.
    const bool rate = review != nullptr && review->AllowShowReviewButton();
    UI::Controls::SetShown(rate ? _references.GoRateContainer : _references.GoNormalContainer, true);
}

void SettingsMenuView::InitAudio(const char* settingsName) {
    const auto* audio = App::Feedback::Audio(OWNER, "InitAudio");
    // Without an audio service the switch is drawn as on.
    const bool on = audio == nullptr || audio->GetAudioSettings(settingsName);
    // Held as a string so that the comparisons below match the text and not the pointer. A name
    // that is neither MUSIC nor MUSIC_COURT lands on the sound effects pair.
    const std::string name = settingsName;
    Platform::SceneObject* onLook = name == MUSIC         ? _references.GoMusicOn
                                    : name == MUSIC_COURT ? _references.GoMusicCourtOn
                                                          : _references.GoSfxOn;
    Platform::SceneObject* offLook = name == MUSIC         ? _references.GoMusicOff
                                     : name == MUSIC_COURT ? _references.GoMusicCourtOff
                                                           : _references.GoSfxOff;
    // The two looks get opposite states, so exactly one of the pair is asked to show.
    UI::Controls::SetShown(onLook, on);
    UI::Controls::SetShown(offLook, !on);
}

void SettingsMenuView::InitHaptic() {
    const auto* haptic = App::Need<App::ServiceSlot::Haptic>(OWNER, "InitHaptic");
    // As with audio, no haptic service means the switch is drawn as on.
    const bool on = haptic == nullptr || haptic->HapticSetting();
    UI::Controls::SetShown(_references.GoHapticOn, on);
    UI::Controls::SetShown(_references.GoHapticOff, !on);
}

void SettingsMenuView::InitHoopSide() {
    const auto* settings = App::NeedLoaded<App::RepositorySlot::Settings>(OWNER, "InitHoopSide");
    // Left is the side drawn when the settings repository is not available.
    const HoopSide side = settings != nullptr ? settings->GetPlayerHoopSide() : HoopSide::Left;
    UI::Controls::SetShown(_references.GoHoopSideLeft, side == HoopSide::Left);
    UI::Controls::SetShown(_references.GoHoopSideRight, side == HoopSide::Right);
    // The click areas are the reverse of the looks: with Left chosen, the left look and the right
    // click area are on, so the area lies on the side the player can change to.
    UI::Controls::SetShown(_references.GoHoopSideLeftClickArea, side != HoopSide::Left);
    UI::Controls::SetShown(_references.GoHoopSideRightClickArea, side != HoopSide::Right);
}

void SettingsMenuView::InitPlayFabId() {
    const std::string id = Backend::PlayFabLoginDataStore::PlayFabId();
    if (auto* text = _references.TxtPlayFabId) {
        // The whole text object is hidden while there is no id, so the prefix does not stand alone
        // on the page.
        text->Object().SetActive(!id.empty());
        if (!id.empty()) text->SetText(PLAYFAB_ID_PREFIX + id);
    }
}

void SettingsMenuView::OnAddEvents() {
    // The click listeners hold this weak handle and not a bare pointer, so a click that arrives
    // after the view is destroyed finds null and does nothing.
    const Platform::Weak<SettingsMenuView> self(this);
    // Skips buttons the scene does not supply. The handle and the action are copied into the
    // listener, because both locals are gone by the time a click comes.
    auto listen = [&self](KButton* button, auto action) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, action] {
            if (SettingsMenuView* view = self.Get()) action(*view);
        });
    };
    listen(_references.BtnMusic, [](SettingsMenuView& v) { v.OnBtnAudioClicked(MUSIC); });
    listen(_references.BtnMusicCourt, [](SettingsMenuView& v) { v.OnBtnAudioClicked(MUSIC_COURT); });
    listen(_references.BtnSfx, [](SettingsMenuView& v) { v.OnBtnAudioClicked(SFX); });
    listen(_references.BtnHaptic, [](SettingsMenuView& v) { v.OnBtnHapticClicked(); });
    listen(_references.BtnHoopSide, [](SettingsMenuView& v) { v.OnBtnHoopSideClicked(); });
    // The normal and the rate container each have their own privacy and terms buttons. Both copies
    // are wired here, so InitLayout can swap containers without touching the listeners.
    for (KButton* privacy : {_references.BtnNormalPrivacy, _references.BtnPrivacyRateContainer})
        listen(privacy, [](SettingsMenuView& v) { v.OnBtnPageClicked(UrlConfig::UrlPrivacyPolicy); });
    for (KButton* terms : {_references.BtnNormalTerms, _references.BtnTermsRateContainer})
        listen(terms, [](SettingsMenuView& v) { v.OnBtnPageClicked(UrlConfig::UrlTerms); });
    listen(_references.BtnChat,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Whatsapp", UrlConfig::LinkWhatsapp); });
    listen(_references.BtnTelegram,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Telegram", UrlConfig::LinkTelegram); });
    listen(_references.BtnInstagram,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Instagram", UrlConfig::LinkInstagram); });
    listen(_references.BtnTwitter,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Twitter", UrlConfig::LinkTwitter); });
    listen(_references.BtnYouTube,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Youtube", UrlConfig::LinkYoutube); });
    listen(_references.BtnFacebook,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Facebook", UrlConfig::LinkFacebook); });
    listen(_references.BtnDiscord,
           [](SettingsMenuView& v) { v.OnBtnLinkClicked("Discord", UrlConfig::LinkDiscord); });
    listen(_references.BtnMail, [](SettingsMenuView& v) { v.OnBtnMailClicked(); });
    listen(_references.BtnCopyPlayFabId, [](SettingsMenuView& v) { v.OnBtnCopyPlayFabIdClicked(); });
    listen(_references.BtnRateUs, [](SettingsMenuView& v) { v.OnBtnRateUsClicked(); });
    // Submitting a rating may change whether the review manager still allows the button, so the
    // layout is chosen again. The popup has to be set before this method runs, or there is nothing
    // to subscribe to.
    if (Review::RatePopup* rate = _ratePopup.Get())
        _subscriptions.Add(rate->OnBtnSubmitClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { InitLayout(); });
}

// This list mirrors the buttons wired in OnAddEvents, both container copies included. A button
// added there must be added here too, or its listener outlives the removal.
void SettingsMenuView::OnRemoveEvents() {
    for (KButton* button :
         {_references.BtnMusic, _references.BtnMusicCourt, _references.BtnSfx, _references.BtnHaptic,
          _references.BtnHoopSide, _references.BtnNormalPrivacy, _references.BtnNormalTerms,
          _references.BtnPrivacyRateContainer, _references.BtnTermsRateContainer,
          _references.BtnCopyPlayFabId, _references.BtnChat, _references.BtnMail, _references.BtnTelegram,
          _references.BtnInstagram, _references.BtnTwitter, _references.BtnYouTube, _references.BtnFacebook,
          _references.BtnDiscord, _references.BtnRateUs})
        if (button != nullptr) button->RemoveOnClickListener();
    // Ends the rating popup's subscription, whose callback holds a bare pointer to this view,
    // unlike the click listeners.
    _subscriptions.Clear();
}

void SettingsMenuView::OnBtnAudioClicked(const char* settingsName) {
    // The click sound is requested before the setting flips, so the request is made under the old
    // setting.
    App::Feedback::PlayClip(OWNER, "CommonButton_SfxAudioData");
    if (auto* audio = App::Feedback::Audio(OWNER, "OnBtnAudioClicked")) {
        // The new value is the opposite of the stored one, not of what the page shows. The look is
        // then redrawn from the store, and the mixer is set up last, once the setting has its new
        // value.
        audio->SetAudioSettings(settingsName, !audio->GetAudioSettings(settingsName));
        InitAudio(settingsName);
        audio->InitMixer();
    }
}

void SettingsMenuView::OnBtnHapticClicked() {
    App::Feedback::PlayClip(OWNER, "CommonButton_SfxAudioData");
    if (auto* haptic = App::Need<App::ServiceSlot::Haptic>(OWNER, "OnBtnHapticClicked"))
        haptic->SetHapticSetting(!haptic->HapticSetting());
    // Runs without a haptic service too, and then draws the default again.
    InitHaptic();
}

void SettingsMenuView::OnBtnHoopSideClicked() {
    App::Feedback::PlayClip(OWNER, "CommonButton_SfxAudioData");
    // One button serves both directions: Left becomes Right, and anything else becomes Left.
    // Without the repository nothing is written, and the redraw below falls back to Left.
    if (auto* settings = App::NeedLoaded<App::RepositorySlot::Settings>(OWNER, "OnBtnHoopSideClicked"))
        settings->SetPlayerHoopSide(settings->GetPlayerHoopSide() == HoopSide::Left ? HoopSide::Right
                                                                                    : HoopSide::Left);
    InitHoopSide();
}

void SettingsMenuView::OnBtnPageClicked(const char* url) {
    // The legal pages play the click sound but send no analytics event; the social links do the
    // reverse.
    App::Feedback::PlayClip(OWNER, "CommonButton_SfxAudioData");
    Platform::Device::OpenUrl(url);
}

void SettingsMenuView::OnBtnLinkClicked(const char* buttonName, const char* link) {
    // Without the analytics module just the event is lost; the link still opens. The button name
    // is the label sent with the event and has no effect on the address.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "OnBtnLinkClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(buttonName));
    Platform::Device::OpenUrl(link);
}

void SettingsMenuView::OnBtnMailClicked() {
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "OnBtnMailClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData("Mail"));
    // The id is read at the tap, so a login that completes after the page was shown still reaches
    // the subject. With no id the subject is just "ID: ".
    Platform::Device::OpenUrl(MailLink(UrlConfig::LinkMail, Backend::PlayFabLoginDataStore::PlayFabId()));
}

void SettingsMenuView::OnBtnCopyPlayFabIdClicked() {
    // The notice is optional: without its text object the id is still copied below.
    if (auto* copied = _references.TxtCopied) {
        copied->Object().SetActive(true);
        // The delayed call may run after the page is destroyed, so both its owner and its callback
        // hold the view weakly. The callback fetches the text through the view again and does not
        // keep the pointer from the tap.
        if (Core::KMono* mono = Core::KMono::Instance())
            mono->Call(
                Platform::WeakAny(Platform::Weak<SettingsMenuView>(this)),
                [self = Platform::Weak<SettingsMenuView>(this)] {
                    if (SettingsMenuView* view = self.Get())
                        if (auto* text = view->_references.TxtCopied) text->Object().SetActive(false);
                },
                COPIED_SECONDS);
    }
    // Copies the bare id, without the prefix that InitPlayFabId puts in front of it on the page.
    Tessaly::Util::KClipBoard::CopyText(Backend::PlayFabLoginDataStore::PlayFabId());
}

void SettingsMenuView::OnBtnRateUsClicked() {
    App::Feedback::PlayClip(OWNER, "CommonButton_SfxAudioData");
    auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnBtnRateUsClicked");
    // The click sound has already been requested by now; without a popup manager the tap has no
    // further effect.
    if (popups == nullptr) return;
    auto config = Application::Managers::PopupManager::CreatePopupConfigData(RATE_POPUP, {}, false);
    // An open popup is left in place and the rating request joins the queue; otherwise it is shown
    // at once. The layout changes later, when the popup reports a submitted rating.
    if (popups->IsPopupOpen())
        popups->AddPopupToQueue(config, false);
    else
        popups->Show(config);
}

}  // namespace Tessaly::Swishvale::Lobby
