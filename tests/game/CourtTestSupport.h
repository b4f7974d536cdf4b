#pragma once

// The play field of a court as the match places it: its template instantiated at the world
// origin under a running engine, with the main camera of the match (size 5.4).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/presentation/gameplay/CourtLayout.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Game::Testing {

// The shipped layout; the test fails at once when it does not read.
inline CourtLayout ShippedLayout() {
    std::optional<CourtLayout> layout = CourtLayout::Load();
    EXPECT_TRUE(layout.has_value()) << "Data/Court/CourtLayout does not read";
    return layout.value_or(CourtLayout{});
}

class CourtTest : public ::testing::Test {
protected:
    CourtTest() {
        Platform::Camera::SetScreenSize({1920, 1080});
        Platform::SceneObject* camera = Platform::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddBehaviour<Platform::Camera>()->SetOrthographicSize(5.4f);
        GameplayViewTemplate::Register();
    }

    // The play field of `courtId`, after its first frame.
    Platform::SceneObject& PlaceCourt(const std::string& courtId = "1") {
        Platform::SceneObject* root =
            Platform::ObjectTemplates::Instantiate(GameplayViewTemplate::Name(courtId));
        EXPECT_NE(root, nullptr);
        engine.Tick(0.02f);
        return *root;
    }

    static Platform::SceneObject& Part(const Platform::SceneObject& root, const std::string& path) {
        Platform::SceneObject* part = root.FindChild(path);
        if (part == nullptr) ADD_FAILURE() << "no " << path << " under " << root.Name();
        static Platform::SceneObject nothing("Nothing");
        return part ? *part : nothing;
    }

    static Platform::Vec2 WorldOf(const Platform::SceneObject& root, const std::string& path) {
        Platform::Vec3 p = Part(root, path).GetTransform().Position();
        return {p.x, p.y};
    }

    Platform::Engine engine;
};

}  // namespace Tessaly::Swishvale::Game::Testing
