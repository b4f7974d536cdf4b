/*
 * Builds a debug overlay from registered members: a canvas with a trigger and, while open, a sheet
 * with category tabs, a close button and the rows of the shown category. Init must come before
 * Open, which does nothing without a live root. Opening, changing the category and registering
 * while open end in BuildPage, which throws the old sheet away and builds a fresh one instead of
 * patching it. Rows read and write through the members' getters and setters, so the registered
 * code stays the owner of the values.
 */
#include "platform/sdk/DebugPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Platform {
namespace {

// The panel's look: a dark sheet over the game, light rows, orange for what is chosen.
constexpr Color SHEET{0.06f, 0.07f, 0.10f, 0.94f};
constexpr Color TAB{0.20f, 0.23f, 0.30f, 1.0f};
constexpr Color TAB_SHOWN{0.95f, 0.55f, 0.15f, 1.0f};
constexpr Color ROW{0.16f, 0.18f, 0.24f, 1.0f};
constexpr Color ACTION_ROW{0.22f, 0.36f, 0.56f, 1.0f};
constexpr Color FIELD{0.93f, 0.93f, 0.90f, 1.0f};
constexpr Color INK{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color LIGHT{0.96f, 0.96f, 0.94f, 1.0f};
constexpr Color TRIGGER{0.95f, 0.55f, 0.15f, 0.55f};

constexpr int SORTING_ORDER = 1000;
constexpr float TRIGGER_SIZE = 72.0f;
constexpr float TAB_LEFT = 24.0f;
constexpr float TAB_WIDTH = 400.0f;
constexpr float TAB_HEIGHT = 48.0f;
// The step includes the gap: tabs of 48 on a step of 54 leave 6 between them, and rows of 62 on a
// step of 70 leave 8.
constexpr float TAB_STEP = 54.0f;
constexpr float PAGE_LEFT = 460.0f;
constexpr float PAGE_RIGHT = 200.0f;
constexpr float PAGE_TOP = 110.0f;
constexpr float ROW_HEIGHT = 62.0f;
constexpr float ROW_STEP = 70.0f;
constexpr float FIELD_WIDTH = 520.0f;

struct PanelState {
    std::vector<DebugPanelMember> members;
    // Held weakly, so once the root is destroyed IsStarted turns false and Init can build a new
    // one.
    Weak<SceneObject> root;
    bool open = false;
    // Kept through Close, so reopening returns to the same page as long as its category exists.
    std::string shown;
    // The objects of the open panel, removed together on close or a page change.
    std::vector<Weak<SceneObject>> sheet;
};

PanelState& State() {
    static PanelState state;
    return state;
}

const ProcessReset::Registrar resetPanel{"DebugPanel", [] { State() = PanelState(); }};

// Calls an action of the panel itself: the tabs, the trigger, close.
class PanelButton : public Button {
public:
    // The button keeps its own copy of the action, which must not be empty: calling an empty
    // std::function throws.
    explicit PanelButton(std::function<void()> action) : _action(std::move(action)) {
        Clicked.Add(this, [this] { _action(); });
    }

private:
    std::function<void()> _action;
};

// The anchor serves as the pivot too, so `position` is the offset between matching points of
// parent and child. With anchor {0, 1}, the position {460, -110} puts the child's top left corner
// 460 to the right of and 110 below the parent's.
RectTransform* Place(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rect = RectTransform::Create(parent, name);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* Fill(SceneObject& object, Color color) {
    auto* image = object.AddBehaviour<Image>();
    image->SetColor(color);
    return image;
}

Text* Label(SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
            Color color, TextAlign align, float left = 16.0f, float right = 16.0f) {
    RectTransform* rect = RectTransform::Create(parent, name);
    rect->Stretch(left, right, 0.0f, 0.0f);
    auto* label = rect->Object().AddBehaviour<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetVerticalAlign(Text::VerticalAlign::Middle);
    label->SetOverflow(Text::Overflow::Ellipsis);
    // Otherwise the text could take the tap meant for the button or field it lies on.
    label->SetRaycastTarget(false);
    return label;
}

// The shown page's row of one member; the member outlives the row (the registry holds it
// until the process resets, which also takes the panel away).
void BuildRow(SceneObject& root, const DebugPanelMember& member, float top) {
    // 1920 - 460 - 200 makes a row 1260 wide.
    const float width = 1920.0f - PAGE_LEFT - PAGE_RIGHT;
    RectTransform* rect = Place(root, member.name, {0.0f, 1.0f}, {PAGE_LEFT, -top}, {width, ROW_HEIGHT});
    SceneObject& row = rect->Object();
    State().sheet.emplace_back(&row);
    const bool action = member.kind == DebugPanelMember::Kind::Action;
    Image* background = Fill(row, action ? ACTION_ROW : ROW);
    // Beside a field the label ends 560 from the row's right edge. The field covers 520 at an
    // inset of 12, which leaves 28 between the two.
    Label(row, "Label", member.Label(), 30.0f, LIGHT, TextAlign::Left, 20.0f,
          action ? 20.0f : FIELD_WIDTH + 40.0f);
    if (action) {
        auto* button = row.AddBehaviour<PanelButton>(member.invoke);
        button->SetTargetGraphic(background);
        return;
    }
    RectTransform* box = Place(row, "Field", {1.0f, 0.5f}, {-12.0f, 0.0f}, {FIELD_WIDTH, ROW_HEIGHT - 14.0f});
    // The box is only drawn; the row around it carries the control and takes the tap.
    Fill(box->Object(), FIELD)->SetRaycastTarget(false);
    Text* value = Label(box->Object(), "Value", "", 30.0f, INK, TextAlign::Left);
    const DebugPanelMember* bound = &member;
    if (member.kind == DebugPanelMember::Kind::Enum) {
        auto* dropdown = row.AddBehaviour<Dropdown>();
        dropdown->SetTargetGraphic(background);
        dropdown->SetItemHeight(52.0f);
        dropdown->AddOptions(member.enumNames);
        // Set silently and before the handler is attached, so showing the current value does not
        // run the member's setter.
        dropdown->SetValueWithoutNotify(member.getIndex());
        dropdown->SetCaptionText(value);
        // A value that is no member (an enum left at 0 without a member of 0) shows no name.
        if (member.getIndex() < 0) value->SetText("");
        dropdown->ValueChanged.Add(dropdown, [bound](int index) { bound->setIndex(index); });
        return;
    }
    auto* field = row.AddBehaviour<InputField>();
    field->SetTargetGraphic(background);
    field->SetTextComponent(value);
    // Reads the member on each call, so it gives what is held then, not what was held when the row
    // was built.
    auto shownText = [bound] {
        return bound->kind == DebugPanelMember::Kind::Text
                   ? bound->getText()
                   : DebugPanel::NumberText(*bound, bound->getNumber());
    };
    field->SetContentType(
        member.kind == DebugPanelMember::Kind::Integer ? InputField::ContentType::IntegerNumber
        : member.kind == DebugPanelMember::Kind::Float ? InputField::ContentType::DecimalNumber
                                                       : InputField::ContentType::Standard);
    field->SetTextWithoutNotify(shownText());
    // Runs on changes during the edit, so a half-typed entry such as "-" gives no number and
    // leaves the member alone. With a minimum of 10, typing 25 stores 10 after the "2" and then
    // 25; the field's own text is not corrected until the edit ends.
    field->ValueChanged.Add(field, [bound](const std::string& text) {
        if (bound->kind == DebugPanelMember::Kind::Text) return bound->setText(text);
        if (std::optional<double> number = DebugPanel::EntryValue(*bound, text)) bound->setNumber(*number);
    });
    // The edit ends on what the member holds (a value its setter or range changed).
    Weak<InputField> weakField(field);
    field->EndEdit.Add(field, [weakField, shownText](const std::string&) {
        if (InputField* f = weakField.Get()) f->SetTextWithoutNotify(shownText());
    });
}

void ClearSheet() {
    // The trigger is not on this list and so survives a page change. An object that is already
    // gone is skipped.
    for (Weak<SceneObject>& object : State().sheet)
        if (SceneObject* o = object.Get()) {
            // Renamed at once, so a path finds the new page's row of the same name this frame.
            o->SetName("~" + o->Name());
            SceneObject::Destroy(o);
        }
    State().sheet.clear();
}

}  // namespace

void DebugPanel::AddOptionContainer(std::vector<DebugPanelMember> members) {
    for (DebugPanelMember& member : members) State().members.push_back(std::move(member));
    // The elements were moved out above, but the vector keeps its length, so the count is still
    // right.
    Log::Info("[DebugPanel] - AddOptionContainer: {0} members", members.size());
    // Growing the registry can move the members that the open rows point to, so the page is
    // rebuilt in full rather than extended.
    if (IsOpen()) BuildPage();
}

const std::vector<DebugPanelMember>& DebugPanel::Members() {
    return State().members;
}

void DebugPanel::Init() {
    // Being started means having a live root, not having called Init once, so a call after the
    // root is gone builds the panel anew.
    if (IsStarted()) return;
    if (!Engine::HasCurrent()) {
        Log::Error("[DebugPanel] - Init: no engine runs");
        return;
    }
    SceneObject* root = SceneObject::Create(ROOT_NAME);
    auto* canvas = root->AddBehaviour<Canvas>();
    canvas->SetSortingLayer("AppFront");
    canvas->SetSortingOrder(SORTING_ORDER);
    canvas->SetScaling(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(Canvas::DEFAULT_REFERENCE_RESOLUTION);
    canvas->SetMatchWidthOrHeight(0.5f);
    RectTransform* trigger =
        Place(*root, "Trigger", {0.0f, 1.0f}, {0.0f, 0.0f}, {TRIGGER_SIZE, TRIGGER_SIZE});
    Image* triggerImage = Fill(trigger->Object(), TRIGGER);
    trigger->Object()
        .AddBehaviour<PanelButton>([] { IsOpen() ? Close() : Open(); })
        ->SetTargetGraphic(triggerImage);
    Label(trigger->Object(), "Label", "DBG", 24.0f, LIGHT, TextAlign::Center, 0.0f, 0.0f);
    Engine::Current().Scenes().KeepAcrossLoads(root);
    State().root = Weak<SceneObject>(root);
    Log::Info("[DebugPanel] - Init: the panel is started");
}

bool DebugPanel::IsStarted() {
    return State().root.IsAlive();
}

// A linear search keeps the order of first appearance: members in categories B, A, B give B, A.
std::vector<std::string> DebugPanel::Categories() {
    std::vector<std::string> categories;
    for (const DebugPanelMember& member : State().members)
        if (std::find(categories.begin(), categories.end(), member.category) == categories.end())
            categories.push_back(member.category);
    return categories;
}

// The pointers lead into the registry itself and hold until the next AddOptionContainer or a
// process reset.
std::vector<const DebugPanelMember*> DebugPanel::MembersOf(const std::string& category) {
    std::vector<const DebugPanelMember*> members;
    for (const DebugPanelMember& member : State().members)
        if (member.category == category) members.push_back(&member);
    // The sort must be stable to keep equal priorities in order of registration: priorities none,
    // -1, 0 come out as the second, first and third member.
    std::stable_sort(members.begin(), members.end(),
                     [](const DebugPanelMember* a, const DebugPanelMember* b) {
                         return a->sort.value_or(0) < b->sort.value_or(0);
                     });
    return members;
}

std::string DebugPanel::TabName(const std::string& category) {
    // The cast below matters for bytes above 127, which as negative chars lie outside what isalnum
    // accepts. Categories that differ only in spaces or punctuation get the same name.
    std::string name = "Tab_";
    for (char c : category)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

void DebugPanel::Open() {
    if (!IsStarted()) return;
    State().open = true;
    const std::vector<std::string> categories = Categories();
    // Falls back to the first category when the remembered one is not registered, as on the first
    // opening. With no categories the page has neither tabs nor rows.
    if (std::find(categories.begin(), categories.end(), State().shown) == categories.end())
        State().shown = categories.empty() ? std::string() : categories.front();
    BuildPage();
}

void DebugPanel::Close() {
    State().open = false;
    ClearSheet();
}

bool DebugPanel::IsOpen() {
    // The flag can still be set after the root is gone, so both are asked.
    return State().open && IsStarted();
}

void DebugPanel::ShowCategory(const std::string& category) {
    const std::vector<std::string> categories = Categories();
    // Checked before anything changes, so an unknown name neither switches the page nor opens the
    // panel.
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) return;
    // Set before Open, which keeps a remembered category that exists.
    State().shown = category;
    Open();
}

const std::string& DebugPanel::ShownCategory() {
    return State().shown;
}

std::optional<double> DebugPanel::EntryValue(const DebugPanelMember& member, const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // Parsing stops at the first character that does not fit, so `end` must reach the end of the
    // text: "12abc" is refused. So is "1e999", which overflows to infinity.
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    // Cut toward zero and held to the range of int before the member's own limits apply: 12.9
    // gives 12, -3.7 gives -3 and 1e12 gives 2147483647.
    if (member.kind == DebugPanelMember::Kind::Integer)
        value = std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                           static_cast<double>(std::numeric_limits<int>::max()));
    // An entry outside the limits is pulled to the nearest one, not refused: with 0 to 100, 250
    // stores 100 and -5 stores 0.
    if (member.min) value = std::max(value, *member.min);
    if (member.max) value = std::min(value, *member.max);
    return value;
}

std::string DebugPanel::NumberText(const DebugPanelMember& member, double value) {
    if (member.kind == DebugPanelMember::Kind::Integer)
        return fmt::format("{0}", static_cast<long long>(value));
    // Narrowed so that a float value reads short: 0.1f widened to double would print as
    // 0.10000000149011612, while as a float it prints as 0.1.
    return fmt::format("{0}", static_cast<float>(value));
}

void DebugPanel::BuildPage() {
    SceneObject* root = State().root.Get();
    if (!root) return;
    // The old page goes first, because ClearSheet empties the same list that the new objects are
    // added to below.
    ClearSheet();
    PanelState& state = State();

    // Created ahead of the tabs, header and rows, since later siblings lie over earlier ones.
    RectTransform* sheet = RectTransform::Create(*root, "Background");
    sheet->Stretch();
    Fill(sheet->Object(), SHEET);
    state.sheet.emplace_back(&sheet->Object());
    // The trigger stays on top of the sheet.
    if (SceneObject* trigger = root->FindChild("Trigger")) trigger->SetAsLastSibling();

    const std::vector<std::string> categories = Categories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::string category = categories[i];
        // The first tab starts 72 + 12 = 84 below the top, clear of the trigger, and the next ones
        // at 138 and 192.
        RectTransform* tab = Place(*root, TabName(category), {0.0f, 1.0f},
                                   {TAB_LEFT, -(TRIGGER_SIZE + 12.0f + TAB_STEP * static_cast<float>(i))},
                                   {TAB_WIDTH, TAB_HEIGHT});
        state.sheet.emplace_back(&tab->Object());
        Image* image = Fill(tab->Object(), category == state.shown ? TAB_SHOWN : TAB);
        // The name is captured by value, as the list of categories is a local that ends with this
        // call.
        tab->Object()
            .AddBehaviour<PanelButton>([category] { ShowCategory(category); })
            ->SetTargetGraphic(image);
        Label(tab->Object(), "Label", category, 28.0f, category == state.shown ? INK : LIGHT,
              TextAlign::Left);
    }

    RectTransform* close = Place(*root, "BtnClose", {1.0f, 1.0f}, {-24.0f, -24.0f}, {150.0f, 70.0f});
    state.sheet.emplace_back(&close->Object());
    Image* closeImage = Fill(close->Object(), TAB_SHOWN);
    close->Object().AddBehaviour<PanelButton>([] { Close(); })->SetTargetGraphic(closeImage);
    Label(close->Object(), "Label", "CLOSE", 30.0f, INK, TextAlign::Center, 0.0f, 0.0f);

    RectTransform* header = Place(*root, "TxtCategory", {0.0f, 1.0f}, {PAGE_LEFT, -24.0f}, {900.0f, 70.0f});
    state.sheet.emplace_back(&header->Object());
    Label(header->Object(), "Label", state.shown, 44.0f, TAB_SHOWN, TextAlign::Left, 0.0f, 0.0f);

    // The header ends 24 + 70 = 94 below the top, so rows starting at 110, 180, 250 stay clear of
    // it.
    float top = PAGE_TOP;
    for (const DebugPanelMember* member : MembersOf(state.shown)) {
        BuildRow(*root, *member, top);
        top += ROW_STEP;
    }
}

}  // namespace Tessaly::Platform
