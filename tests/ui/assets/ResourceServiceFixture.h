#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "app/ServiceContainer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/TimerService.h"
#include "ui/assets/IAssetLoadingView.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::Testing {

// The loading screen as the resource service sees it, writing what it is told into a journal.
struct FakeLoadingView : Infrastructure::Services::IAssetLoadingView {
    std::vector<std::string>* journal = nullptr;
    int downloadStates = 0;
    std::vector<float> progress;
    std::vector<float> speeds;
    std::vector<Infrastructure::Addressables::AssetDownloadsFailedEventArgs> failures;
    std::function<void()> retry;

    void SetStateToDownload() override { ++downloadStates; }
    void SetLoadingProcessInfo(float value) override {
        progress.push_back(value);
        if (value == 1.0f) journal->push_back("bar 1");
    }
    void SetDownloadSpeedLoadingProcessInfo(float speed) override { speeds.push_back(speed); }
    void ShowAssetDownloadFailed(const Infrastructure::Addressables::AssetDownloadsFailedEventArgs& e,
                                 std::function<void()> onRetry) override {
        failures.push_back(e);
        retry = std::move(onRetry);
        journal->push_back("loading view: failed");
    }
};

// The root controller as the resource service sees it, writing what it hears into a journal.
struct RecordingListener : Platform::Trackable, Infrastructure::Services::IResourceServiceListener {
    std::vector<std::string>* journal = nullptr;
    Infrastructure::Services::ResourceService* service = nullptr;
    Infrastructure::Services::IAssetLoadingView* view = nullptr;

    void AssetDownloadStarted(std::int64_t) override { journal->push_back("AssetDownload_Start"); }
    void AssetDownloadFinished(std::int64_t) override {
        journal->push_back(std::string("AssetDownload_Finish") + (service->IsReady() ? " (ready)" : ""));
    }
    void OnTutorialResourcesReady() override { journal->push_back("OnTutorialResourcesReady"); }
    void OnResourcesReady() override { journal->push_back("OnResourcesReady"); }
    void OnResourcesDownloadFailed(const Infrastructure::Addressables::AssetDownloadsFailedEventArgs&) override {
        journal->push_back("OnResourcesDownloadFailed");
    }
    Infrastructure::Services::IAssetLoadingView* LoadingView() override { return view; }
};

// The resource service with its group loads in the test's hands: it loads nothing, notes each
// group asked for (its key and the frame time) and lets the load wait until FinishLoads. A
// pack's groups load one after another, so the next one is asked for on the frame after the
// one before it was finished.
class HeldResourceService : public Infrastructure::Services::ResourceService {
public:
    struct Load {
        std::string key;
        double time = 0.0;
        bool finished = false;
    };
    std::vector<Load> loads;

    Platform::Routine LoadGroup(std::string mainKey) override {
        loads.push_back({std::move(mainKey), Platform::Engine::Current().Time()});
        return WaitFor(Platform::Weak<HeldResourceService>(this), loads.size() - 1);
    }

    // Every load asked for so far ends on the next frame.
    void FinishLoads() {
        for (Load& load : loads) load.finished = true;
    }
    bool IsWaiting() const {
        for (const Load& load : loads)
            if (!load.finished) return true;
        return false;
    }
    // The loads of group `key` asked for so far.
    int LoadsOf(const std::string& key) const {
        int count = 0;
        for (const Load& load : loads) count += load.key == key ? 1 : 0;
        return count;
    }

    // The init scene's place of it: its own object, the resource service of the live service
    // container (kept with the container's timer and audio services).
    static HeldResourceService* Place(App::ServiceContainer& container) {
        auto* held = container.Object().CreateChild("ResourceService")->AddBehaviour<HeldResourceService>();
        container.SetSceneServices(held, container.Get<App::ServiceSlot::Timer>(),
                                   container.Get<App::ServiceSlot::Audio>());
        return held;
    }

private:
    static Platform::Routine WaitFor(Platform::Weak<HeldResourceService> self, std::size_t index) {
        const auto finished = [&self, index] { return !self || self->loads[index].finished; };
        co_await Platform::WaitUntil(finished);
    }
};

// A begun resource service on its own object and the thirteen-group test catalogue. Once
// linked, it and the timer service are in the service container and every link is set to a
// fake that writes into one journal.
class ResourceServiceTest : public AssetTest {
protected:
    using ResourceService = Infrastructure::Services::ResourceService;

    ResourceServiceTest() {
        view.journal = &journal;
        service = Platform::SceneObject::Create("ResourceService")->AddBehaviour<ResourceService>();
        service->Build();
        service->Begin();
    }

    void UseThirteenGroups() { UseCatalogue(ThirteenGroups()); }

    void LinkEverything() {
        // The init scene's service container holds the resource and timer services.
        Platform::SceneObject::Create("ServiceContainer")
            ->AddBehaviour<App::ServiceContainer>()
            ->SetSceneServices(service, timers, nullptr);
        listener.journal = &journal;
        listener.service = service;
        listener.view = &view;
        service->SetListener(Platform::Weak<Infrastructure::Services::IResourceServiceListener>(&listener));
        service->OnResourcesReadyEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { journal.push_back("ready event"); });
        service->OnResourcesDownloadFailedEvent.Add(
            [this](Core::KEventSender, const Infrastructure::Addressables::AssetDownloadsFailedEventArgs&) {
                journal.push_back("failed event");
            });
    }

    // Init, then frames until every group is on the device and the common groups are loaded.
    void StartUp() {
        service->Init();
        RunUntil([this] {
            return service->IsReady() && service->Adapter()->IsGroupLoaded("Local_Common") &&
                   service->Adapter()->IsGroupLoaded("Remote_Common");
        });
    }

    std::vector<std::string> journal;
    FakeLoadingView view;
    RecordingListener listener;
    ResourceService* service = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
