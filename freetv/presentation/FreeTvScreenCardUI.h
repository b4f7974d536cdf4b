#pragma once

#include <string>

#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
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
namespace Tessaly::Swishvale::Data {
struct FreeTVCardRewardData;
}
namespace Tessaly::Swishvale::Application::Managers {
struct GiveFreeTVCardRewardSuccessEventArgs;
struct GiveFreeTVRewardFailEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::FreeTV {

// The card screens read their ladder from the repository.
struct FreeTvScreenCardCommonUIData : Core::Behaviours::KBehaviourData {};
struct FreeTvScreenCardRareUIData : Core::Behaviours::KBehaviourData {};
struct FreeTvScreenCardEpicUIData : Core::Behaviours::KBehaviourData {};

// A Free TV card screen: "<color=...>2 Common" for the ladder's current step and a watch
// button while the cycle's allowance (the sum of the steps) lasts, else the countdown to the
// cycle's end; below the lowest unlock level of its rarity a lock reads "OPEN AT LVL 7". Each
// granted advert opens "FreeTVCardRewardPopup" with the cards; only the epic popup offers the
// next step, so the common and rare ladders start again at their first step when it closes.
// An epic ladder that has paid shows its countdown in place of the button. `TKind` is
// CommonCardKind, RareCardKind or EpicCardKind.
template <typename TKind>
class FreeTvScreenCardUI : public Core::Behaviours::KBehaviour<typename TKind::Data> {
public:
    static constexpr const char* LOCK_TEXT = "Open at lvl {0}";

    using BorderedText = Components::UI::BorderedTextUIComponent;
    struct SceneReferences {
        UI::Controls::KButton* BtnWatchVideo = nullptr;
        Platform::SceneObject* GoButtonContainer = nullptr;
        Platform::SceneObject* GoTimeContainer = nullptr;
        BorderedText* TxtRemainingTime = nullptr;
        BorderedText* TxtAmount = nullptr;
        Platform::Image* ImgGlow = nullptr;
        Platform::SceneObject* GoLockedContainer = nullptr;
        Platform::SceneObject* GoLockedManipulationContainer = nullptr;
        BorderedText* TxtRequiredLevelToUnlock = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    int RewardIndex() const { return _rewardIndex; }
    bool IsInActiveCooldown() const { return _isInActiveCooldown; }

    void InitContent();
    void RefreshState();
    void SetActiveCooldownState();
    void OnWatchAdBtnClicked();
    void ShowAd();
    void OnShowAdCallback(int rewardOrder);
    void OnPopupHide(bool reset);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void LoadRewardData();
    int AllowanceOfCycle() const;
    void RefreshLock();
    void SendClicked(const std::string& leverage) const;
    void OnGiveFreeTVCardRewardSuccess(Core::KEventSender sender,
                                       const Application::Managers::GiveFreeTVCardRewardSuccessEventArgs& e);
    void OnGiveFreeTVRewardFail(Core::KEventSender sender,
                                const Application::Managers::GiveFreeTVRewardFailEventArgs& e);

    SceneReferences _references;
    Data::FreeTVCardRewardData* _cardData = nullptr;
    int _rewardIndex = 0;
    bool _isInActiveCooldown = false;
    Platform::Subscriptions _subscriptions;
};

struct CommonCardKind {
    using Data = FreeTvScreenCardCommonUIData;
    static constexpr const char* OWNER = "FreeTvScreenCardCommonUI";
    static constexpr Common::CardRarity RARITY = Common::CardRarity::Common;
    static constexpr int TYPE = 2;
    static constexpr const char* NAME = "Common";
    static constexpr const char* BUTTON = "FreeTVScreen_CommonCard";
    // The epic ladder offers its next step from the popup and rests once it has paid.
    static constexpr bool EPIC = false;
};
struct RareCardKind {
    using Data = FreeTvScreenCardRareUIData;
    static constexpr const char* OWNER = "FreeTvScreenCardRareUI";
    static constexpr Common::CardRarity RARITY = Common::CardRarity::Rare;
    static constexpr int TYPE = 3;
    static constexpr const char* NAME = "Rare";
    static constexpr const char* BUTTON = "FreeTVScreen_RareCard";
    static constexpr bool EPIC = false;
};
struct EpicCardKind {
    using Data = FreeTvScreenCardEpicUIData;
    static constexpr const char* OWNER = "FreeTvScreenCardEpicUI";
    static constexpr Common::CardRarity RARITY = Common::CardRarity::Epic;
    static constexpr int TYPE = 4;
    static constexpr const char* NAME = "Epic";
    static constexpr const char* BUTTON = "FreeTVScreen_EpicCard";
    static constexpr bool EPIC = true;
};

extern template class FreeTvScreenCardUI<CommonCardKind>;
extern template class FreeTvScreenCardUI<RareCardKind>;
extern template class FreeTvScreenCardUI<EpicCardKind>;

// Built, placed on no tab.
class FreeTvScreenCardCommonUI : public FreeTvScreenCardUI<CommonCardKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenCardCommonUI"
};
// Built, placed on no tab.
class FreeTvScreenCardRareUI : public FreeTvScreenCardUI<RareCardKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenCardRareUI"
};
// The tab's epic card screen.
class FreeTvScreenCardEpicUI : public FreeTvScreenCardUI<EpicCardKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvScreenCardEpicUI"
};

}  // namespace Tessaly::Swishvale::FreeTV
