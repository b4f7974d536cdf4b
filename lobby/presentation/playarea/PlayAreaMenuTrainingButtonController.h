#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonView.h"
#include "platform/core/Subscriptions.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {

// Reports the training button's press ("Training"). The training scene is not built: the
// press stays in the lobby with the skip line.
class PlayAreaMenuTrainingButtonController
    : public Tessaly::Mvc::KController<PlayAreaMenuTrainingButtonModel, PlayAreaMenuTrainingButtonView> {
public:
    static constexpr const char* BUTTON_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonTraining;

    void OnBtnTrainingClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
