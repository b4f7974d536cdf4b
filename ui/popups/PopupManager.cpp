#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Engine.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Swishvale::Application::Managers {

std::shared_ptr<UI::KPopupConfigData> PopupManager::CreatePopupConfigData(std::string popupName,
                                                                          Core::Behaviours::KObject data,
                                                                          bool allowHistory) {
    auto configData = std::make_shared<UI::KPopupConfigData>();
    configData->PopupName = std::move(popupName);
    configData->Data = std::move(data);
    configData->AllowHistory = allowHistory;
    return configData;
}

// --- life cycle ---

void PopupManager::OnBuild() {
    _popupList.clear();
    _popupListOpened.clear();
    _popupListOpened.reserve(HISTORY_CAPACITY);
    _popupHistoryList.clear();
    _popupHistoryList.reserve(HISTORY_CAPACITY);
    _popupQueueList.clear();
    _currentPopup = {};
}

void PopupManager::OnBegin() {}

void PopupManager::OnReBegin() {
    App::AppSceneController* scenes = App::AppSceneController::Instance();
    if (scenes == nullptr) {
        Core::Missing("PopupManager", "OnReBegin", "AppSceneController");  // the registry is kept
        return;
    }
    if (scenes->CurrentAppScene() == App::AppSceneName::Lobby) BuildRegistry();
}

void PopupManager::OnRegister() {
    // The app controller's exit event is not listened to: the handler it would get does nothing.
    if (!_subscriptions.Empty()) return;
    App::AppSceneController* scenes = App::AppSceneController::Instance();
    if (scenes == nullptr) {
        Core::Missing("PopupManager", "OnRegister", "AppSceneController");  // scene changes go unheard
        return;
    }
    _subscriptions.Add(scenes->OnAppSceneChanged, this,
                       [this](Core::KEventSender sender, const App::AppSceneChangedEventArgs& e) {
                           OnAppSceneChanged(sender, e);
                       });
}

void PopupManager::OnUnRegister() {
    // The restart unregisters every manager twice; the second time there is nothing to remove.
    _subscriptions.Clear();
}

void PopupManager::OnEnd() {
    HideAll();
    _popupList.clear();
}

// --- registry ---

void PopupManager::SetContainer(const std::vector<Platform::Transform*>* containerList) {
    _containerList.clear();
    if (containerList == nullptr) throw std::invalid_argument("PopupContainer is NULL!");
    for (Platform::Transform* container : *containerList)
        if (container != nullptr)
            _containerList.push_back({Platform::Weak<Platform::SceneObject>(&container->Owner())});
}

void PopupManager::Init() {
    BuildRegistry();
}

void PopupManager::BuildRegistry() {
    _popupList.clear();
    for (const ContainerEntry& container : _containerList) {
        Platform::SceneObject* object = container.object.Get();
        if (object == nullptr) continue;
        for (const auto& child : object->Children()) {
            UI::IKPopup* popup = child->Get<UI::IKPopup>();
            if (popup == nullptr) {
                Platform::Log::Error("Popup is NULL! (Name: {0})", child->Name());
                continue;
            }
            popup->SetName(child->Name());
            _popupList.push_back(
                {Platform::WeakAny(dynamic_cast<const Platform::Trackable*>(popup)), popup, nullptr});
        }
    }
}

UI::IKPopup* PopupManager::GetPopup(const std::string& popupName) const {
    if (_popupList.empty()) Platform::Log::Info("PopupManager: _popupList Count = 0");
    if (UI::IKPopup* popup = FindRegistered(popupName)) return popup;
    Platform::Log::Info("PopupManager: GetPopup: {0} Popup is null", popupName);
    return nullptr;
}

UI::IKPopup* PopupManager::FindRegistered(std::string_view popupName) const {
    for (const PopupEntry& entry : _popupList) {
        UI::IKPopup* popup = entry.Get();
        if (popup != nullptr && popup->Name() == popupName) return popup;
    }
    return nullptr;
}

std::size_t PopupManager::RegisteredCount() const {
    return static_cast<std::size_t>(std::count_if(_popupList.begin(), _popupList.end(),
                                                  [](const PopupEntry& e) { return e.Get() != nullptr; }));
}

// --- show, queue, hide ---

