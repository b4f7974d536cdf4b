#pragma once

#include <functional>

#include "common/UserType.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudModel.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Application::Managers {
struct CoinValueChangedEventArgs;
}

namespace Tessaly::Swishvale::Matchmaking {

// The coin bar: the balance, and a way to the store's gold page. After a won normal match on
// a crown court its text starts below the balance by the court's gold reward and the end
// screen counts it up; otherwise, and once that count-up has ended, the text follows the
// balance (purchases in the end screen's store show at once).
class GameEndHudCoinBarUI : public Core::Behaviours::KBehaviour<GameEndHudCoinBarUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr float COUNT_UP_DURATION = 0.8f;
    static constexpr const char* STORE_NOT_INITIALIZED = "Store is not Initialized!!";

    struct SceneReferences {
        BorderedText* TxtSoftCurrency = nullptr;
        UI::Controls::KButton* BtnCoin = nullptr;
        Platform::SceneObject* ImgPlus = nullptr;
        Platform::SceneObject* RtCoin = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    // Where the end screen's coins fly to.
    Platform::SceneObject* RtCoin() const { return _references.RtCoin; }
    // Whether the text shows the live balance (no count-up is due, or it has ended).
    bool IsFollowingBalance() const { return _isFollowingBalance; }

    void Init() { InitButtonCoinState(); }
    // Plus badge shown and button interactable exactly while the store is initialised.
    void InitButtonCoinState();
    void AddEvents();
    void RemoveEvents();

    // The start text for a match won by `winner`.
    void InitTexts(Common::UserType winner);
    void InitNormalModeResult(Common::UserType winner);
    void InitNormalModeTextWinner();
    void InitNormalModeTextLoser();
    void InitBlacktopModeResult();
    // The current coin balance.
    int GetMatchEndCoinValueBeforeAnimations() const;

    // Counts from the balance less the court's gold reward up to the balance, then bounces
    // and calls `onComplete`.
    void PlayRewardCoinAnimation(std::function<void()> onComplete);
    void PlayRewardCoinBounceAnimation();

    void OnBtnCoinClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    void OnCoinValueChanged(Core::KEventSender sender,
                            const Application::Managers::CoinValueChangedEventArgs& e);
    void SetCoinText(int value);
    const GameEndHudCoinBarUIData& Record() const;

    SceneReferences _references;
    // Kept across hiding, like the text it describes.
    bool _isFollowingBalance = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
