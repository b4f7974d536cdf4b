#include "ui/views/CurrencyBarView.h"

#include <charconv>

#include "app/ServiceContainer.h"
#include "framework/audio/HapticPreset.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/AudioService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/views/ViewsNeighbours.h"

namespace Tessaly::UI::Views {
namespace {

// The box tutorial's first step (TutorialBoxPartStepId Step_1): the bars show the balance
// from then on.
constexpr int BOX_TUTORIAL_FIRST_STEP = 1;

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
    button->Object().SetActive(ViewsNeighbours::Current().IsStoreInitialized());
}

void CurrencyBarView::OnShow() {
    Init();
    Platform::Weak<CurrencyBarView> self(this);
    if (Controls::KButton* button = _button.Get()) {
        button->AddOnClickListener([self] {
            if (CurrencyBarView* live = self.Get()) live->OnBtnClicked();
        });
    }
    ViewsNeighbours& neighbours = ViewsNeighbours::Current();
    neighbours.AddBalanceChanged(_side.currency, _subscriptions, this, [self] {
        if (CurrencyBarView* live = self.Get()) live->OnCurrencyValueChanged();
    });
    neighbours.AddTutorialBoxInitialRewardsGiven(_subscriptions, this, [self] {
        if (CurrencyBarView* live = self.Get()) live->OnTutorialBoxInitialRewardsGiven();
    });
}

void CurrencyBarView::OnHide() {
    if (Controls::KButton* button = _button.Get()) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

void CurrencyBarView::OnCurrencyValueChanged() {
    SetCurrencyText(true);
}

void CurrencyBarView::OnTutorialBoxInitialRewardsGiven() {
    SetCurrencyText(true);
}

void CurrencyBarView::SetCurrencyText(bool withAnim) {
    ViewsNeighbours& neighbours = ViewsNeighbours::Current();
    int target = neighbours.Balance(_side.currency).value_or(0);
    if (!neighbours.IsBoxStepCompleted(BOX_TUTORIAL_FIRST_STEP)) target = 0;

    // A count still running would overwrite what is set now.
    if (_counter) _counter->Kill();
    _counter.reset();
    if (!withAnim) {
        WriteText(target);
        return;
    }
    const int start = ShownNumber().value_or(target);
    _counter = Platform::Tweens::FromTo<int>(this, start, target, COUNT_DURATION,
                                             [this](int value) { WriteText(value); });
    _counter->SetEase(Platform::Ease::OutQuart);
}

void CurrencyBarView::WriteText(int value) {
    if (auto* text = _text.Get()) text->SetText(std::to_string(value));
}

std::optional<int> CurrencyBarView::ShownNumber() const {
    const auto* text = _text.Get();
    if (text == nullptr) return std::nullopt;
    const std::string_view shown = Trim(text->Text());
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (shown.empty() || error != std::errc{} || end != shown.data() + shown.size()) return std::nullopt;
    return value;
}

void CurrencyBarView::OnBtnClicked() {
    if (!ViewsNeighbours::Current().IsStoreInitialized()) {
        Platform::Log::Info("Store is not Initialized!!");
        return;
    }
    Swishvale::App::ServiceContainer* services = Swishvale::App::ServiceContainer::Instance();
    if (auto* audio = services != nullptr ? services->Get<Swishvale::App::ServiceSlot::Audio>() : nullptr)
        audio->PlayAudioClip(CLICK_SOUND);
    else
        Platform::Log::Info("[{0}] - OnBtnClicked: AudioService is missing, no click sound", _side.viewName);
    if (auto* haptic = services != nullptr ? services->Get<Swishvale::App::ServiceSlot::Haptic>() : nullptr)
        haptic->PlayHaptic(Tessaly::Services::Haptic::HapticPreset::SoftImpact);
    else
        Platform::Log::Info("[{0}] - OnBtnClicked: HapticService is missing, no haptic", _side.viewName);
    SendMenuButtonClick(std::string(_side.analyticsButtonName));
    Extensions::KExtensions::Raise(ClickedEvent(), this);
}

void CurrencyBarView::SendMenuButtonClick(const std::string& buttonName) {
    namespace Analytics = Swishvale::Infrastructure::Services::Analytics;
    Swishvale::App::ServiceContainer* services = Swishvale::App::ServiceContainer::Instance();
    Analytics::AnalyticService* service =
        services ? services->Get<Swishvale::App::ServiceSlot::Analytic>() : nullptr;
    Analytics::FirebaseAnalyticModule* module = service ? service->FirebaseAnalyticModule() : nullptr;
    if (module == nullptr) {
        Platform::Log::Info("[{0}] - SendMenuButtonClick: AnalyticService is missing, \"{1}\" not sent",
                            _side.viewName, buttonName);
        return;
    }
    module->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(buttonName));
}

}  // namespace Tessaly::UI::Views