bool PopupManager::Show(const std::shared_ptr<UI::KPopupConfigData>& configData) {
    // Held here: the caller's reference may be the queue's own entry, which step 11 removes.
    const std::shared_ptr<UI::KPopupConfigData> request = configData;
    if (!request) {
        Platform::Log::Error("PopupManager: Show: KPopupConfigData is NULL!");
        return false;
    }
    if (IsPopupOpen(request->PopupName)) return false;

    UI::IKPopup* popup = GetPopup(request->PopupName);
    if (popup == nullptr) return false;

    popup->SetData(request->Data);
    // Past the last place, which the scene clamps to the last: drawn above the open ones.
    popup->Transform().Owner().SetSiblingIndex(static_cast<int>(_popupList.size()) + 1);
    if (request->AllowHistory && _popupHistoryList.size() >= HISTORY_CAPACITY)
        _popupHistoryList.erase(_popupHistoryList.begin());
    popup->SetPopupConfigData(request);

    PopupEntry entry{Platform::WeakAny(dynamic_cast<const Platform::Trackable*>(popup)), popup, nullptr};
    _currentPopup = entry;
    entry.hide = std::make_shared<Platform::Subscriptions>();
    entry.hide->Add(popup->OnHideEvent, this,
                    [this](Core::KEventSender sender, const Core::Behaviours::KBehaviourHideEventArgs& e) {
                        OnPopupHide(sender, e);
                    });
    _popupListOpened.push_back(entry);
    // Out of the queue before the popup shows: one that hides during its own show has the
    // queue's head shown from that hide, and the head must then be the request behind it.
    auto queued = std::find(_popupQueueList.begin(), _popupQueueList.end(), request);
    if (queued != _popupQueueList.end()) _popupQueueList.erase(queued);

    popup->Show();
    // A popup that hid during its show has had its hide reported; a show reported after it
    // would leave the listeners (the dimming overlay) believing it open.
    if (IsOpened(popup) && OnShowPopupEvent.HasHandlers())
        OnShowPopupEvent.Raise(this, OnPopupShowEventArgs(request->PopupName));

    Platform::Log::Info("PopupName: {0}", request->PopupName);
    return true;
}

bool PopupManager::AddPopupToQueue(std::shared_ptr<UI::KPopupConfigData> configData, bool forceShow) {
    if (!configData) {
        Platform::Log::Error("PopupManager: AddPopupToQueue: KPopupConfigData is NULL!");
        return false;
    }
    if (std::find(_popupQueueList.begin(), _popupQueueList.end(), configData) != _popupQueueList.end())
        return false;
    if (forceShow)
        _popupQueueList.insert(_popupQueueList.begin(), std::move(configData));
    else
        _popupQueueList.push_back(std::move(configData));
    return true;
}

void PopupManager::HideAll() {
    ++_hideAllDepth;
    _waitForHideAll = true;
    if (!IsAdActive()) {
        _popupQueueList.clear();
        while (!_popupListOpened.empty()) {
            const PopupEntry first = _popupListOpened.front();
            UI::IKPopup* popup = first.Get();
            if (popup == nullptr) {
                _popupListOpened.erase(_popupListOpened.begin());
                continue;
            }
            const std::uint64_t handledBefore = _hidesHandled;
            popup->Hide();
            // A popup whose hide did not reach the manager would stay first forever.
            if (_hidesHandled == handledBefore && !_popupListOpened.empty() &&
                _popupListOpened.front().popup == popup) {
                Platform::Log::Warning("PopupManager: HideAll: {0} hid without telling the manager",
                                       popup->Name());
                RemoveOpened(popup);
                _currentPopup = {};
            }
        }
    }
    _waitForHideAll = --_hideAllDepth > 0;
    Extensions::KExtensions::Raise(OnHideAllPopupEvent, this, OnHideAllPopupEventArgs{});
}

void PopupManager::OnPopupHide(Core::KEventSender sender, const Core::Behaviours::KBehaviourHideEventArgs&) {
    auto* popup = dynamic_cast<UI::IKPopup*>(sender);
    if (popup == nullptr) return;
    ++_hidesHandled;

    const std::shared_ptr<UI::KPopupConfigData> request = popup->PopupConfigData();
    // Trimmed only when a history popup is shown, so several open ones can exceed the limit.
    if (request && request->AllowHistory) _popupHistoryList.push_back(request);
    RemoveOpened(popup);  // also ends this subscription
    _currentPopup = {};
    if (OnHidePopupEvent.HasHandlers())
        OnHidePopupEvent.Raise(this, OnPopupHideEventArgs(request ? request->PopupName : popup->Name()));

    if (!_popupQueueList.empty()) ShowQueueHead(popup);
}

