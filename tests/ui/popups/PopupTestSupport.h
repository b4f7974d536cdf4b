#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/application/ads/AdManager.h"
#include "ui/popups/KPopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/KPopupData.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::UI::Testing {

struct TestPopupData : KPopupData {
    explicit TestPopupData(int value = 0) : value(value) {}
    int value;
};

// A popup that follows the popup pattern and notes what it was shown with.
class TestPopup : public KPopup<TestPopupData> {
public:
    // The data value each show found (-1 for none).
    std::vector<int> shownValues;
    int animationFinished = 0;

protected:
    void OnShow() override {
        shownValues.push_back(Data() ? Data()->value : -1);
        AddEvents();
    }
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    void OnPopupShowAnimationFinished() override { ++animationFinished; }
};

// A frame loop, the scene controller, the app manager container with the managers built so
// far, launched, and a main view "LobbyView" with one popup container. Every link and the
// backend data store start empty, as every static does; the log is kept off the console.
class PopupTest : public ::testing::Test {
protected:
    using PopupManager = Swishvale::Application::Managers::PopupManager;

    PopupTest() {
        scenes = Platform::SceneObject::Create("AppSceneController")
                     ->AddBehaviour<Swishvale::App::AppSceneController>();
        managers = Platform::SceneObject::Create("AppManagerContainer")
                       ->AddBehaviour<Swishvale::App::AppManagerContainer>();
        managers->Init();
        managers->Launch();
        popups = managers->Get<Swishvale::App::AppManagerSlot::Popup>();
        view = Platform::SceneObject::Create("LobbyView");
        container = view->CreateChild("PopupContainer");
    }

    // A hidden popup of type T under `parent` (the container by default), with its animation
    // handler set.
    template <typename T = TestPopup>
    T* AddPopup(const std::string& name, Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject* object = (parent ? parent : container)->CreateChild(name);
        object->SetActive(false);
        T* popup = object->AddBehaviour<T>();
        popup->SetAnimEventHandler(object->AddBehaviour<KPopupAnimEventHandler>());
        return popup;
    }
    // What the main view does when it shows: its containers, then the manager's Init.
    void RegisterPopups() {
        std::vector<Platform::Transform*> containers{&container->GetTransform()};
        popups->SetContainer(containers);
        popups->Init();
    }
    // The init scene's advert manager, on a child of the container's object as the init scene
    // places it (the app-state manager stays out).
    Swishvale::Application::Managers::AdManager* AddAdManager() {
        auto* ad = managers->Object()
                       .CreateChild("AdManager")
                       ->AddBehaviour<Swishvale::Application::Managers::AdManager>();
        managers->SetSceneManagers(ad, nullptr);
        return ad;
    }
    static std::shared_ptr<KPopupConfigData> Request(const std::string& name, int value = 0,
                                                     bool history = false) {
        return PopupManager::CreatePopupConfigData(name, std::make_shared<TestPopupData>(value), history);
    }
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (IKPopup* popup : popups->OpenedPopups()) names.push_back(popup->Name());
        return names;
    }
    std::vector<std::string> QueueNames() const {
        std::vector<std::string> names;
        for (const auto& request : popups->PopupQueueList()) names.push_back(request->PopupName);
        return names;
    }

    Platform::LogCapture log;
    Platform::Engine engine;
    Swishvale::App::AppSceneController* scenes = nullptr;
    Swishvale::App::AppManagerContainer* managers = nullptr;
    PopupManager* popups = nullptr;
    Platform::SceneObject* view = nullptr;
    Platform::SceneObject* container = nullptr;
};

}  // namespace Tessaly::UI::Testing
