#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Application::Managers {
class DurationManager;
}

namespace Tessaly::Swishvale::Game {

class GameHoopBlockModule;
struct GameHoopBlockActivatedEventArgs;
struct GameHoopBlockDeactivatedEventArgs;
struct GameHoopBlockShotPointUpdatedEventArgs;

// The player's hoop-block meter and button on the match screen: the meter count while it
// fills, the button lit once it is full, and the time left while the player's block is up.
// It follows the hoop-block module's three events for the player and the one-second tick of
// the duration manager; a press is handed on to the controller.
class GameHoopBlockActivationView : public Tessaly::Mvc::KView<GameHoopBlockActivationModel> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameHoopBlockActivationView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    // The fill follows the meter over this many seconds.
    static constexpr float FILL_DURATION = 0.2f;

    Core::KEventHandler<> BtnBlockClickedEvent;

    struct SceneReferences {
        BorderedText* TxtProgress = nullptr;
        BorderedText* TxtBlockTop = nullptr;
        BorderedText* TxtBlock = nullptr;
        BorderedText* TxtRemainingTime = nullptr;
        UI::Controls::KButton* BtnBlock = nullptr;
        Platform::Image* ImgBg = nullptr;
        Platform::SceneObject* GlowContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    // Shows and hides what the player's meter and block call for.
    void RefreshState();
    // The time left of the player's block, "0s" once none is left.
    void RefreshTimer();
    bool AllowRefreshTimer() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void RefreshSide();
    void OnBtnBlockClicked();
    void OnGameHoopBlockShotPointUpdated(Core::KEventSender sender,
                                         const GameHoopBlockShotPointUpdatedEventArgs& e);
    void OnGameHoopBlockActivated(Core::KEventSender sender, const GameHoopBlockActivatedEventArgs& e);
    void OnGameHoopBlockDeactivated(Core::KEventSender sender, const GameHoopBlockDeactivatedEventArgs& e);
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    // The button holds one press handler per add, so only a show that added one takes it off.
    bool _isClickSubscribed = false;
    // The button stands on the right edge (the player's hoop is on the right).
    bool _isMirrored = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
