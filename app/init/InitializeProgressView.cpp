/*
 * Turns reported progress into what the loading screen shows. SetLoadingProcessInfo raises a
 * target and tweens the stored value towards it, and each step passes through ApplyProgress to the
 * widgets. The look held in _state decides how a report is read, so
 * SetDownloadStateLoadingProcessInfo has to come before the first download fraction, or that
 * fraction counts as overall progress. The hints run apart from this, on frame time in OnUpdate.
 * Widgets are held weakly, and one that has gone is left out.
 */
#include "app/init/InitializeProgressView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/init/InitViewConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::App {
namespace {

// The caption of the first row holding `value` x 100, or nullptr.
const std::string* FindInfo(const std::vector<ProgressInfoConfigData>& rows, float value) {
    // A value of 0.5 gives 50, which in the start-up table falls in the row from 38 to 62. The
    // result points into `rows`, so it lives only as long as that table; both callers pass static
    // ones.
    const float percent = value * 100.0f;
    for (const ProgressInfoConfigData& row : rows)
        if (static_cast<float>(row.MinProgress) <= percent && percent < static_cast<float>(row.MaxProgress))
            return &row.Info;
    return nullptr;
}

template <typename T>
Platform::SceneObject* ObjectOf(const Platform::Weak<T>& weak) {
    T* live = weak.Get();
    return live != nullptr ? &live->Object() : nullptr;
}

}  // namespace

void InitializeProgressView::SetSceneReferences(const SceneReferences& references) {
    _sliderLoadingBar = Platform::Weak<Platform::Slider>(references.SliderLoadingBar);
    _txtLoadingInfo = Platform::Weak<BorderedText>(references.TxtLoadingInfo);
    _txtDownloadSpeed = Platform::Weak<BorderedText>(references.TxtDownloadSpeed);
    _goTxtLoading = Platform::Weak<Platform::SceneObject>(references.GoTxtLoading);
    _txtProgressInfo = Platform::Weak<BorderedText>(references.TxtProgressInfo);
    _txtHint = Platform::Weak<BorderedText>(references.TxtHint);
}

void InitializeProgressView::Init(InitializationState startState) {
    _state = startState;
    InitSlider();
    // The hint timer is not restarted, so after a later Init this hint can change before a full
    // interval has passed.
    RefreshHintText();
    switch (startState) {
        case InitializationState::Initialization:
            RefreshInitializationProgressText();
            ApplyStateVisibility();
            break;
        case InitializationState::Downloading:
            ApplyStateVisibility();
            break;
        default:
            break;
    }
}

void InitializeProgressView::InitSlider() {
    // Only the bar changes; the next progress step writes the stored value back to it.
    if (Platform::Slider* slider = _sliderLoadingBar.Get()) slider->SetValue(0.0f);
}

// For a download that began at 0.4, a fraction of 0.5 becomes 0.4 + 0.6 x 0.5 = 0.7. If the view
// started in the download look, the start value is 0 and the fraction fills the whole bar.
void InitializeProgressView::SetLoadingProcessInfo(float processValue) {
    // The bar never runs backwards. A download reports its own fraction, which fills the part
    // of the bar that was still empty when the download began.
    if (_state == InitializationState::Downloading)
        processValue = _downloadStartValue + (1.0f - _downloadStartValue) * processValue;
    // Compares with the target, not with the value on show. With a target of 0.6 and the bar still
    // at 0.5, a report of 0.55 keeps 0.6.
    processValue = std::max(processValue, _targetLoadingProcessValue);
    _targetLoadingProcessValue = processValue;
    const float duration = processValue == 1.0f ? COMPLETE_TWEEN_SECONDS : PROGRESS_TWEEN_SECONDS;
    if (_progressTween) _progressTween->Kill();
    // No ease is named: the tween runner's default (out-quadratic) applies.
    _progressTween = Platform::Tweens::To(
        Platform::WeakAny(this), [this] { return _currentLoadingProcessValue; },
        [this](float value) { _currentLoadingProcessValue = value; }, processValue, duration);
    // The completion step captures the value after scaling and raising, so it lands on this
    // tween's own target and not on the raw report.
    _progressTween->OnUpdate([this] { ApplyProgress(_currentLoadingProcessValue); })
        .OnComplete([this, processValue] {
            // The tween's last sum can miss the target by a rounding unit, which the
            // truncated percentage would show as one percent less (1 - 0.8 is 0.1999...).
            _currentLoadingProcessValue = processValue;
            ApplyProgress(processValue);
        });
}

