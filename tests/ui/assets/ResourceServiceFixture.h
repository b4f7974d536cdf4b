#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "app/ServiceContainer.h"
#include "platform/scene/SceneObject.h"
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
