#pragma once

#include <optional>

#include "common/BoxConfigData.h"
#include "common/AdPlacementName.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUIData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Application::Managers {
class AdManager;
struct RewardedAdStateChangedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Lobby {
class BoxContainsInfoUI;
}

namespace Tessaly::Swishvale::Matchmaking {

// The last chance for a won box that found every slot taken: the panel over the match-end
// screen shows the box, its rarity, the total of what it may hold, the gem price and the
// advert progress, and offers three ways on: open now for gems, open after enough rewarded
// adverts, or lose the box. The match-end view shows it with the dropped box and the court
// and hides it; it is built afresh at every show.
//
// The adverts watched so far live in the box repository (BoxManager's watched count), so a
// series half watched survives hiding the panel; the panel only mirrors the count.
//
// The waiting overlay is on while a gem opening or an advert is under way. Every way out
// lets it go: a failed opening, an advert closed without reward, an advert that cannot be
// shown after the press (the advert manager then calls back neither way), and a reward that
// leaves the count past the required one (nothing is opened then). Only the reward that
// reaches the required count keeps it on while the box opens; the panel is hidden when the
// reward popup closes.
class GameEndLastChanceUI : public Core::Behaviours::KBehaviour<GameEndLastChanceUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* LOSE_HEX = "#DA2C4F";
    static constexpr Common::AdPlacementName AD_PLACEMENT =
        Common::AdPlacementName::MATCHEND_OPEN_SLOTFULL_BOX;

    // For the match-end view: the player chose to lose the box, or to pay for it with gems
    // (the balance covers the price; the overlay is on).
    Core::KEventHandler<> OnBtnLoseTheBoxClickedEvent;
    Core::KEventHandler<> OnBtnOpenNowClickedEvent;

    struct SceneReferences {
        UI::Controls::KButton* BtnOpenNow = nullptr;
        UI::Controls::KButton* BtnLoseTheBox = nullptr;
        UI::Controls::KButton* BtnOpenWithAd = nullptr;
        Platform::Image* ImgTitleFrame = nullptr;
        Platform::Image* ImgBox = nullptr;
        Platform::Text* TxtGemAmount = nullptr;
        Platform::Text* TxtBoxName = nullptr;
        BorderedText* TxtRarity = nullptr;
        Platform::Text* TxtRequiredAdInfo = nullptr;
        Platform::Text* TxtTotalItemAmount = nullptr;
        Lobby::BoxContainsInfoUI* BoxContainsInfoUI = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    const std::optional<Data::TimedBoxConfigData>& TimedBoxConfigData() const { return _timedBoxConfigData; }
    int RequiredAdCount() const { return _requiredAdCount; }
    int WatchedAdCount() const { return _watchedAdCount; }
    bool IsWaitingResponse() const;

    // The gem opening failed (the box manager's instant-open failure, which the shown offer
    // follows): the overlay goes off, the offer stays.
    void OnBoxInstantOpenFailed();

    // What a box holds at most by its last drop table: the gem line's and the coin line's
    // MaxAmount plus the cards; a missing line counts 0, a box without tables 0.
    static int TotalItemAmount(const Data::TimedBoxConfigData& box);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void BuildPanel();
    // The counts from the box manager, the progress text, and the advert button from the
    // advert manager's availability (a load is asked for when none is ready).
    void SetAdProgress();
    void SetWaiting(bool waiting);
    int Price() const;
    void AddEvents();
    void RemoveEvents();

    void OnBtnOpenNowClicked();
    void OnBtnOpenWithAdClicked();
    void OnBtnLoseTheBoxClicked();
    void OnRewardedVideoSuccess();
    void OnRewardedVideoClosed();
    void OnRewardedAdStateChanged(Core::KEventSender sender,
                                  const Application::Managers::RewardedAdStateChangedEventArgs& e);
    void OnBoxInstantOpenFailedEvent(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    std::optional<Data::TimedBoxConfigData> _timedBoxConfigData;
    int _requiredAdCount = 0;
    int _watchedAdCount = 0;
    // An advert was handed to the advert manager and neither of its callbacks came yet.
    bool _isAwaitingAdvert = false;
    // The advert manager AddEvents listened to; its state is read when the advert changes.
    Platform::Weak<Application::Managers::AdManager> _ads;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
