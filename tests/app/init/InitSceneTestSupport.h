#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/IPlayFabStartUp.h"
#include "app/init/AppLoadingView.h"
#include "app/init/InitSceneInitializer.h"
#include "app/init/InitView.h"
#include "app/init/InitializeProgressView.h"
#include "ui/mvc/MvcFactory.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::App::Testing {

// The init scene as the app builds it (a main camera and every view of the scene), in a
// fresh data folder, with the device and the backend's login flag back to their defaults.
// `beforeViews` runs inside the scene's builder first (a service container, a setting).
class InitSceneTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.01f;

    InitSceneTest() { Platform::DataFolder::Set(_folder.Path()); }

    void LoadInitScene(std::function<void(Platform::Scene&)> beforeViews = nullptr, int copies = 1) {
        engine.Scenes().Register("01-Init", [this, beforeViews, copies](Platform::Scene& scene) {
            Platform::SceneObject* camera = scene.CreateObject("Main Camera");
            camera->SetTag("MainCamera");
            camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera->AddBehaviour<Platform::Camera>();
            if (beforeViews) beforeViews(scene);
            views = PlaceViews(scene);
            for (int copy = 1; copy < copies; ++copy) PlaceViews(scene);
        });
        engine.Scenes().LoadImmediately("01-Init");
        loading = AppLoadingView::Instance();
        progress = loading != nullptr ? loading->InitializeProgressView() : nullptr;
    }

    // The object at `path` below the loading screen ("InitializeProgressView/TxtHint").
    Platform::SceneObject& Part(const std::string& path) const {
        Platform::SceneObject* found = views.Loading->Object().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    const std::string& TextOf(const std::string& path) const {
        return Part(path).Get<Components::UI::BorderedTextUIComponent>()->Text();
    }
    bool Shown(const std::string& path) const { return Part(path).ActiveSelf(); }

    std::string Percentage() const { return TextOf("InitializeProgressView/TxtLoadingInfo"); }
    std::string Caption() const { return TextOf("InitializeProgressView/TxtProgressInfo"); }
    std::string Hint() const { return TextOf("InitializeProgressView/TxtHint"); }

    // The init scene's own screens, placed as the app's init scene places them.
    struct Views {
        AppLoadingView* Loading = nullptr;
        InitView* Init = nullptr;
        InitSceneInitializer* Initializer = nullptr;
    };
    static Views PlaceViews(Platform::Scene& scene) {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        Views placed;
        placed.Loading = factory.PlaceView<AppLoadingView>(scene);
        placed.Init = factory.PlaceView<InitView>(scene);
        placed.Initializer = factory.PlaceView<InitSceneInitializer>(scene);
        return placed;
    }

    Platform::Engine engine;
    Views views;
    AppLoadingView* loading = nullptr;
    InitializeProgressView* progress = nullptr;

private:
    Platform::Testing::TempFolder _folder;
};

}  // namespace Tessaly::Swishvale::App::Testing
