/*
 * Checks the KExtensions helpers against real widgets and renderers, which are created as
 * behaviours on new scene objects. The first test sets colour and alpha in turn on the same
 * targets, so later expectations build on the colour that earlier calls left behind. The second
 * test samples a line's gradient at three points and counts the active children below a rect.
 */
#include <gtest/gtest.h>

#include "framework/core/KExtensions.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WorldText.h"

using namespace Tessaly;
using Extensions::KExtensions;
using Platform::Color;

TEST(KExtensionsUITest, SetColorKeepsAlphaAndSetAlphaKeepsColour) {
    Platform::Engine engine;
    auto* object = Platform::SceneObject::Create("Badge");
    auto* image = object->AddBehaviour<Platform::Image>();
    auto* sprite = Platform::SceneObject::Create("Ball")->AddBehaviour<Platform::SpriteRenderer>();
    auto* label = Platform::SceneObject::Create("Label")->AddBehaviour<Platform::WorldText>();
    auto* text = Platform::SceneObject::Create("Title")->AddBehaviour<Platform::Text>();

    image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    // The text has no alpha digits, so the 0.4 set just before has to survive while 0.1, 0.2, 0.3
    // become 1, 0, 0.
    KExtensions::SetColor(*image, "#FF0000");
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.4f));
    KExtensions::SetAlpha(*image, 0.75f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.75f));

    sprite->SetColor({1, 1, 1, 0.5f});
    // The short form has one digit per channel: 0, F, 0 reads as 0, 1, 0.
    KExtensions::SetColor(*sprite, "#0F0");
    EXPECT_EQ(sprite->GetColor(), Color(0, 1, 0, 0.5f));
    KExtensions::SetAlpha(*label, 0.0f);
    EXPECT_EQ(label->GetColor().a, 0.0f);
    // Colour names work as well as hex texts. The test sets no alpha on this target first, so the
    // expected 1 is the one it started with.
    KExtensions::SetColor(*text, "blue");
    EXPECT_EQ(text->GetColor(), Color(0, 0, 1, 1));

    // A text that is no colour leaves the target alone instead of turning it black.
    Platform::LogCapture log;
    // Five digits fit no hex form. The sprite still holds the half-transparent green from above,
    // so a stray write to any channel would show.
    KExtensions::SetColor(*sprite, "#12345");
    EXPECT_EQ(sprite->GetColor(), Color(0, 1, 0, 0.5f));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "not a colour"));
}

TEST(KExtensionsUITest, FixedGradientAndActiveChildrenOfARect) {
    Platform::Engine engine;
    auto* line = Platform::SceneObject::Create("Aim")->AddBehaviour<Platform::LineRenderer>();
    // The text carries alpha 80, yet the gradient is expected to be fully opaque: only its colour
    // part is taken over.
    KExtensions::SetFixedGradientColor(*line, "#00FF0080");
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(line->ColorGradient().Evaluate(t), Color(0, 1, 0, 1)) << t;

    auto* panel = Platform::RectTransform::Create(*Platform::SceneObject::Create("Panel"), "Rows");
    Platform::SceneObject& rows = panel->Object();
    rows.CreateChild("A");
    // A and C stay active, which gives 2.
    rows.CreateChild("B")->SetActive(false);
    rows.CreateChild("C");
    rows.SetActive(false);  // the parent's own flag does not count
    EXPECT_EQ(KExtensions::GetActiveChildCount(*panel), 2);
}
