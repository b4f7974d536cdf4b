#pragma once

#include "common/DailyPassType.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Slider;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct DailyPassTierConfigData;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

class PlayAreaMenuDailyPassButtonModel;

// What the two daily-pass buttons of the play area share: their parts and how they fill
// them. The texts read the pass's cumulative progress against the cumulative target of its
// current tier ("8" of "11"); the slider reads the progress inside the current tier.
class PlayAreaMenuDailyPassButtonContent {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct SceneReferences {
        BorderedText* TxtTier = nullptr;
        BorderedText* TxtProgress = nullptr;
        Platform::Slider* ProgressSlider = nullptr;
        UI::Controls::KButton* Button = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    // The current tier's configuration and the two cumulative values, from the daily pass
    // manager for the model's current tier; all empty without the model or the manager.
    void InitData(Data::DailyPassType type, const PlayAreaMenuDailyPassButtonModel* model, const char* owner);
    // The tier text: the cumulative target.
    void InitTier();
    // The progress text (the cumulative progress) and the slider (0 to the current tier's
    // requirement, at the current tier's value).
    void InitProgress(const PlayAreaMenuDailyPassButtonModel* model);

    const Data::DailyPassTierConfigData* TierConfigData() const { return _dailyPassTierConfigData; }
    int TotalCurrentValue() const { return _totalCurrentValue; }
    int TotalRequiredValue() const { return _totalRequiredValue; }

private:
    SceneReferences _references;
    // Owned by the configuration, which never changes during a run.
    const Data::DailyPassTierConfigData* _dailyPassTierConfigData = nullptr;
    int _totalCurrentValue = 0;
    int _totalRequiredValue = 0;
};

}  // namespace Tessaly::Swishvale::Lobby
