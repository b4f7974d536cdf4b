/*
 * Shows one balance as a text that counts to new values, and handles the click on the bar's
 * button. OnShow writes the text at once and then subscribes; the balance and tutorial events both
 * end in SetCurrencyText, which reads the balance itself and either writes it or starts a count.
 * The side given at construction picks coin or gem. OnHide takes off what OnShow added, so the two
 * have to be called in pairs.
 */
#include "ui/views/CurrencyBarView.h"

#include <charconv>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticPreset.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/AudioService.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::UI::Views {
namespace {

using Swishvale::App::AppManagerContainer;
using Swishvale::App::AppManagerSlot;

// The box tutorial's first step (TutorialBoxPartStepId Step_1): the bars show the balance
// from then on.
constexpr int BOX_TUTORIAL_FIRST_STEP = 1;

// The result is a view into the caller's characters, so it must not outlive them. Text of
// whitespace alone gives an empty view. For " 120\n" first is 1 and last is 3, so the length is 3
// - 1 + 1 = 3 and the result is "120".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void CurrencyBarView::SetReferences(Swishvale::Components::UI::BorderedTextUIComponent* text,
                                    Controls::KButton* button) {
    _text = text;
    _button = button;
}

void CurrencyBarView::Init() {
    InitTexts();
    InitButtons();
}

void CurrencyBarView::InitTexts() {
    SetCurrencyText(false);
}

void CurrencyBarView::InitButtons() {
    Controls::KButton* button = _button.Get();
    if (button == nullptr) return;
    // Decided only when this runs: a store that becomes initialised while the bar is showing does
    // not bring the button up until the next Init.
    button->Object().SetActive(Swishvale::App::ServiceContainer::IsStoreInitialized());
}

void CurrencyBarView::OnShow() {
    Init();
    // The callbacks hold the bar weakly and look it up on each call, so an event that arrives
    // after the bar is gone does nothing.
    Platform::Weak<CurrencyBarView> self(this);
    if (Controls::KButton* button = _button.Get()) {
        button->AddOnClickListener([self] {
            if (CurrencyBarView* live = self.Get()) live->OnBtnClicked();
        });
    }
    const bool coin = _side.currency == AnimationCurrencyType::Coin;
    // The bar reads the balance again itself; the event's arguments are not needed.
    const auto onChanged = [self](Core::KEventSender, const auto&) {
        if (CurrencyBarView* live = self.Get()) live->OnCurrencyValueChanged();
    };
    // Without the manager the bar still shows, but no balance event reaches it until a later
    // OnShow finds one.
    if (auto* currency = AppManagerContainer::Find<AppManagerSlot::Currency>()) {
        if (coin)
            _subscriptions.Add(currency->OnCoinValueChangedEvent, this, onChanged);
        else
            _subscriptions.Add(currency->OnGemValueChangedEvent, this, onChanged);
    } else {
        Core::Missing(
            "CurrencyBarView", "AddBalanceChanged",
            coin ? "CurrencyManager (OnCoinValueChangedEvent)" : "CurrencyManager (OnGemValueChangedEvent)");
    }
    if (auto* tutorial = AppManagerContainer::Find<AppManagerSlot::Tutorial>())
        _subscriptions.Add(tutorial->OnTutorialBoxInitialRewardsGivenEvent, this,
                           [self](Core::KEventSender, const Core::KEventArgs&) {
                               if (CurrencyBarView* live = self.Get())
                                   live->OnTutorialBoxInitialRewardsGiven();
                           });
    else
        Core::Missing("CurrencyBarView", "AddTutorialBoxInitialRewardsGiven",
                      "TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)");
}

void CurrencyBarView::OnHide() {
    if (Controls::KButton* button = _button.Get()) button->RemoveOnClickListener();
    // OnShow adds its subscriptions anew each time; if the old ones stayed, a bar shown twice
    // would handle one change twice.
    _subscriptions.Clear();
}

void CurrencyBarView::OnCurrencyValueChanged() {
    SetCurrencyText(true);
}

