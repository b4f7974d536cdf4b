#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/KExtensions.h"
#include "framework/core/KMono.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetTestCatalog.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/TimerService.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Testing {

// A small catalogue written from C++: groups with the assets a test names.
struct TestAsset {
    std::string name;
    std::int64_t bytes = 100;
};
struct TestGroup {
    std::string key;
    bool remote = false;
    // Each atlas: its name, bytes and sprite names.
    struct Atlas {
        std::string name;
        std::int64_t bytes = 100;
        std::vector<std::string> sprites;
    };
    std::vector<Atlas> atlases;
    std::vector<TestAsset> sprites;
    std::vector<TestAsset> templates;
    std::vector<TestAsset> materials;
};

inline std::string CatalogueText(const std::vector<TestGroup>& groups) {
    using Platform::Json;
    Json list = Json::array();
    for (const TestGroup& g : groups) {
        Json atlases = Json::array();
        for (const TestGroup::Atlas& a : g.atlases) {
            Json sprites = Json::array();
            for (const std::string& s : a.sprites) sprites.push_back({{"name", s}, {"size", {32, 32}}});
            atlases.push_back({{"name", a.name}, {"bytes", a.bytes}, {"sprites", sprites}});
        }
        Json sprites = Json::array();
        for (const TestAsset& s : g.sprites)
            sprites.push_back({{"name", s.name}, {"bytes", s.bytes}, {"size", {32, 32}}});
        Json templates = Json::array();
        for (const TestAsset& t : g.templates) templates.push_back({{"name", t.name}, {"bytes", t.bytes}});
        Json materials = Json::array();
        for (const TestAsset& m : g.materials) materials.push_back({{"name", m.name}, {"bytes", m.bytes}});
        list.push_back({{"key", g.key},
                        {"remote", g.remote},
                        {"spriteAtlases", atlases},
                        {"sprites", sprites},
                        {"objectTemplates", templates},
                        {"materials", materials}});
    }
    return Platform::DumpJson(Json{{"version", 1}, {"groups", list}}, 2);
}

// The thirteen groups, each with one asset of every kind; the same groups are remote as in
// the shipped catalogue, each with 1000 bytes to download.
inline std::vector<TestGroup> ThirteenGroups() {
    std::vector<TestGroup> groups;
    for (std::string key : {"Local_Common", "Remote_Common", "Tutorial", "Lobby", "Game", "Court_1",
                            "Court_2", "Court_3", "Court_4", "Court_5", "Court_6", "Court_7", "Training"}) {
        bool remote = key != "Local_Common" && key != "Lobby" && key != "Game";
        groups.push_back(TestGroup{key,
                                   remote,
                                   {{"Atlas_" + key, 400, {"Image_InAtlas_" + key}}},
                                   {{"Image_" + key, 300}},
                                   {{key + "View", 200}},
                                   {{"Material_" + key, 100}}});
    }
    return groups;
}

// Runs `action` from its per-frame hook once, on the next frame, as game code does.
struct RunNextFrame : Platform::Behaviour {
    std::int64_t frame = 0;
    std::function<void()> action;
    void OnUpdate() override {
        if (Platform::Engine::Current().FrameCount() == frame && action) action();
    }
};

// An engine with the routine host and the timer service on one object, the data folder (so
// the asset cache) in a temporary folder, and the store reading a test catalogue whose
// remote groups are served from that folder.
class AssetTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.1f;

    AssetTest() {
        Platform::DataFolder::Set(folder.File("data"));
        Platform::SceneObject* services = Platform::SceneObject::Create("Services");
        host = services->AddBehaviour<Core::KMono>();
        timers = services->AddBehaviour<Infrastructure::Services::TimerService>();
    }
    ~AssetTest() override { Platform::ObjectTemplates::Clear(); }

    void UseCatalogue(const std::vector<TestGroup>& groups) {
        ASSERT_TRUE(store.LoadCatalogueText(CatalogueText(groups), "test"));
        Platform::Testing::WriteSourceManifests(*store.Catalogue(), folder, "remote");
        store.SetRemoteSource(folder.File("remote"));
    }

    // Frames until `done` holds (at most `limit`); the frames it took.
    int RunUntil(const std::function<bool()>& done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine.Tick(FRAME);
            ++frames;
        }
        EXPECT_TRUE(done()) << "still waiting after " << limit << " frames";
        return frames;
    }
    // Runs a routine to its end on the routine host; the frames it took.
    int RunRoutine(Platform::Routine routine, int limit = 2000) {
        Platform::RoutineHandle handle = host->StartRoutine(std::move(routine));
        return RunUntil([&handle] { return !handle.IsRunning(); }, limit);
    }

    Platform::Testing::TempFolder folder;
    Platform::LogCapture log;
    Platform::Engine engine;
    Platform::AssetStore& store = Platform::AssetStore::Current();
    Core::KMono* host = nullptr;
    Infrastructure::Services::TimerService* timers = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