void InitializeProgressView::ApplyProgress(float value) {
    // Float arithmetic on purpose: 0.65f x 100 is 65 in float, 64.99... in double.
    const float percent = value * 100.0f;
    if (BorderedText* text = _txtLoadingInfo.Get())
        text->SetText(fmt::format("{0}%", static_cast<int>(percent)));
    if (Platform::Slider* slider = _sliderLoadingBar.Get()) slider->SetValue(value);
    if (_state == InitializationState::Initialization) RefreshInitializationProgressText();
}

void InitializeProgressView::SetDownloadStateLoadingProcessInfo() {
    // The start is taken only on entering the look. Taken again at a target of 0.7, it would turn
    // a fraction of 0.5 into 0.85 instead of the 0.7 it meant with a start of 0.4. The target is
    // used because a tween may still be on its way there.
    if (_state != InitializationState::Downloading) _downloadStartValue = _targetLoadingProcessValue;
    _state = InitializationState::Downloading;
    ApplyStateVisibility();
}

void InitializeProgressView::SetDownloadSpeedLoadingProcessInfo(float downloadSpeed) {
    if (BorderedText* text = _txtDownloadSpeed.Get())
        text->SetText(fmt::format("{0:.2f} mb/s", downloadSpeed));
}

// Looks up the value on show, not the target, so the caption changes as the bar crosses a limit.
void InitializeProgressView::RefreshInitializationProgressText() {
    const std::string* info =
        FindInfo(InitViewConfig::InitializationInfoConfigDataList, _currentLoadingProcessValue);
    if (info == nullptr) return;
    if (BorderedText* text = _txtProgressInfo.Get()) text->SetText(*info);
}

void InitializeProgressView::RefreshDownloadingProgressText() {
    const std::string* info =
        FindInfo(InitViewConfig::DownloadingInfoConfigDataList, _currentLoadingProcessValue);
    if (info == nullptr) return;
    if (BorderedText* text = _txtProgressInfo.Get()) text->SetText(*info);
}

void InitializeProgressView::RefreshHintText() {
    const std::vector<std::string>& hints = InitViewConfig::HintConfigList;
    if (BorderedText* text = _txtHint.Get())
        text->SetText(hints[static_cast<std::size_t>(_currentHintIndex)]);
    // The index moves on even when the text has gone. After the last hint, 15 becomes 16 and wraps
    // to 0, which keeps the next read inside the list.
    ++_currentHintIndex;
    if (_currentHintIndex >= static_cast<int>(hints.size())) _currentHintIndex = 0;
}

void InitializeProgressView::OnUpdate() {
    _elapsedTime += Platform::Time::DeltaTime();
    const auto interval = static_cast<float>(InitViewConfig::HintConfigTimeInterval);
    if (_elapsedTime < interval) return;
    // The remainder carries over, so the hints keep a steady 3 s beat whatever the frames.
    _elapsedTime -= interval;
    // At most one hint changes per frame. After a frame of 7 s, 4 s remain, so the next frame
    // changes the hint again.
    RefreshHintText();
}

void InitializeProgressView::OnDestroy() {
    // The tween's callbacks use this view's fields through a plain `this`, so it must stop with
    // the view. It is null if no progress was ever reported.
    if (_progressTween) _progressTween->Kill();
    _progressTween.reset();
}

// The caption and the two download items are exact opposites. The bar, the percentage and the hint
// are not touched, as both looks use them.
void InitializeProgressView::ApplyStateVisibility() {
    const bool initialization = _state == InitializationState::Initialization;
    UI::Controls::SetShown(ObjectOf(_txtProgressInfo), initialization);
    UI::Controls::SetShown(ObjectOf(_txtDownloadSpeed), !initialization);
    UI::Controls::SetShown(_goTxtLoading.Get(), !initialization);
}

}  // namespace Tessaly::Swishvale::App