void CurrencyBarView::OnTutorialBoxInitialRewardsGiven() {
    SetCurrencyText(true);
}

// Works out the target first, then stops the old count, then writes or counts. A missing currency
// manager is reported and leaves the target at 0.
void CurrencyBarView::SetCurrencyText(bool withAnim) {
    const bool coin = _side.currency == AnimationCurrencyType::Coin;
    int target = 0;
    if (const auto* currency = AppManagerContainer::Find<AppManagerSlot::Currency>())
        target = coin ? currency->Coin().Value : currency->Gem().Value;
    else
        Core::Missing("CurrencyBarView", "Balance",
                      coin ? "CurrencyManager (Coin)" : "CurrencyManager (Gem)");
    // Checked after the balance is read so that it overrides it: a balance of 500 still shows as 0
    // until the step is complete.
    if (!Swishvale::Application::Helpers::TutorialHelper::IsBoxStepCompleted(BOX_TUTORIAL_FIRST_STEP,
                                                                             "CurrencyBarView"))
        target = 0;

    // A count still running would overwrite what is set now.
    if (_counter) _counter->Kill();
    _counter.reset();
    if (!withAnim) {
        WriteText(target);
        return;
    }
    // Starts from what the text reads now, not from the last target: if a count from 100 to 200 is
    // stopped at 150 and the balance becomes 300, the new one runs from 150 to 300. When the text
    // is not a number, start equals target and the new value appears without a visible count.
    const int start = ShownNumber().value_or(target);
    _counter = Platform::Tweens::FromTo<int>(this, start, target, COUNT_DURATION,
                                             [this](int value) { WriteText(value); });
    // Runs fast at first and slows towards the target.
    _counter->SetEase(Platform::Ease::OutQuart);
}

void CurrencyBarView::WriteText(int value) {
    if (auto* text = _text.Get()) text->SetText(std::to_string(value));
}

// Only a text that is a whole int and nothing else counts as a number: "1,250" stops at the comma
// and gives none, as does a value too large for int.
std::optional<int> CurrencyBarView::ShownNumber() const {
    const auto* text = _text.Get();
    if (text == nullptr) return std::nullopt;
    const std::string_view shown = Trim(text->Text());
    int value = 0;
    // from_chars does not skip leading whitespace, which is why the text is trimmed first.
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (shown.empty() || error != std::errc{} || end != shown.data() + shown.size()) return std::nullopt;
    return value;
}

void CurrencyBarView::OnBtnClicked() {
    // Asked again at the click, because the button's visibility was settled earlier, at Init.
    if (!Swishvale::App::ServiceContainer::IsStoreInitialized()) {
        Platform::Log::Info("Store is not Initialized!!");
        return;
    }
    // Audio and haptics are each optional: a missing service costs only its own feedback, and the
    // click still goes on to analytics and the event.
    if (auto* audio = Swishvale::App::Need<Swishvale::App::ServiceSlot::Audio>(_side.viewName, "OnBtnClicked"))
        audio->PlayAudioClip(CLICK_SOUND);
    if (auto* haptic = Swishvale::App::Need<Swishvale::App::ServiceSlot::Haptic>(_side.viewName, "OnBtnClicked"))
        haptic->PlayHaptic(Tessaly::Services::Haptic::HapticPreset::SoftImpact);
    SendMenuButtonClick(std::string(_side.analyticsButtonName));
    Extensions::KExtensions::Raise(ClickedEvent(), this);
}

void CurrencyBarView::SendMenuButtonClick(const std::string& buttonName) {
    namespace Analytics = Swishvale::Infrastructure::Services::Analytics;
    // A string_view need not end in a null character, so the name is copied into a string for
    // c_str(); that temporary lives until the call returns.
    Analytics::FirebaseAnalyticModule* module =
        Analytics::AnalyticService::Firebase(std::string(_side.viewName).c_str(), "SendMenuButtonClick");
    if (module == nullptr) return;
    module->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(buttonName));
}

}  // namespace Tessaly::UI::Views
