#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "passes/application/SeasonPassPopupData.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

// "SeasonPassReminderPopup": rewards of the season pass wait to be claimed. It shows the season
// ("SEASON {Id}") and, while the season runs, the time to its end; in the claim-only time the
// hurry-up part with the time to the next season. The claim button opens the Home tab's season
// pass screen (closing the store if it is open); a new season closes the popup.
class SeasonPassReminderPopup
    : public Tessaly::UI::KPopup<Application::Managers::SeasonPassReminderPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPassReminderPopup"
    static constexpr const char* POPUP_NAME = "SeasonPassReminderPopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BTN_CLOSE = "BtnClose";
    static constexpr const char* BTN_CLAIM = "BtnClaim";

    struct SceneReferences {
        UI::Controls::KButton* BtnClose = nullptr;
        UI::Controls::KButton* BtnClaim = nullptr;
        Platform::Text* TxtSeasonName = nullptr;
        Platform::Text* TxtCurrentSeasonTime = nullptr;
        Platform::Text* TxtNextSeasonTime = nullptr;
        Platform::SceneObject* CurrentSeasonContainer = nullptr;
        Platform::SceneObject* HurryUpContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void InitContainers();
    void InitTimers();
    void OnBtnClaimClicked();
    void OnBtnCloseClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnSeasonStateUpdated(Core::KEventSender, const Core::KEventArgs&) { InitContainers(); }
    void OnSeasonReset(Core::KEventSender, const Core::KEventArgs&) { Hide(); }
    void OnDurationTicked(Core::KEventSender, const Core::KEventArgs&);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
