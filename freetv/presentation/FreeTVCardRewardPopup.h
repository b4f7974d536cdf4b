#pragma once

#include <string>
#include <vector>

#include "framework/core/KViewTemplate.h"
#include "freetv/presentation/FreeTVCardRewardPopupData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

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
struct FreeTVCardRewardData;
}

namespace Tessaly::Swishvale::FreeTV {

class FreeTvCardItem;

// "FreeTVCardRewardPopup": the common, rare or epic cards a Free TV advert just granted, one
// slot per card with its count, under "<color=...>3 Common". Epic cards with a next step are
// revealed for three ticks without a way to close, then the popup offers one more advert
// beside its hide button. Watching hands the step back (HidePopup(false), then ShowAd(step));
// hiding asks for the ladder to start again. The slots go when the popup closes.
class FreeTVCardRewardPopup : public Tessaly::UI::KPopup<Data::FreeTVCardRewardPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTVCardRewardPopup"
    static constexpr const char* POPUP_NAME = "FreeTVCardRewardPopup";
    static constexpr const char* BOUNCE_ANIMATION = "FreeTvEpicCardRewardBounceAnimation";
    static constexpr const char* IDLE_ANIMATION = "IdleFreeTvEpicCardRewardAnimation";
    static constexpr const char* CARD_INFO_TEXT = "YOU\nGOT";
    static constexpr int REVEAL_TICKS = 3;

    using KButton = Tessaly::UI::Controls::KButton;
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct Group {
        Platform::SceneObject* Container = nullptr;
        BorderedText* TxtEarned = nullptr;
        Platform::Image* ImgGlow = nullptr;
        Platform::SceneObject* CardContainer = nullptr;
    };
    struct SceneReferences {
        Group Common;
        Group Rare;
        Group Epic;
        Platform::SceneObject* GoEpicRewardContainer = nullptr;
        Platform::SceneObject* GoEpicGetMoreContainer = nullptr;
        BorderedText* TxtEpicCardInfo = nullptr;
        KButton* BtnEpicCardWatchAd = nullptr;
        Platform::AnimationPlayer* EpicAnimator = nullptr;
        std::string CardItemPrefab;
        KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The slots of this opening, in creation order.
    std::vector<FreeTvCardItem*> Items() const;
    int RefreshDuration() const { return _refreshDuration; }
    // "Watch one more video\nfor 1 card", "... for 2 cards".
    static std::string EpicInfoText(int nextRewardAmount);
    // The first step of the shown rarity's ladder of NextRewardAmount cards, -1 without one.
    int NextStep() const;

    void InitContent();
    void OnFreeTVRewardWatchAdBtnClicked();
    void OnHideBtnClicked();
    void OnDurationManagerTimerTicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void FillGroup(const Group& group, Common::CardRarity rarity, const char* name);
    void InitContentCardEpic();
    void SetStateEpicCardAnimation();
    void CreateItems(Platform::SceneObject* container, Common::CardRarity rarity);

    SceneReferences _references;
    std::vector<Platform::Weak<FreeTvCardItem>> _items;
    const Data::FreeTVCardRewardData* _cardRewardData = nullptr;
    int _refreshDuration = REVEAL_TICKS;
    Platform::Subscriptions _tickSubscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
