/*
 * Exercises bordered texts on a canvas and in the world, the icon-and-text control that holds one,
 * and two controls that alter materials. A size change travels in steps: the handler on the border
 * child reports it, the bordered text takes over the new size and raises its own event, and the
 * icon-and-text control answers that with a new layout and an event of its own. The tests of this
 * path therefore resize the border, not the text's root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "platform/core/Log.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WorldText.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/InverseMaskUI.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ShaderUI.h"
#include "ui/controls/UIBehaviourEventHandler.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Components::UI;
using Tessaly::Platform::Color;
using Tessaly::Platform::RectTransform;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A tolerance of 0.001 lets float rounding pass but still catches a single 8-bit colour step,
// which is 1/255 or about 0.0039.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

// A bordered UI text as its template builds it: a 100 x 50 rect with a border copy (which
// reports its size changes) behind a face copy.
class TextComponentsTest : public UI::Testing::UiTest {
protected:
    // Border is created before Face because later siblings draw on top. The copies are handed over
    // before the editor text is set, since that text is written into them.
    BorderedTextUIComponent* MakeBorderedText(SceneObject& parent, const std::string& name, bool rescalable) {
        RectTransform* rect = RectTransform::Create(parent, name);
        rect->SetSizeDelta({100, 50});
        RectTransform* borderRect = RectTransform::Create(rect->Object(), "Border");
        borderRect->SetSizeDelta({100, 50});
        auto* border = borderRect->Object().AddBehaviour<Platform::Text>();
        border->SetColor({0, 0, 0, 1});
        borderRect->Object().AddBehaviour<UIBehaviourEventHandler>();
        auto* face = RectTransform::Create(rect->Object(), "Face")->Object().AddBehaviour<Platform::Text>();
        auto* text = rect->Object().AddBehaviour<BorderedTextUIComponent>();
        text->SetTexts(border, face);
        // This flag alone does not make the text follow its border: SetRescalability(true) must
        // also attach the handler.
        text->SetIsRescalable(rescalable);
        text->SetEditorText("Price");
        return text;
    }
    // This and the two accessors below find children by the names given in MakeBorderedText, and
    // dereference the result directly, so they suit only texts built there.
    static Platform::Text& Border(BorderedTextUIComponent& text) {
        return *text.Object().FindChild("Border")->Get<Platform::Text>();
    }
    static Platform::Text& Face(BorderedTextUIComponent& text) {
        return *text.Object().FindChild("Face")->Get<Platform::Text>();
    }
    static UIBehaviourEventHandler& Reporter(BorderedTextUIComponent& text) {
        return *text.Object().FindChild("Border")->Get<UIBehaviourEventHandler>();
    }
};

}  // namespace

TEST_F(TextComponentsTest, BorderedTextWritesBothCopiesOnEverySet) {
    BorderedTextUIComponent* text = MakeBorderedText(Root(), "TxtPrice", false);
    EXPECT_EQ(Face(*text).GetText(), "Price");
    text->SetText("120");
    // The stale string goes straight into one copy without the control knowing. A setter that
    // skipped an unchanged value would leave it there.
    Face(*text).SetText("stale");
    text->SetText("120");  // the same string again is written again
    EXPECT_EQ(Border(*text).GetText(), "120");
    EXPECT_EQ(Face(*text).GetText(), "120");
    Border(*text).SetText("stale");
    // RefreshText takes no string: it writes the last one set, "120", over whatever a copy holds
    // now.
    text->RefreshText();
    EXPECT_EQ(Border(*text).GetText(), "120");
}

TEST_F(TextComponentsTest, BorderedTextFitsBothCopiesFromTheirSizeDownToTheLeast) {
    BorderedTextUIComponent* text = MakeBorderedText(Root(), "TxtName", false);
    for (Platform::Text* copy : {&Border(*text), &Face(*text)}) {
        RectTransform::Of(copy->Object()).SetSizeDelta({380, 76});
        copy->SetWordWrap(false);
        // The size is set before SetAutoSize, which is given only the lower limit; 50 becomes the
        // upper one.
        copy->SetFontSize(50);
    }
    text->SetAutoSize(24);
    // Estimated metrics, 0.55 em a character: seventeen fit across 380 at 40.
    const std::pair<const char*, float> cases[] = {
        {"Player_1", 50.0f}, {"Player_2484697820", 40.0f}, {"Player_248469782024846978202484697820", 24.0f}};
    // With wrapping off, the width of 380 decides. Eight characters at 50 need 8 x 0.55 x 50 = 220
    // and keep their size. Seventeen would need 467.5; the exact fit is about 40.6, and the whole
    // size 40 needs 374. Thirty-seven need 488.4 even at 24, so the last name stops at the lower
    // limit and is wider than its rect.
    for (const auto& [name, size] : cases) {
        SCOPED_TRACE(name);
        text->SetText(name);
        EXPECT_FLOAT_EQ(Face(*text).RenderedFontSize(), size);
        EXPECT_FLOAT_EQ(Border(*text).RenderedFontSize(), size) << "the border stays under the face";
    }
    // Fitting changes the rendered size alone. The set size and the upper limit stay at 50 even
    // after the longest name.
    EXPECT_FLOAT_EQ(Face(*text).FontSize(), 50.0f);
    EXPECT_FLOAT_EQ(Face(*text).MaxFontSize(), 50.0f);
}

TEST_F(TextComponentsTest, ColourSettersKeepAlphaAndSetAlphaKeepsColour) {
    BorderedTextUIComponent* text = MakeBorderedText(Root(), "TxtPrice", false);
    // An alpha other than 1 is needed here: a colour setter that reset alpha to opaque would
    // otherwise go unnoticed.
    Face(*text).SetColor({1, 1, 1, 0.8f});
    text->SetTextColor("#FF0000");
    text->SetBorderColor("#0000FF");
    ExpectColor(Face(*text).GetColor(), {1, 0, 0, 0.8f});
    ExpectColor(Border(*text).GetColor(), {0, 0, 1, 1});
    // Alpha is replaced, not multiplied: the face goes from 0.8 to 0.5, where scaling would give
    // 0.4.
    text->SetAlpha(0.5f);
    ExpectColor(Face(*text).GetColor(), {1, 0, 0, 0.5f});
    ExpectColor(Border(*text).GetColor(), {0, 0, 1, 0.5f});
}

TEST_F(TextComponentsTest, ARescalableTextFollowsItsBorderOnlyWithTheHandlerAttached) {
    struct Case {
        const char* name;
        bool rescalable;
        int attachCalls;
        bool follows;
    };
    // Following needs both the flag and the handler, so each of the last two cases leaves one out.
    // The first attaches twice to show that a repeated call adds no second subscription, which
    // would double the reports.
    const Case cases[] = {
        {"flag set, attached twice", true, 2, true},
        {"flag set, never attached", true, 0, false},
        {"flag not set, attached", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BorderedTextUIComponent* text = MakeBorderedText(Root(), c.name, c.rescalable);
        int reports = 0;
        text->OnRectTransformDimensionsChangedEvent.Add(
            [&](Core::KEventSender sender, const RectTransformDimensionsChangedEventArgs&) {
                // The event belongs to the text, yet its sender is the border's handler, where the
                // change began.
                EXPECT_EQ(sender, static_cast<Platform::Trackable*>(&Reporter(*text)))
                    << "the sender is passed on";
                ++reports;
            });
        for (int i = 0; i < c.attachCalls; ++i) text->SetRescalability(true);
        // The flag plays no part in attaching: the third case also counts one subscription,
        // although its text does not follow.
        EXPECT_EQ(Reporter(*text).OnRectTransformDimensionsChangeEvent.Count(), c.attachCalls > 0 ? 1u : 0u);
        // The count is not reset after this tick, so the single report expected below also means
        // that the frame itself reports nothing.
        engine.Tick(FRAME);

        // No tick follows, so the report and the new root size must arrive during this call.
        Border(*text).Rect().SetSizeDelta({180, 60});
        EXPECT_EQ(reports, c.follows ? 1 : 0);
        const Vec2 size = RectTransform::Of(text->Object()).SizeDelta();
        EXPECT_EQ(size, (c.follows ? Vec2{180, 60} : Vec2{100, 50}));

        text->SetRescalability(false);
        EXPECT_EQ(Reporter(*text).OnRectTransformDimensionsChangeEvent.Count(), 0u);
    }
}

TEST_F(TextComponentsTest, AResizeWithNobodyListeningWarnsThroughTheSharedRaise) {
    BorderedTextUIComponent* text = MakeBorderedText(Root(), "TxtPrice", true);
    text->SetRescalability(true);
    engine.Tick(FRAME);
    // Capturing starts after the setup and its frame, so the warning found must come from the
    // resize. The flag is set and the handler attached, but nothing has subscribed to the text's
    // own event.
    Platform::LogCapture log;
    Border(*text).Rect().SetSizeDelta({150, 50});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Handler is NULL"));
}

TEST_F(TextComponentsTest, WorldTextColoursTheFaceAndHidesTheBorder) {
    SceneObject* score = SceneObject::Create("TxtPlayerScore");
    auto* border = score->CreateChild("Border")->AddBehaviour<Platform::WorldText>();
    auto* face = score->CreateChild("Face")->AddBehaviour<Platform::WorldText>();
    face->SetColor({1, 1, 1, 0.25f});
    auto* text = score->AddBehaviour<BorderedTextMeshComponent>();
    text->SetTexts(border, face);
    text->SetText("12");
    EXPECT_EQ(border->GetText(), "12");
    EXPECT_EQ(face->GetText(), "12");
    text->SetColor("#00FF00");
    ExpectColor(face->GetColor(), {0, 1, 0, 0.25f});
    // The border was never given a colour, so white is what it started with: unlike the canvas
    // text, which has a setter for each copy, SetColor here reaches the face alone.
    ExpectColor(border->GetColor(), Color::White());
    text->SetBorderVisibility(false);
    // Hiding switches off the border's whole object, and showing it switches the same object on
    // again.
    EXPECT_FALSE(border->Object().ActiveSelf());
    text->SetBorderVisibility(true);
    EXPECT_TRUE(border->Object().ActiveSelf());
}

TEST_F(TextComponentsTest, IconAndTextFillsOnShowRelaysOutAtOnceAndClearsOnHide) {
    // A price: the currency icon left of its text, laid out side by side.
    RectTransform* rect = Place(Root(), "Price", {960, 540}, {300, 50});
    // The layout only positions its children. If it also set their sizes, it would compete with
    // the text taking its size from the border.
    rect->Object().AddBehaviour<Platform::HorizontalLayoutGroup>()->SetControlChildSize(false, false);
    RectTransform* iconRect = RectTransform::Create(rect->Object(), "Icon");
    iconRect->SetSizeDelta({50, 50});
    auto* icon = iconRect->Object().AddBehaviour<Platform::Image>();
    // Must be rescalable, or the border's resize would stop at the text and never reach the
    // control.
    BorderedTextUIComponent* text = MakeBorderedText(rect->Object(), "Text", true);
    auto* component = rect->Object().AddBehaviour<ScalableIconTextUIComponent>();
    component->SetParts(text, icon);
    int relayouts = 0;
    component->OnRectTransformDimensionsChangedEvent.Add(
        [&](Core::KEventSender sender, const Core::KEventArgs&) {
            // Here the control names itself as sender, whereas the bordered text passes on the
            // sender it received.
            EXPECT_EQ(sender, static_cast<Platform::Trackable*>(component));
            ++relayouts;
        });

    auto data = std::make_shared<ScalableIconTextUIComponentData>();
    data->Icon = "Icon_Gem";
    data->Text = "250";
    component->SetData(data);
    // The test never calls SetRescalability; the control attaches the border's handler itself, and
    // the resize below depends on that.
    component->Show();
    engine.Tick(FRAME);
    EXPECT_EQ(Border(*text).GetText(), "250");
    EXPECT_EQ(Face(*text).GetText(), "250");
    EXPECT_EQ(icon->Sprite(), "Icon_Gem");
    // Read after the tick, so that the first layout has already placed the text.
    const float textX = text->Object().GetTransform().LocalPosition().x;

    // The text grows by 60: laid out again at once, its left edge stays beside the icon.
    Border(*text).Rect().SetSizeDelta({160, 50});
    EXPECT_EQ(relayouts, 1);
    // The position is that of the text's centre. With the left edge fixed, growing from 100 to 160
    // moves the centre by 60 / 2 = 30.
    EXPECT_NEAR(text->Object().GetTransform().LocalPosition().x, textX + 30.0f, 0.01f);

    component->Hide();
    EXPECT_EQ(Border(*text).GetText(), "");
    EXPECT_EQ(Face(*text).GetText(), "");
    EXPECT_EQ(icon->Sprite(), "");
    // Both links of the chain must be gone after Hide: the control's subscription to the text, and
    // the text's to the border's handler.
    EXPECT_EQ(text->OnRectTransformDimensionsChangedEvent.Count(), 0u);
    EXPECT_EQ(Reporter(*text).OnRectTransformDimensionsChangeEvent.Count(), 0u);
}

TEST_F(TextComponentsTest, IconAndTextWithoutDataWarnsAndShowsNothing) {
    RectTransform* rect = Place(Root(), "Price", {960, 540}, {300, 50});
    BorderedTextUIComponent* text = MakeBorderedText(rect->Object(), "Text", true);
    auto* component = rect->Object().AddBehaviour<ScalableIconTextUIComponent>();
    component->SetParts(text, nullptr);
    Platform::LogCapture log;
    component->Init();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Data is NULL"));
    // Missing data ends in a warning and leaves the text as it was: it keeps its editor value and
    // is not cleared as Hide would do.
    EXPECT_EQ(Face(*text).GetText(), "Price");
}

TEST_F(TextComponentsTest, InverseMaskHandsOutAFreshNotEqualStencilCopyEachTime) {
    RectTransform* rect = Place(Root(), "InverseMask", {960, 540}, {1920, 1080});
    auto* mask = rect->Object().AddBehaviour<InverseMaskUI>();
    mask->Material().name = "UI-Default";
    Platform::MaterialOverride first = mask->GetMaterialForRendering();
    EXPECT_EQ(first.name, "UI-Default");
    EXPECT_EQ(first.floats.at(InverseMaskUI::STENCIL_COMP), 6.0f);
    // Marks the first result. If the mask handed out one shared or cached material, the extra key
    // would turn up in the second.
    first.floats["_Extra"] = 1.0f;
    const Platform::MaterialOverride second = mask->GetMaterialForRendering();
    EXPECT_EQ(second.floats.count("_Extra"), 0u) << "nothing is cached";
    EXPECT_EQ(mask->Material().floats.count(InverseMaskUI::STENCIL_COMP), 0u)
        << "the image's own is untouched";
}

TEST_F(TextComponentsTest, ShineSettersChangeOnlyTheImagesOwnCopyAfterInit) {
    using ShineShader::ShaderUI;
    RectTransform* rect = Place(Root(), "Shine", {960, 540}, {200, 200});
    auto* image = rect->Object().AddBehaviour<Platform::Image>();
    Platform::MaterialOverride shared;
    shared.name = "Shine";
    shared.floats = {{ShaderUI::SHINE_LOCATION, 0.2f}, {ShaderUI::SHINE_WIDTH, 0.1f}};
    shared.colors = {{ShaderUI::SHINE_COLOR, Color::White()}};
    image->SetMaterial(shared);
    auto* shine = rect->Object().AddBehaviour<ShaderUI>();

    Platform::LogCapture log;
    // Before Init there is no copy to write to, so the setter warns and the image keeps 0.2.
    shine->SetMaterialFloat(ShaderUI::SHINE_LOCATION, 0.9f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Init first"));
    EXPECT_EQ(image->Material().floats.at(ShaderUI::SHINE_LOCATION), 0.2f);

    shine->Init();
    ASSERT_NE(shine->MaterialInstance(), nullptr);
    EXPECT_EQ(shine->Image(), image);
    EXPECT_EQ(shine->MaterialInstance()->name, "Shine (Instance)");
    // The test never sets the width after this point, so 0.1 shows that the copy takes over the
    // existing values and not just the name.
    EXPECT_EQ(shine->MaterialInstance()->floats.at(ShaderUI::SHINE_WIDTH), 0.1f);
    shine->SetMaterialFloat(ShaderUI::SHINE_LOCATION, 0.9f);
    shine->SetMaterialInt("_StencilComp", 3);
    shine->EnableMaterialKeyword("SHINE_ON");
    shine->SetImageAlpha(0.5f);
    shine->Init();  // once per object: the copy is kept
    // Read through the image and not through MaterialInstance(), to show that the edits reach the
    // material the image holds. They also have to survive the second Init.
    EXPECT_EQ(image->Material().floats.at(ShaderUI::SHINE_LOCATION), 0.9f);
    // Integers are kept among the floats, so 3 is read back as 3.0.
    EXPECT_EQ(image->Material().floats.at("_StencilComp"), 3.0f);
    EXPECT_EQ(image->Material().keywords.count("SHINE_ON"), 1u);
    // This alpha belongs to the image's colour; the material is not involved.
    EXPECT_EQ(image->GetColor().a, 0.5f);
    EXPECT_EQ(shared.floats.at(ShaderUI::SHINE_LOCATION), 0.2f);
}
