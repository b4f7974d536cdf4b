/*
 * Checks what sprites, sorting groups and lines put into a frame's draw list. Tests build a small
 * scene, let the registry record it with Frame() and compare the resulting commands; order tests
 * reduce them to their source paths with Sources(). The position of a command in the list is its
 * draw order, so a path further back is drawn over the ones before it. The engine is not ticked in
 * these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/LineRenderer.h"
#include "platform/animation/SortingGroup.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/render/Drawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;

namespace {

class WorldRendererTest : public ::testing::Test {
protected:
    // Records into a new list, so a second call in a test shows the scene as it stands then,
    // without commands from the first.
    std::vector<DrawCommand> Frame() {
        DrawList list;
        DrawRegistry::Current().RecordFrame(list);
        return list.Commands();
    }
    static std::vector<std::string> Sources(const std::vector<DrawCommand>& commands) {
        std::vector<std::string> sources;
        for (const DrawCommand& c : commands) sources.push_back(c.source);
        return sources;
    }
    // The name serves as both object name and sprite name, which is why the expected source paths
    // end in it. A null parent makes a root object.
    SpriteRenderer* Sprite(SceneObject* parent, const char* name, int order) {
        SceneObject* o = parent ? parent->CreateChild(name) : SceneObject::Create(name);
        auto* sprite = o->AddBehaviour<SpriteRenderer>();
        sprite->SetSprite(name);
        sprite->SetSortingLayer("Gameplay");
        sprite->SetSortingOrder(order);
        return sprite;
    }

    // GoogleTest builds a new fixture for each test, so the engine exists before the body creates
    // its first object.
    Engine engine;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST_F(WorldRendererTest, SpriteRecordsItsShapeAtItsWorldPlace) {
    SceneObject* court = SceneObject::Create("Court");
    court->GetTransform().SetLocalPosition({2, 1, 0});
    court->GetTransform().SetLocalRotation(90.0f);
    court->GetTransform().SetLocalScale({2, 2, 1});
    SpriteRenderer* hoop = Sprite(court, "Hoop", 0);
    hoop->GetTransform().SetLocalPosition({1, 0, 0});
    hoop->SetSize({1.0f, 0.5f});
    hoop->SetColor(Color{1, 0.5f, 0, 0.8f});
    hoop->SetLabel("H");

    std::vector<DrawCommand> frame = Frame();
    ASSERT_EQ(frame.size(), 1u);
    const DrawCommand& rect = frame[0];
    EXPECT_EQ(rect.kind, DrawCommand::Kind::Rect);
    EXPECT_EQ(rect.space, DrawSpace::World);
    ExpectNear(rect.center, {2, 3});  // (1, 0) scaled by 2, turned 90 degrees, moved by (2, 1)
    ExpectNear(rect.size, {2, 1});
    EXPECT_FLOAT_EQ(rect.rotation, 90.0f);
    EXPECT_EQ(rect.color, (Color{1, 0.5f, 0, 0.8f}));
    EXPECT_EQ(rect.sprite, "Hoop");
    EXPECT_EQ(rect.text, "H");
    EXPECT_EQ(rect.source, "Court/Hoop");

    hoop->SetShape(SpriteShape::Circle);
    hoop->SetLabel("");
    frame = Frame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].kind, DrawCommand::Kind::Circle);
    // The drawn size is 2 by 1 after scaling; the radius is half of the 2, not of the 1.
    EXPECT_FLOAT_EQ(frame[0].radius, 1.0f);
    EXPECT_EQ(frame[0].sprite, "Hoop");
    EXPECT_EQ(frame[0].text, "") << "the sprite's name is not a label";

    hoop->SetSprite("");  // no sprite, nothing drawn
    EXPECT_TRUE(Frame().empty());
}

TEST_F(WorldRendererTest, SortingGroupDrawsItsChildrenAsOneUnit) {
    SceneObject* ball = SceneObject::Create("Ball");
    auto* group = ball->AddBehaviour<SortingGroup>();
    group->SetSortingLayer("Gameplay");
    group->SetSortingOrder(5);
    Sprite(ball, "Glow", 2);
    Sprite(ball, "Body", 1);
    Sprite(nullptr, "Floor", 3);
    // With order 0 it would come first in the ball; disabled, it is neither drawn nor counted
    // among the members.
    SpriteRenderer* hidden = Sprite(ball, "Hidden", 0);
    hidden->SetEnabled(false);

    // Alone the floor (3) would fall between the ball's parts (1 and 2); grouped, the ball
    // draws whole at 5, its parts in their own order.
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Floor", "Ball/Body", "Ball/Glow"}));
    EXPECT_EQ(group->Members().size(), 2u);

    group->SetEnabled(false);
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Ball/Body", "Ball/Glow", "Floor"}));
}

// Inside the hoop the rim competes as a whole with its group order 1 against the board's 2, so
// Front goes before the board although its own order is 9.
TEST_F(WorldRendererTest, NestedSortingGroupIsOneMemberOfItsOuterGroup) {
    SceneObject* hoop = SceneObject::Create("Hoop");
    hoop->AddBehaviour<SortingGroup>()->SetSortingOrder(1);
    Sprite(hoop, "Board", 2);
    SceneObject* rim = hoop->CreateChild("Rim");
    rim->AddBehaviour<SortingGroup>()->SetSortingOrder(1);
    Sprite(rim, "Front", 9);
    Sprite(rim, "Back", 0);
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Hoop/Rim/Back", "Hoop/Rim/Front", "Hoop/Board"}));
}

TEST_F(WorldRendererTest, LineRecordsItsPointsWithWidthAndColourAlongIt) {
    SceneObject* band = SceneObject::Create("Band");
    auto* line = band->AddBehaviour<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    line->SetWidthCurve(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    line->SetWidthMultiplier(0.2f);
    line->SetColorGradient(Gradient::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));

    std::vector<DrawCommand> frame = Frame();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, DrawCommand::Kind::Line);
    EXPECT_EQ(frame[0].points, (std::vector<Vec2>{{0, 0}, {1, 0}}));
    EXPECT_EQ(frame[1].points, (std::vector<Vec2>{{1, 0}, {1, 2}}));
    // Position along the line goes by point index, not length: the three points sit at 0, 0.5 and
    // 1, so the segment middles are 0.25 and 0.75. The curve gives 0.75 and 0.25 there, and times
    // 0.2 that is 0.15 and 0.05.
    EXPECT_FLOAT_EQ(frame[0].width, 0.15f);  // the curve at 0.25 of the line
    EXPECT_FLOAT_EQ(frame[1].width, 0.05f);
    EXPECT_EQ(frame[0].pointColors, (std::vector<Color>{{1, 0, 0, 1}, {0.5f, 0, 0.5f, 1}}));
    EXPECT_EQ(frame[1].source, "Band");

    // Local points follow the object.
    line->SetUseWorldSpace(false);
    // World points would ignore this move; as local ones, (1, 0) and (1, 2) shift by (10, 5).
    band->GetTransform().SetLocalPosition({10, 5, 0});
    frame = Frame();
    EXPECT_EQ(frame[1].points, (std::vector<Vec2>{{11, 5}, {11, 7}}));

    // One point makes no segment, so no command is recorded.
    line->SetPositionCount(1);
    EXPECT_TRUE(Frame().empty());
}
