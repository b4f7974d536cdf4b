/*
 * Fills one court reward card from its model in a single pass when it is shown. The court gives
 * the name and picture, while HasReward alone decides the glow, which of the two lower parts
 * appears and how the card is coloured. The chosen part receives its data before it is shown,
 * because its own OnShow reads it.
 */
#include "events/presentation/blacktop/BlacktopCourtRewardView.h"

#include <memory>
#include <string>

#include "events/presentation/blacktop/BlacktopCourtRewardSubViews.h"
#include "framework/core/KExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextGradient.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Events {
namespace {

using Provider = Infrastructure::Services::SpriteResourceProvider;
using Tessaly::Extensions::KExtensions;

}  // namespace

void BlacktopCourtReward_HasRewardUI::OnShow() {
    if (_txtRewardAmount != nullptr && Data())
        _txtRewardAmount->SetText(std::to_string(Data()->CrownRewardValue));
}

void BlacktopCourtRewardView::OnShow() {
    if (!_model) return;
    const Data::BlacktopCourtConfigData* court = _model->CourtConfigData;
    // A court no longer configured keeps the card's empty name and plain picture.
    if (court != nullptr) {
        const std::string& name =
            court->CourtEnvironmentConfigData ? court->CourtEnvironmentConfigData->Name : court->Id;
        if (_references.TxtCourtName != nullptr)
            _references.TxtCourtName->SetText(KExtensions::ToUpperInvariant(name));
        // The Id can stand in for the name but not for the picture, which is looked up only by an
        // environment's name.
        if (court->CourtEnvironmentConfigData)
            Provider::SetPicture(_references.ImgCourt,
                                 Provider::GetBlacktopCourt_Small(Provider::RemoveWhiteSpaces(name)));
    }
    const bool hasReward = _model->HasReward;
    if (_references.GoImgGlow != nullptr) _references.GoImgGlow->SetActive(hasReward);

    // Both parts are hidden first, so a card shown again with the other outcome does not keep its
    // earlier part.
    if (_references.HasRewardUI != nullptr) _references.HasRewardUI->Hide();
    if (_references.NoRewardUI != nullptr) _references.NoRewardUI->Hide();
    // The flag decides, not the amount: HasReward with a value of 0 still shows the reward part,
    // with the text "0".
    if (hasReward && _references.HasRewardUI != nullptr) {
        auto data = std::make_shared<BlacktopCourtReward_HasRewardUIData>();
        data->CrownRewardValue = _model->CrownRewardValue;
        _references.HasRewardUI->SetData(std::move(data));
        _references.HasRewardUI->Show();
    } else if (!hasReward && _references.NoRewardUI != nullptr) {
        _references.NoRewardUI->SetData(std::make_shared<BlacktopCourtReward_NoRewardUIData>());
        _references.NoRewardUI->Show();
    }

    Platform::SceneObject* container = _references.CourtContainer;
    if (container == nullptr) return;
    for (Platform::Image* image : container->GetAllInChildren<Platform::Image>(false))
        KExtensions::SetColor(*image, hasReward ? REWARD_COLOR : NO_REWARD_COLOR);
    // Gradients work the opposite way to the glow: a card with a reward has them off, and one
    // without has them on.
    for (Platform::TextGradient* gradient : container->GetAllInChildren<Platform::TextGradient>(false))
        gradient->SetGradientOn(!hasReward);
}

}  // namespace Tessaly::Swishvale::Events
