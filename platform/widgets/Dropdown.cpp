/*
 * Keeps the options and a chosen index, and builds the open list on demand. Show puts a blocker
 * and then the list under the root canvas; a click on a row sets the value and hides the list, a
 * click on the blocker just hides it. Rows and blocker live outside the dropdown's hierarchy, so
 * they reach it through weak handles. Whether the list is open follows from the handle to it, with
 * no separate flag.
 */
#include "platform/widgets/Dropdown.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Platform {
namespace {

// A row of the open list: choosing it sets the dropdown's value.
class DropdownItem : public Behaviour, public PointerClickHandler {
public:
    DropdownItem(Dropdown* owner, int index) : _owner(owner), _index(index) {}
    void OnPointerClick(PointerEventData& data) override {
        if (data.button != PointerButton::Left) return;
        if (Dropdown* owner = _owner.Get()) {
            // Goes before Hide, so ValueChanged listeners run while the list is still open.
            // Choosing the current option raises nothing, yet the list closes.
            owner->SetValue(_index);
            owner->Hide();
        }
    }

private:
    Weak<Dropdown> _owner;
    int _index;
};

// Covers the canvas behind the open list: a click outside the list closes it.
class DropdownBlocker : public Behaviour, public PointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown* owner) : _owner(owner) {}
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* owner = _owner.Get()) owner->Hide();
    }

private:
    Weak<Dropdown> _owner;
};

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Written directly, so ValueChanged is not raised.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    _caption = Weak<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = Weak<Image>(image);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index needs no check: Set clamps it, ClearOptions zeroes it, and options are otherwise
    // only added.
    const Option* option = _options.empty() ? nullptr : &_options[static_cast<std::size_t>(_value)];
    if (Text* caption = _caption.Get()) caption->SetText(option ? option->text : std::string());
    if (Image* image = _captionImage.Get()) image->SetSprite(option ? option->sprite : std::string());
}

void Dropdown::Set(int value, bool notify) {
    // With three options last is 2, so 7 becomes 2; with none it is 0. Clamping before the
    // comparison means that asking for 7 again raises nothing.
    int last = std::max(0, static_cast<int>(_options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (notify) ValueChanged.Raise(_value);
}

SceneObject* Dropdown::ItemObject(int index) const {
    SceneObject* list = _list.Get();
    // Finds the row by the name BuildItem gave it, so the two formats must agree.
    return list ? list->FindChild("Item " + std::to_string(index)) : nullptr;
}

SceneObject* Dropdown::BuildItem(SceneObject& list, int index) {
    const Option& option = _options[static_cast<std::size_t>(index)];
    std::string name = "Item " + std::to_string(index);
    SceneObject* item = nullptr;
    if (!_itemTemplate.empty() && ObjectTemplates::Has(_itemTemplate)) {
        item = ObjectTemplates::Instantiate(_itemTemplate, &list);
        if (item) {
            item->SetName(name);
            if (Text* text = item->GetInChildren<Text>(true)) text->SetText(option.text);
        }
    }
    // Reached with no template, an unknown one or one that failed to instantiate; the last two log
    // an error.
    if (!item) {
        if (!_itemTemplate.empty())
            Log::Error("[Dropdown] - Show: unknown item template (Template: {0})", _itemTemplate);
        item = list.CreateChild(name);
        auto* background = item->AddBehaviour<Image>();
        background->SetSprite(option.sprite);
        RectTransform* label = RectTransform::Create(*item, "Text");
        label->Stretch(10.0f, 10.0f, 0.0f, 0.0f);
        auto* text = label->Object().AddBehaviour<Text>();
        text->SetText(option.text);
        text->SetFontSize(_itemHeight * 0.5f);
        text->SetColor(Color::Black());
        text->SetRaycastTarget(false);
    }
    RectTransform& rect = RectTransform::Of(*item);
    // Anchored along the list's top edge at its full width, the rows stack downward: at height 60,
    // row 2 sits at -120.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, _itemHeight});
    rect.SetAnchoredPosition({0.0f, -_itemHeight * static_cast<float>(index)});
    item->AddBehaviour<DropdownItem>(this, index);
    return item;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || _options.empty()) return;
    RectTransform& own = RectTransform::Of(Object());
    Canvas* canvas = own.RootCanvas();
    if (!canvas) {
        Log::Error("[Dropdown] - Show: the dropdown is not on a canvas (Object: {0})", Object().Path());
        return;
    }
    RectTransform& root = canvas->Rect();

    // Created before the list, because later siblings are on top and the list must take clicks
    // ahead of the blocker.
    RectTransform* blocker = RectTransform::Create(canvas->Object(), "Blocker");
    blocker->Stretch();
    // The clear image shows nothing but is still a ray-cast target, which the blocker needs to be
    // hit.
    blocker->Object().AddBehaviour<Image>()->SetColor(Color::Clear());
    blocker->Object().AddBehaviour<DropdownBlocker>(this);
    _blocker = Weak<SceneObject>(&blocker->Object());

    // The list hangs from the dropdown's lower edge, in the root canvas's units.
    auto corners = own.ScreenCorners();
    Vec2 lowerLeft = root.ScreenToLocal(corners[0]);
    Vec2 lowerRight = root.ScreenToLocal(corners[3]);
    RectTransform* list = RectTransform::Create(canvas->Object(), "Dropdown List");
    // The pivot is the upper-left corner, so the list grows downward; five rows of 60 make it 300
    // high.
    list->SetPivot({0.0f, 1.0f});
    list->SetSizeDelta({lowerRight.x - lowerLeft.x, _itemHeight * static_cast<float>(_options.size())});
    list->SetAnchoredPosition(lowerLeft);
    list->Object().AddBehaviour<Image>();
    _list = Weak<SceneObject>(&list->Object());
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) BuildItem(list->Object(), i);
}

void Dropdown::Hide() {
    if (SceneObject* list = _list.Get()) SceneObject::Destroy(list);
    if (SceneObject* blocker = _blocker.Get()) SceneObject::Destroy(blocker);
    // Cleared at once, so IsExpanded turns false without depending on when the destroyed objects
    // go.
    _list = {};
    _blocker = {};
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list hangs under the canvas, not under the dropdown, so it would stay open if not closed
    // here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace Tessaly::Platform
