#pragma once

#include <memory>

#include "app/init/InitializationState.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
class Slider;
class Tween;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::App {

// The progress part of the loading screen: the bar, the percentage, the caption chosen by
// progress range, the rotating hint, the download speed and the loading label.
//
// Progress moves by a short tween (0.2 s, 0.1 s to 1) of the stored value; each step writes
// the percentage (truncated), the bar and, in the start-up look, the caption. The hint
// changes every 3 s of frame time while the view is active; its index is never reset, so a
// second Init shows the next hint, not the first.
class InitializeProgressView : public Platform::Behaviour {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    // Seconds of a progress tween; the last step to 1 is quicker.
    static constexpr float PROGRESS_TWEEN_SECONDS = 0.2f;
    static constexpr float COMPLETE_TWEEN_SECONDS = 0.1f;

    // What the scene builder sets (the editor's references).
    struct SceneReferences {
        Platform::Slider* SliderLoadingBar = nullptr;
        BorderedText* TxtLoadingInfo = nullptr;  // the percentage
        BorderedText* TxtDownloadSpeed = nullptr;
        Platform::SceneObject* GoTxtLoading = nullptr;  // the loading label's object
        BorderedText* TxtProgressInfo = nullptr;        // the caption
        BorderedText* TxtHint = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Keeps the state, empties the bar (the stored progress stays), shows the next hint;
    // the start-up look also shows the caption of the stored progress. Both looks apply
    // their visibility (caption shown only in the start-up look; the speed and the loading
    // label only in the download look). Any other state stops after the hint.
    void Init(InitializationState startState);
    // The bar back to 0; the stored progress stays.
    void InitSlider();
    // Tweens the stored progress from where it stands to `processValue` (0 to 1), ending
    // exactly on it. A new target replaces a tween still running, so an older, slower tween
    // never writes over a newer value. A value below an earlier one holds the bar where it is;
    // in the download look the value is the download's fraction of the bar still empty.
    void SetLoadingProcessInfo(float processValue);
    // The download look: caption hidden, speed and loading label shown. The bar and the
    // stored progress stay.
    void SetDownloadStateLoadingProcessInfo();
    // Megabytes per second, written "2.50 mb/s" (two decimals, a point, whatever the
    // machine's locale).
    void SetDownloadSpeedLoadingProcessInfo(float downloadSpeed);
    // The caption of the first row whose range holds the stored progress; unchanged when
    // none does (100 % and more, below 0).
    void RefreshInitializationProgressText();
    void RefreshDownloadingProgressText();
    // Shows the hint at the current index and moves the index on (back to 0 after 16).
    void RefreshHintText();

    InitializationState State() const { return _state; }
    float CurrentLoadingProcessValue() const { return _currentLoadingProcessValue; }
    int CurrentHintIndex() const { return _currentHintIndex; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ApplyProgress(float value);
    void ApplyStateVisibility();

    Platform::Weak<Platform::Slider> _sliderLoadingBar;
    Platform::Weak<BorderedText> _txtLoadingInfo;
    Platform::Weak<BorderedText> _txtDownloadSpeed;
    Platform::Weak<Platform::SceneObject> _goTxtLoading;
    Platform::Weak<BorderedText> _txtProgressInfo;
    Platform::Weak<BorderedText> _txtHint;

    float _currentLoadingProcessValue = 0.0f;
    // The highest value asked for; the bar tweens towards it.
    float _targetLoadingProcessValue = 0.0f;
    // Where the bar stood when the download look began.
    float _downloadStartValue = 0.0f;
    int _currentHintIndex = 0;
    float _elapsedTime = 0.0f;
    InitializationState _state = InitializationState::Initialization;
    std::shared_ptr<Platform::Tween> _progressTween;
};

}  // namespace Tessaly::Swishvale::App
