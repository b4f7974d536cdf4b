#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/KBehaviourEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "framework/core/KObject.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/IKPopup.h"
#include "ui/popups/IPopupHelperSources.h"
#include "ui/popups/KPopupConfigData.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Platform {
class Behaviour;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::App {
class AppSceneController;
struct AppSceneChangedEventArgs;
}  // namespace Tessaly::Swishvale::App

namespace Tessaly::Swishvale::Application::Managers {

// The one owner of the current scene's popups, `Popup` of the app manager container. A
// popup is a scene object placed, hidden, under one of the popup containers of the scene's
// main view, and found by the name of that object. Features hand the manager a request
// (CreatePopupConfigData) and it shows the popup at once (Show: popups stack, the newest on
// top) or keeps the request until an open popup hides (AddPopupToQueue).
//
// A main view, when shown, calls Init of its PopupArea, SetContainer with its containers,
// then Init here. Every scene change hides every popup (HideAll) and then forgets the
// outgoing scene's popups (registry, containers, open list, current popup and queue)
// without raising their hide events: the objects die with their scene, and nothing may
// reach them afterwards, not even while an advert kept HideAll from hiding them. Popups
// are held weakly as well, so one destroyed any other way is skipped.
//
// Hiding a popup shows the queue's head from inside that popup's own Hide. When the head
// names the very popup that is hiding (a second "BoxRewardPopup" queued behind the first),
// showing it there would let the outer Hide clear the data it was just given; that head is
// shown on the next frame instead (still only while it heads the queue). A head whose popup
// is not registered in this scene is dropped with a warning, so it cannot hold up the
// requests behind it; a head whose popup is already open waits for a later hide. A popup
// that hides during its own show (nothing to show) leaves Show as if shown and hidden: only
// its hide is reported, and the request behind it in the queue shows.
//
// Main thread only; events are raised synchronously, so a Show or Hide from a listener runs
// to its end before the outer operation goes on.
class PopupManager : public Core::Managers::KManager {
public:
    // The history keeps at most this many requests when a history popup is shown.
    static constexpr std::size_t HISTORY_CAPACITY = 5;

    // Raised after a popup was shown, and after it was hidden (directly, when subscribed).
    Core::KEventHandler<OnPopupShowEventArgs> OnShowPopupEvent;
    Core::KEventHandler<OnPopupHideEventArgs> OnHidePopupEvent;
    // Raised at the end of every HideAll through KExtensions::Raise (warns when unheard).
    Core::KEventHandler<OnHideAllPopupEventArgs> OnHideAllPopupEvent;

    // The offers PopupHelper's not-enough popups read; empty until the offer manager's
    // owner plugs them in.
    void SetHelperSources(Platform::Weak<Helpers::IPopupHelperSources> sources) { _helperSources = sources; }
    Helpers::IPopupHelperSources* HelperSources() const { return _helperSources.Get(); }

    // A new request; every caller builds its requests here.
    static std::shared_ptr<UI::KPopupConfigData> CreatePopupConfigData(std::string popupName,
                                                                       Core::Behaviours::KObject data,
                                                                       bool allowHistory);

    // Stores the current view's popup containers. A missing list is a programming error:
    // the containers are emptied, then std::invalid_argument "PopupContainer is NULL!".
    void SetContainer(const std::vector<Platform::Transform*>* containerList);
    void SetContainer(const std::vector<Platform::Transform*>& containerList) {
        SetContainer(&containerList);
    }
    // Rebuilds the registry from the stored containers: each direct child, in order, that
    // carries a popup is registered under its object's name; any other child is logged
    // ("Popup is NULL! (Name: ...)") and skipped. Shows, hides and hands out nothing.
    void Init();

    // Shows the popup the request names, on top of the open ones. False (nothing changes)
    // when a popup of that name is open or none is registered under it.
    bool Show(const std::shared_ptr<UI::KPopupConfigData>& configData);
    // Queues the request (at the head with `forceShow`); false when that very request is
    // queued already. Never shows anything by itself: the head is shown when a popup hides.
    bool AddPopupToQueue(std::shared_ptr<UI::KPopupConfigData> configData, bool forceShow);
    // Empties the queue and hides every open popup, oldest first, with WaitForHideAll true;
    // then raises OnHideAllPopupEvent. While an advert is being shown nothing is hidden or
    // dropped, and the event is still raised.
    void HideAll();