void PopupManager::ShowQueueHead(const UI::IKPopup* hidden) {
    while (!_popupQueueList.empty()) {
        const std::shared_ptr<UI::KPopupConfigData> head = _popupQueueList.front();
        // Open already: it waits for a later hide, as a refused show always did.
        if (IsPopupOpen(head->PopupName)) return;
        UI::IKPopup* popup = FindRegistered(head->PopupName);
        if (popup == nullptr) {
            // The registry does not change within a scene: kept, this head would block every
            // request behind it until the scene ends.
            Platform::Log::Warning(
                "PopupManager: the queued popup {0} is not registered in this scene, its request is dropped",
                head->PopupName);
            _popupQueueList.erase(_popupQueueList.begin());
            continue;
        }
        // The hidden popup's own Hide has not ended: it would drop the data given now.
        if (popup == hidden && Platform::Engine::HasCurrent()) {
            std::weak_ptr<UI::KPopupConfigData> request = head;
            Platform::Engine::Current().CallLater(
                Platform::WeakAny(this), 0.0f, [this, request] { ShowDeferredHead(request); }, true);
            return;
        }
        Show(head);
        return;
    }
}

void PopupManager::ShowDeferredHead(const std::weak_ptr<UI::KPopupConfigData>& request) {
    const std::shared_ptr<UI::KPopupConfigData> head = request.lock();
    if (!head || _popupQueueList.empty() || _popupQueueList.front() != head) return;
    ShowQueueHead(nullptr);
}

bool PopupManager::IsOpened(const UI::IKPopup* popup) const {
    return std::any_of(_popupListOpened.begin(), _popupListOpened.end(),
                       [popup](const PopupEntry& e) { return e.popup == popup && e.Get() != nullptr; });
}

void PopupManager::RemoveOpened(const UI::IKPopup* popup) {
    auto it = std::find_if(_popupListOpened.begin(), _popupListOpened.end(),
                           [popup](const PopupEntry& e) { return e.popup == popup; });
    if (it == _popupListOpened.end()) return;
    if (it->hide) it->hide->Clear();
    _popupListOpened.erase(it);
}

// --- queries ---

bool PopupManager::IsPopupOpen() const {
    return std::any_of(_popupListOpened.begin(), _popupListOpened.end(),
                       [](const PopupEntry& e) { return e.Get() != nullptr; });
}

bool PopupManager::IsPopupOpen(std::string_view popupName) const {
    return std::any_of(_popupListOpened.begin(), _popupListOpened.end(), [popupName](const PopupEntry& e) {
        UI::IKPopup* popup = e.Get();
        return popup != nullptr && popup->Name() == popupName;
    });
}

UI::IKPopup* PopupManager::CurrentPopup() const {
    return _currentPopup.Get();
}

std::vector<UI::IKPopup*> PopupManager::OpenedPopups() const {
    std::vector<UI::IKPopup*> opened;
    for (const PopupEntry& entry : _popupListOpened)
        if (UI::IKPopup* popup = entry.Get()) opened.push_back(popup);
    return opened;
}

// --- scene changes and adverts ---

void PopupManager::OnAppSceneChanged(Core::KEventSender, const App::AppSceneChangedEventArgs& e) {
    HideAll();
    DropScenePopups();
    Platform::Log::Info(
        "PopupManager: OnAppSceneChanged: the popups of the outgoing scene are dropped (Scene: {0})",
        e.AppSceneName);
}

void PopupManager::DropScenePopups() {
    for (const PopupEntry& entry : _popupListOpened)
        if (entry.hide) entry.hide->Clear();
    _popupListOpened.clear();
    _popupList.clear();
    _containerList.clear();
    _popupQueueList.clear();
    _currentPopup = {};
}

bool PopupManager::IsAdActive() const {
    // Closing every popup waits while a full-screen advert is on its way or showing.
    AdManager* ad = App::Need<App::AppManagerSlot::Ad>("PopupManager", "HideAll");
    if (ad == nullptr) return false;
    return ad->ActivationState() == AdActivationState::Enabled;
}

}  // namespace Tessaly::Swishvale::Application::Managers
