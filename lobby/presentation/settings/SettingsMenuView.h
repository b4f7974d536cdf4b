#pragma once

#include <string>
#include <string_view>

#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Review {
class RatePopup;
}

namespace Tessaly::Swishvale::Lobby {

class SettingsMenuModel : public Tessaly::Mvc::KModel {};

// The lobby's settings tab "SettingsMenuView": the music, court music, sound and vibration
// switches, the hoop side, the backend id with its copy button, the privacy and terms pages,
// the chat, social and mail links, and the rate button while the review manager allows it
// (two layouts: with the rate button, or normal). Everything is read again at each show; a
// switch stores its value at once.
class SettingsMenuView : public Tessaly::Mvc::KView<SettingsMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SettingsMenuView"
    static constexpr const char* MUSIC = "Music";
    static constexpr const char* MUSIC_COURT = "MusicCourt";
    static constexpr const char* SFX = "Sfx";
    static constexpr const char* RATE_POPUP = "RatePopup";
    static constexpr const char* PLAYFAB_ID_PREFIX = "PlayFab Id : ";
    static constexpr float COPIED_SECONDS = 1.0f;

    using KButton = UI::Controls::KButton;
    struct SceneReferences {
        KButton* BtnMusic = nullptr;
        Platform::SceneObject* GoMusicOff = nullptr;
        Platform::SceneObject* GoMusicOn = nullptr;
        KButton* BtnMusicCourt = nullptr;
        Platform::SceneObject* GoMusicCourtOff = nullptr;
        Platform::SceneObject* GoMusicCourtOn = nullptr;
        KButton* BtnSfx = nullptr;
        Platform::SceneObject* GoSfxOff = nullptr;
        Platform::SceneObject* GoSfxOn = nullptr;
        KButton* BtnHaptic = nullptr;
        Platform::SceneObject* GoHapticOff = nullptr;
        Platform::SceneObject* GoHapticOn = nullptr;
        KButton* BtnHoopSide = nullptr;
        Platform::SceneObject* GoHoopSideLeft = nullptr;
        Platform::SceneObject* GoHoopSideRight = nullptr;
        Platform::SceneObject* GoHoopSideLeftClickArea = nullptr;
        Platform::SceneObject* GoHoopSideRightClickArea = nullptr;
        KButton* BtnNormalPrivacy = nullptr;
        KButton* BtnNormalTerms = nullptr;
        KButton* BtnPrivacyRateContainer = nullptr;
        KButton* BtnTermsRateContainer = nullptr;
        Platform::SceneObject* GoNormalContainer = nullptr;
        Platform::SceneObject* GoRateContainer = nullptr;
        Components::UI::BorderedTextUIComponent* TxtPlayFabId = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCopied = nullptr;
        KButton* BtnCopyPlayFabId = nullptr;
        KButton* BtnChat = nullptr;
        KButton* BtnMail = nullptr;
        KButton* BtnTelegram = nullptr;
        KButton* BtnInstagram = nullptr;
        KButton* BtnTwitter = nullptr;
        KButton* BtnYouTube = nullptr;
        KButton* BtnFacebook = nullptr;
        KButton* BtnDiscord = nullptr;
        KButton* BtnRateUs = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    // The scene's rate popup, whose submit brings the normal layout.
    void SetRatePopup(Review::RatePopup* popup);

    // "mailto:" + the address + "?subject=" + "ID: " and the id escaped for a query (a space as
    // "%20") + "&body=".
    static std::string MailLink(std::string_view address, std::string_view playFabId);

    void InitLayout();
    void OnBtnAudioClicked(const char* settingsName);
    void OnBtnHapticClicked();
    void OnBtnHoopSideClicked();
    void OnBtnLinkClicked(const char* buttonName, const char* link);
    void OnBtnPageClicked(const char* url);
    void OnBtnMailClicked();
    void OnBtnCopyPlayFabIdClicked();
    void OnBtnRateUsClicked();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitAudio(const char* settingsName);
    void InitHaptic();
    void InitHoopSide();
    void InitPlayFabId();

    SceneReferences _references;
    Platform::Weak<Review::RatePopup> _ratePopup;
    Platform::Subscriptions _subscriptions;
};

class SettingsMenuController : public Tessaly::Mvc::KController<SettingsMenuModel, SettingsMenuView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Lobby
