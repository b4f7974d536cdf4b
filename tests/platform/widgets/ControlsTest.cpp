/*
 * Works the interactive widgets as a user would, with presses, taps and drags at screen points,
 * and checks their values, their looks and the notices they send. Listeners collect notices in
 * vectors, so the tests can compare their order and number as well as the final state. Widgets are
 * wired up first and then given a frame before input reaches them. The tap positions follow from
 * where the rects were placed, so moving a widget means working out its points again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

class ControlsTest : public WidgetTest {};

TEST_F(ControlsTest, ButtonTintsItsGraphicByState) {
    Image* image = PlaceImage(Root(), "Button", {500, 500}, {200, 100});
    auto* button = image->Object().AddBehaviour<Button>();
    engine.Tick(FRAME);
    // The button's colours are never set, so a default-constructed set holds the values it should
    // be using.
    const Selectable::Colors colors;
    EXPECT_EQ(image->Tint(), colors.normal);

    PointerInput::Current().Press({500, 500});
    engine.Tick(FRAME);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->Tint(), colors.pressed);
    // The tint is kept apart from the image's own colour and multiplied in when drawing, so the
    // base colour survives each change of state.
    EXPECT_EQ(Find(Record(), "Canvas/Button")->color, image->GetColor() * colors.pressed);
    PointerInput::Current().Release({500, 500});
    engine.Tick(FRAME);
    EXPECT_EQ(image->Tint(), colors.highlighted) << "still under the pointer";

    button->SetInteractable(false);
    // Unlike the pointer states above, which are checked after a frame, this change shows without
    // one.
    EXPECT_EQ(image->Tint(), colors.disabled);
    button->SetTransition(Selectable::Transition::None);
    EXPECT_EQ(image->Tint(), Color::White()) << "screens that animate presses keep the colour";
    button->SetInteractable(true);
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = SceneObject::Create("Tabs")->AddBehaviour<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* image = PlaceImage(Root(), "Tab" + std::to_string(i), {300.0f + 300 * i, 500}, {200, 100});
        auto* toggle = image->Object().AddBehaviour<Toggle>();
        toggle->SetCheckmark(PlaceImage(image->Object(), "Check", {100, 50}, {40, 40}));
        toggle->SetGroup(group);
        // Notes read as index and sign, such as "1+" for the second tab turning on. The index is
        // captured by value because the loop variable is gone when the listener runs.
        toggle->ValueChanged.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    engine.Tick(FRAME);
    EXPECT_TRUE(toggles[0]->IsOn()) << "a group that may not be empty starts with the first";
    EXPECT_TRUE(toggles[0]->Checkmark()->Enabled());
    EXPECT_FALSE(toggles[1]->Checkmark()->Enabled());

    // Drops the notice from the group choosing its first toggle, so that only the tap's own
    // changes remain.
    changes.clear();
    Tap({600, 500});
    // The old toggle goes off before the new one reports being on. A listener that swaps pages
    // relies on this order.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    EXPECT_TRUE(toggles[1]->Checkmark()->Enabled());
    Tap({600, 500});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";

    group->SetAllowSwitchOff(true);
    // The same tap that was refused above now turns the toggle off, leaving the group empty.
    Tap({600, 500});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAlongItsTrack) {
    RectTransform* track = Place(Root(), "Volume", {960, 540}, {400, 40});
    track->Object().AddBehaviour<Image>();
    auto* slider = track->Object().AddBehaviour<Slider>();
    RectTransform* fill = RectTransform::Create(track->Object(), "Fill");
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    std::vector<float> values;
    slider->ValueChanged.Add([&](float v) { values.push_back(v); });
    engine.Tick(FRAME);

    // The track is 400 wide around 960, so it starts at 760, and 860 is 100 / 400 = 0.25 along it.
    Tap({860, 540});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    // The fill is sized through its anchors alone; with a size delta of 0 it covers exactly that
    // share of the track.
    EXPECT_EQ(fill->AnchorMax(), Vec2(0.25f, 1.0f));

    slider->SetRange(0, 10);
    // Switching to whole numbers rounds the current 0.25 at once, which sends a notice of 0 before
    // the drag begins.
    slider->SetWholeNumbers(true);
    // The press at 1010 is 250 / 400 of the way, 6.25, and gives 6. The pointer then leaves the
    // track, and the clamped 10 is reported once, however many moves follow.
    Drag({1010, 540}, {2000, 545}, 4);
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "clamped at the end";
    // 0.25 rounded when whole numbers came on, 6.25 at the press, then the end.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0, 6, 10}));

    slider->SetDirection(Slider::Direction::RightToLeft);
    // From the right edge at 1160 the same point is 300 / 400 along: 7.5, rounded to 8. The fill
    // then spans from 1 - 0.8 = 0.2 to 1.
    Tap({860, 540});
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    ExpectNear(fill->AnchorMin(), {0.2f, 0.0f}, 1e-6f, "filled from the right");
    ExpectNear(fill->AnchorMax(), {1.0f, 1.0f}, 1e-6f);
}

// Holds an input field with its label and placeholder, and keeps changes, ended edits and submits
// in separate lists so a test can tell which notice was sent.
class InputFieldTest : public WidgetTest {
protected:
    // The parts are connected before the frame at the end, so a test body starts with a field that
    // has already been updated once.
    InputFieldTest() {
        Image* box = PlaceImage(Root(), "Name", {960, 540}, {400, 80});
        field = box->Object().AddBehaviour<InputField>();
        label = RectTransform::Create(box->Object(), "Text")->Object().AddBehaviour<Text>();
        placeholder = RectTransform::Create(box->Object(), "Placeholder")->Object().AddBehaviour<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->ValueChanged.Add([this](const std::string& t) { changed.push_back(t); });
        field->EndEdit.Add([this](const std::string& t) { ended.push_back(t); });
        field->Submitted.Add([this](const std::string& t) { submitted.push_back(t); });
        engine.Tick(FRAME);
    }
    InputField* field;
    Text* label;
    Text* placeholder;
    std::vector<std::string> changed, ended, submitted;
};

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTypedText) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    // The filters judge a character by what was kept before it: a minus passes only at the front,
    // a second dot or @ is dropped, and digits typed after it still count. The limit applies to
    // kept characters, not typed ones or bytes: "12ab345" gives 1234, and "çağ" is three
    // characters in five bytes.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hi there!", "Hi there!"},
        {InputField::ContentType::Standard, 3, "çağrı", "çağ"},
        {InputField::ContentType::Standard, 0, "a\nb\tc", "abc"},
        {InputField::ContentType::Alphanumeric, 0, "a-b_c1", "abc1"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3a", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "-1.2.3", "-1.23"},
        {InputField::ContentType::Pin, 4, "12ab345", "1234"},
        {InputField::ContentType::Name, 0, "Jo3 O'Neil", "Jo O'Neil"},
        {InputField::ContentType::EmailAddress, 0, "a b@c@d.e", "ab@cd.e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The text is emptied first, since leftovers from the last case would use up the limit and
        // push a leading minus out of first place.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->InsertText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept);
    }
    field->SetCharacterLimit(0);
    field->SetContentType(InputField::ContentType::Standard);
    field->SetTextWithoutNotify("çağ");
    field->Backspace();
    EXPECT_EQ(field->GetText(), "ça") << "one character, however many bytes";
}

TEST_F(InputFieldTest, ClickEditsAndSubmitOrClickingAwayEnds) {
    EXPECT_TRUE(placeholder->Enabled());
    Tap({960, 540});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(InputField::Focused(), field);
    EXPECT_EQ(events->Selected(), &field->Object());
    InputField::Focused()->InsertText("Ace");
    field->Backspace();
    EXPECT_EQ(changed, (std::vector<std::string>{"Ace", "Ac"}));
    EXPECT_EQ(label->GetText(), "Ac");
    EXPECT_FALSE(placeholder->Enabled());
    // Submitting sends both notices, Submitted and EndEdit, and gives up the focus.
    field->Submit();
    EXPECT_EQ(submitted, (std::vector<std::string>{"Ac"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Ac"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(InputField::Focused(), nullptr);

    Tap({960, 540});
    EXPECT_TRUE(field->IsFocused());
    Tap({100, 100});
    EXPECT_FALSE(field->IsFocused()) << "a press elsewhere ends the edit";
    // Leaving by a press elsewhere adds a second ended edit.
    EXPECT_EQ(ended.size(), 2u);

    field->SetContentType(InputField::ContentType::Password);
    field->SetText("secret");
    // Only the label is masked, one star for each of the six characters; the field still returns
    // the real text.
    EXPECT_EQ(label->GetText(), "******");
    EXPECT_EQ(field->GetText(), "secret");
}

TEST_F(ControlsTest, DropdownOpensAListAndChoosesAnOption) {
    Image* box = PlaceImage(Root(), "Quality", {960, 800}, {300, 60});
    auto* dropdown = box->Object().AddBehaviour<Dropdown>();
    auto* caption = RectTransform::Create(box->Object(), "Label")->Object().AddBehaviour<Text>();
    // The caption lies on top of the box, so it must not catch the tap meant for the dropdown.
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    std::vector<int> chosen;
    dropdown->ValueChanged.Add([&](int v) { chosen.push_back(v); });
    engine.Tick(FRAME);
    EXPECT_EQ(caption->GetText(), "Low");

    Tap({960, 800});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->ListObject()->Parent(), &Root()) << "drawn over the rest of the canvas";
    SceneObject* high = dropdown->ItemObject(2);
    ASSERT_NE(high, nullptr);
    engine.Tick(FRAME);
    // Rows of 60 hang below the dropdown's lower edge at 770.
    Vec2 highCentre = RectTransform::Of(*high).LocalToScreen({0, -30});
    // The box is 60 high around 800, so its lower edge is at 770. The third row's centre is two
    // rows and a half further down: 120 + 30 = 150.
    ExpectNear(highCentre, {960, 770 - 150}, 0.01f);
    Tap(highCentre);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());
    // IsExpanded turns false at once, but the list object is looked for only after another frame,
    // which gives its removal time to finish.
    engine.Tick(FRAME);
    EXPECT_EQ(Root().FindChild("Dropdown List"), nullptr);

    Tap({960, 800});
    EXPECT_TRUE(dropdown->IsExpanded());
    engine.Tick(FRAME);
    Tap({200, 200});
    EXPECT_FALSE(dropdown->IsExpanded()) << "a click outside the list closes it";
    // Closing without a choice keeps the option picked earlier.
    EXPECT_EQ(dropdown->Value(), 2);
}

}  // namespace
