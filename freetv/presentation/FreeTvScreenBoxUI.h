#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct DefaultBoxConfigData;
struct FreeTVCharacterCardPackRewardData;
struct FreeTVOneTimeBoxRewardData;
struct FreeTVRepeatableBoxRewardData;
}  // namespace Tessaly::Swishvale::Data
namespace Tessaly::Swishvale::Application::Managers {
struct GiveFreeTVBoxRewardDataFailEventArgs;
struct GiveFreeTVBoxRewardDataSuccessEventArgs;
struct GiveFreeTVCharacterCardPackRewardDataFailEventArgs;
struct GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::FreeTV {

// The box screens' data: the Free TV state's very record, filled by the tab.
struct FreeTvScreenBoxRepeatableUIData : Core::Behaviours::KBehaviourData {
    Data::FreeTVRepeatableBoxRewardData* BoxRewardData = nullptr;
};
struct FreeTvScreenBoxOneTimeUIData : Core::Behaviours::KBehaviourData {
    Data::FreeTVOneTimeBoxRewardData* BoxRewardData = nullptr;
};
struct FreeTvScreenCharacterCardPackUIData : Core::Behaviours::KBehaviourData {
    Data::FreeTVCharacterCardPackRewardData* CharacterCardPackRewardData = nullptr;
};

// A Free TV box screen: the box's name in its rarity's colour ("Get <color=...>Rare</color>
// Box") over its large picture and the watch button, which opens the box's ladder in
// "FreeTVWatchAndWinPopup". A repeatable box without steps plays its advert at once and asks
// for a rolled box. The screen reports each step of its own box to the analytics; it keeps the
// record it was shown with.
template <typename TKind>
class FreeTvScreenBoxUI : public Core::Behaviours::KBehaviour<typename TKind::Data> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    struct SceneReferences {
        // Repeatable: the header and the name; one-time: the title and the bar's name.
        BorderedText* TxtTitle = nullptr;
        BorderedText* TxtName = nullptr;
        Platform::Image* ImgBoxMain = nullptr;
        UI::Controls::KButton* BtnWatchVideo = nullptr;
        Platform::AnimationPlayer* LightsweepAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "RARE BOX" (repeatable) or "RARE BOX" (one-time), and "Get <color=#...>Rare</color> Box".
    void InitContent();
    void OnWatchAdBtnClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OpenLadder();
    void OnGiveFreeTVBoxRewardDataSuccess(
        Core::KEventSender sender, const Application::Managers::GiveFreeTVBoxRewardDataSuccessEventArgs& e);
    void OnGiveFreeTVBoxRewardDataFail(Core::KEventSender sender,
                                       const Application::Managers::GiveFreeTVBoxRewardDataFailEventArgs& e);

    SceneReferences _references;
    typename TKind::Reward* _boxRewardData = nullptr;
    const Data::DefaultBoxConfigData* _boxConfigData = nullptr;
    Platform::RoutineHandle _lightsweep;
    Platform::Subscriptions _subscriptions;
};

struct RepeatableBoxKind {
    using Data = FreeTvScreenBoxRepeatableUIData;
    using Reward = Tessaly::Swishvale::Data::FreeTVRepeatableBoxRewardData;
    static constexpr const char* OWNER = "FreeTvScreenBoxRepeatableUI";
    static constexpr bool REPEATABLE = true;
};
struct OneTimeBoxKind {
    using Data = FreeTvScreenBoxOneTimeUIData;
    using Reward = Tessaly::Swishvale::Data::FreeTVOneTimeBoxRewardData;
    static constexpr const char* OWNER = "FreeTvScreenBoxOneTimeUI";
    static constexpr bool REPEATABLE = false;
};

extern template class FreeTvScreenBoxUI<RepeatableBoxKind>;
extern template class FreeTvScreenBoxUI<OneTimeBoxKind>;

// The tab holds three of these, one per repeatable box of the Free TV data.
class FreeTvScreenBoxRepeatableUI : public FreeTvScreenBoxUI<RepeatableBoxKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenBoxRepeatableUI"
};
// Built, placed on no tab.
class FreeTvScreenBoxOneTimeUI : public FreeTvScreenBoxUI<OneTimeBoxKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenBoxOneTimeUI"
};

// The Free TV character card pack: one pack a cycle. Its watch button plays the advert and
// asks for the pack (the pack opening popup shows it); then the countdown to the cycle's end
// shows from the next tick, and neither once the cycle has ended until new data comes.
class FreeTvScreenCharacterCardPackUI
    : public Core::Behaviours::KBehaviour<FreeTvScreenCharacterCardPackUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenCharacterCardPackUI"

    using BorderedText = Components::UI::BorderedTextUIComponent;
    struct SceneReferences {
        BorderedText* TxtRemainingTime = nullptr;
        Platform::SceneObject* GoTimeContainer = nullptr;
        Platform::SceneObject* GoButtonContainer = nullptr;
        UI::Controls::KButton* BtnWatchVideo = nullptr;
        Platform::AnimationPlayer* LightsweepAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void RefreshState();
    void OnWatchAdBtnClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Data::FreeTVCharacterCardPackRewardData* Pack() const;
    void OnGiveFreeTVCharacterCardPackRewardDataSuccess(
        Core::KEventSender sender,
        const Application::Managers::GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs& e);
    void OnGiveFreeTVCharacterCardPackRewardDataFail(
        Core::KEventSender sender,
        const Application::Managers::GiveFreeTVCharacterCardPackRewardDataFailEventArgs& e);

    SceneReferences _references;
    Platform::RoutineHandle _lightsweep;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
