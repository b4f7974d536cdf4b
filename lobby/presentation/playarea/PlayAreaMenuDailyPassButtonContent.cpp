/*
 * Fills a daily-pass button's two texts and its slider from one reading of the daily pass manager.
 * InitData must run first, since it stores the tier configuration and the two totals that InitTier
 * and InitProgress then write out. The tier's own value is not stored, so InitProgress takes the
 * model again.
 */
#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonContent.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/IDailyPass.h"
#include "app/Need.h"
#include "lobby/application/data/DailyPassUserData.h"
#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonModel.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Lobby {

void PlayAreaMenuDailyPassButtonContent::SetSceneReferences(const SceneReferences& references) {
    _references = references;
}

void PlayAreaMenuDailyPassButtonContent::InitData(Data::DailyPassType type,
                                                  const PlayAreaMenuDailyPassButtonModel* model,
                                                  const char* owner) {
    // Cleared before the checks, so an early return leaves zeros and no configuration instead of
    // the values of an earlier fill; both texts then read "0".
    _dailyPassTierConfigData = nullptr;
    _totalCurrentValue = 0;
    _totalRequiredValue = 0;
    if (model == nullptr || model->TierUserData == nullptr) return;
    const auto* passes =
        App::NeedAs<App::AppManagerSlot::DailyPass, Application::Managers::IDailyPass>(owner, "InitData");
    if (passes == nullptr) return;
    const int tierId = model->TierUserData->Id;
    _dailyPassTierConfigData = passes->GetTierConfigData(type, tierId);
    _totalCurrentValue = passes->CalculateTotalCurrentValue(type);
    _totalRequiredValue = passes->CalculateTotalRequiredValue(type, tierId);
}

void PlayAreaMenuDailyPassButtonContent::InitTier() {
    if (_references.TxtTier != nullptr) _references.TxtTier->SetText(std::to_string(_totalRequiredValue));
}

void PlayAreaMenuDailyPassButtonContent::InitProgress(const PlayAreaMenuDailyPassButtonModel* model) {
    if (_references.TxtProgress != nullptr)
        _references.TxtProgress->SetText(std::to_string(_totalCurrentValue));
    if (Platform::Slider* slider = _references.ProgressSlider) {
        // The slider counts inside the tier while the texts count across tiers: a tier that needs
        // 6 with 3 done sits at half, even when the texts read "8" and "11". A missing
        // configuration or tier record counts as 0.
        const int required =
            _dailyPassTierConfigData != nullptr ? _dailyPassTierConfigData->TierRequiredValue : 0;
        const int value = model != nullptr && model->TierUserData != nullptr ? model->TierUserData->Value : 0;
        slider->SetRange(0.0f, static_cast<float>(required));
        slider->SetValue(static_cast<float>(value));
    }
}

}  // namespace Tessaly::Swishvale::Lobby
