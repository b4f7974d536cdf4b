#pragma once

#include <memory>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
struct TimedBoxData;
}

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
namespace Tessaly::Swishvale::App {
struct AppEnterEventArgs;
}  // namespace Tessaly::Swishvale::App

namespace Tessaly::Swishvale::Matchmaking {

// What the four looks of a match-end slot holding a box share: the box given through the
// untyped data hook (kept only when it is a timed box), the box's two pictures, and the one
// button, listened to while shown. The box is the box manager's own record; a handler that
// runs on its own (a clock tick, a failure event) first checks that the record is still in
// the box manager's list, since a box that left it is freed.
class GameEndScreenBoxSlotStateFullView : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BOX_INFO_POPUP = "BoxInfoPopup";

    // Each look uses the references it has: the button is _btnUnlock (Idle), _btnSkip
    // (InProgress), _btnShowBoxInfoPopup (Locked) or _btnOpen (Unlocked).
    struct SceneReferences {
        Platform::Image* ImgBoxTop = nullptr;
        Platform::Image* ImgBoxBottom = nullptr;
        UI::Controls::KButton* Button = nullptr;
        BorderedText* TxtDuration = nullptr;
        BorderedText* TxtUnlockPrice = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The box given with the data; null when none or another kind of record was given.
    const Data::TimedBoxData* BoxData() const { return _boxData.get(); }

    // "BoxInfoPopup" for a copy of `box`, history allowed, through the popup manager.
    static void ShowBoxInfoPopup(const Data::TimedBoxData& box, const char* owner);

protected:
    void OnSetData(const Core::Behaviours::KObject& data) final;
    // The pictures, the look's own texts, then the button's and the look's subscriptions.
    void OnShow() final;
    void OnRefresh() final {}
    void OnHide() final;

    virtual const char* Owner() const = 0;
    virtual void OnShowState() {}
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}
    // After the click sound and haptic.
    virtual void OnButtonClicked();

    // The box is still one of the box manager's.
    bool IsBoxListed() const;

    SceneReferences _references;
    std::shared_ptr<const Data::TimedBoxData> _boxData;

private:
    void SetBoxPictures();
    bool _isListening = false;
};

// A box waiting for its unlock: its full unlock time.
class GameEndScreenBoxSlotStateFull_Idle : public GameEndScreenBoxSlotStateFullView {
protected:
    const char* Owner() const override { return "GameEndScreenBoxSlotStateFull_Idle"; }
    void OnShowState() override;
};

// A box unlocking: the time left and the gem price of finishing now. The time follows the
// duration clock; the price changes only on seconds that are multiples of the price
// configuration's update interval (every second for an interval of 0 or less).
class GameEndScreenBoxSlotStateFull_InProgress : public GameEndScreenBoxSlotStateFullView {
public:
    // The seconds left, to the nearest whole second (halves to even).
    int RemainingSeconds() const;

protected:
    const char* Owner() const override { return "GameEndScreenBoxSlotStateFull_InProgress"; }
    void OnShowState() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void SetDurationText();
    void RefreshPrice();
    void SetPriceText();
    void OnTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxUnlockSkipFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnAppEnter(Core::KEventSender sender, const App::AppEnterEventArgs& e);

    Platform::Subscriptions _subscriptions;
};

// A box waiting while another box unlocks.
class GameEndScreenBoxSlotStateFull_Locked : public GameEndScreenBoxSlotStateFullView {
protected:
    const char* Owner() const override { return "GameEndScreenBoxSlotStateFull_Locked"; }
};

// An unlocked box: its Open button asks the box manager to open it, under a waiting
// indicator until the box manager answers (an open that fails takes the indicator off).
class GameEndScreenBoxSlotStateFull_Unlocked : public GameEndScreenBoxSlotStateFullView {
public:
    bool IsWaitingResponse() const;

protected:
    const char* Owner() const override { return "GameEndScreenBoxSlotStateFull_Unlocked"; }
    void OnShowState() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnButtonClicked() override;

private:
    void SetWaiting(bool waiting);
    void OnBoxOpenFailed(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
