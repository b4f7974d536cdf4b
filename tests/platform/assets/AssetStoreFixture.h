#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetTestCatalog.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform::Testing {

// Runs `action` from its per-frame hook on one chosen frame, as game code starts work in the
// middle of a frame, before the store's update.
struct RunOnFrame : Behaviour {
    std::int64_t frame = 0;
    std::function<void()> action;
    void OnUpdate() override {
        if (Engine::Current().FrameCount() == frame) action();
    }
};

// An engine with the small test catalogue, its remote sources in a temporary folder and the
// data folder (so the cache) in the same folder.
class AssetStoreTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        DataFolder::Set(folder.File("data"));
        ASSERT_TRUE(store.LoadCatalogueText(TEST_CATALOGUE, "test"));
        WriteSourceManifests(*store.Catalogue(), folder, "remote");
        store.SetRemoteSource(folder.File("remote"));
    }

    std::vector<AssetLocation> Of(const std::string& label, AssetKind kind) {
        AssetLocationList found = store.Locations(label, kind);
        EXPECT_TRUE(found.Succeeded()) << found.error;
        return found.locations;
    }
    std::vector<AssetLocation> AllOf(const std::string& group) {
        std::vector<AssetLocation> all;
        for (AssetKind kind : ASSET_KINDS)
            for (const AssetLocation& location : Of(group, kind)) all.push_back(location);
        return all;
    }
    AssetLocation At(const std::string& group, AssetKind kind, const std::string& name) {
        std::optional<AssetLocation> location = store.Find(group, kind, name);
        EXPECT_TRUE(location) << group << "/" << name;
        return location.value_or(AssetLocation{});
    }
    // Runs `action` inside the next frame.
    void DuringNextFrame(std::function<void()> action) {
        auto* runner = SceneObject::Create("Runner")->AddBehaviour<RunOnFrame>();
        runner->frame = engine.FrameCount() + 1;
        runner->action = std::move(action);
        engine.Tick(FRAME);
    }
    // Runs frames until the download is done (at most `limit`); the frames it took.
    int Finish(const DownloadHandle& download, int limit = 1000) {
        int frames = 0;
        while (!download->IsDone() && frames < limit) {
            engine.Tick(FRAME);
            ++frames;
        }
        return frames;
    }

    TempFolder folder;
    LogCapture log;
    Engine engine;
    AssetStore& store = AssetStore::Current();
};

}  // namespace Tessaly::Platform::Testing