    bool IsPopupOpen() const;
    bool IsPopupOpen(std::string_view popupName) const;
    // The popup shown last; nothing after any popup hid.
    UI::IKPopup* CurrentPopup() const;
    // True while HideAll is hiding popups: hide listeners ignore those hides.
    bool WaitForHideAll() const { return _waitForHideAll; }

    // --- read-only views (the overlay, tests) ---
    // Open popups in the order they were shown; dead ones are left out.
    std::vector<UI::IKPopup*> OpenedPopups() const;
    std::size_t RegisteredCount() const;
    // Whether the current view's containers hold a popup of that name.
    bool IsRegistered(std::string_view popupName) const { return FindRegistered(popupName) != nullptr; }
    const std::vector<std::shared_ptr<UI::KPopupConfigData>>& PopupHistoryList() const {
        return _popupHistoryList;
    }
    const std::vector<std::shared_ptr<UI::KPopupConfigData>>& PopupQueueList() const {
        return _popupQueueList;
    }

    // Handler of the scene controller's OnAppSceneChanged: HideAll, then the outgoing
    // scene's popups are forgotten.
    void OnAppSceneChanged(Core::KEventSender sender, const App::AppSceneChangedEventArgs& e);

protected:
    // Build: the four lists, empty. Register: listens to the scene controller's scene
    // changes. ReBegin: in the lobby, rebuilds the registry. End: HideAll, then empties the
    // registry.
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    // A popup and the life of its scene behaviour; for an open one, its hide subscription
    // (shared by the entry's copies, cleared when the entry leaves the open list).
    struct PopupEntry {
        Platform::WeakAny life;
        UI::IKPopup* popup = nullptr;
        std::shared_ptr<Platform::Subscriptions> hide;
        UI::IKPopup* Get() const { return life.IsAlive() ? popup : nullptr; }
    };
    struct ContainerEntry {
        Platform::Weak<Platform::SceneObject> object;
    };

    void BuildRegistry();
    UI::IKPopup* GetPopup(const std::string& popupName) const;
    // The live registered popup of that name, without GetPopup's log lines.
    UI::IKPopup* FindRegistered(std::string_view popupName) const;
    bool IsOpened(const UI::IKPopup* popup) const;
    // Takes the popup out of the open list and ends its hide subscription.
    void RemoveOpened(const UI::IKPopup* popup);
    void OnPopupHide(Core::KEventSender sender, const Core::Behaviours::KBehaviourHideEventArgs& e);
    // Shows the head of the queue after `hidden` hid; a head for `hidden` itself waits a frame,
    // one already open waits for a later hide, one not registered is dropped with a warning.
    void ShowQueueHead(const UI::IKPopup* hidden);
    void ShowDeferredHead(const std::weak_ptr<UI::KPopupConfigData>& request);
    void DropScenePopups();
    bool IsAdActive() const;

    std::vector<ContainerEntry> _containerList;
    std::vector<PopupEntry> _popupList;
    std::vector<PopupEntry> _popupListOpened;
    std::vector<std::shared_ptr<UI::KPopupConfigData>> _popupHistoryList;
    std::vector<std::shared_ptr<UI::KPopupConfigData>> _popupQueueList;
    PopupEntry _currentPopup;
    bool _waitForHideAll = false;
    // HideAll run from inside a hide listener of another HideAll.
    int _hideAllDepth = 0;
    // Counts the hides the manager has handled, so HideAll can tell one that never reached it.
    std::uint64_t _hidesHandled = 0;
    // The scene controller's scene changes, from Register to UnRegister.
    Platform::Subscriptions _subscriptions;
    Platform::Weak<Helpers::IPopupHelperSources> _helperSources;
};

}  // namespace Tessaly::Swishvale::Application::Managers
