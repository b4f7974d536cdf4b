#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Selectable.h"

namespace Tessaly::Platform {

class Image;
class SceneObject;
class Text;

// A closed control showing the chosen option; a click opens a list of every option below
// it, drawn over the rest of its canvas. Clicking an option chooses it and closes the
// list; clicking anywhere else (a transparent blocker covers the canvas) closes it.
//
// The list is built under the root canvas as "Dropdown List", behind it a "Blocker";
// option rows are "Item 0", "Item 1", ... each with an Image and a child Text. An item
// template (an ObjectTemplates name) may replace the default row: its first Text shows
// the option.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct Option {
        std::string text;
        std::string sprite;
    };

    const std::vector<Option>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Option>& options);
    void ClearOptions();

    // Index of the chosen option (0 with no options).
    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    Text* CaptionText() const { return _caption.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    // Writes the chosen option to the caption.
    void RefreshShownValue();

    // Height of one option row, in canvas units.
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }
    const std::string& ItemTemplate() const { return _itemTemplate; }
    void SetItemTemplate(std::string name) { _itemTemplate = std::move(name); }

    bool IsExpanded() const { return _list.IsAlive(); }
    void Show();
    void Hide();
    SceneObject* ListObject() const { return _list.Get(); }
    SceneObject* ItemObject(int index) const;

    Event<int> ValueChanged;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    SceneObject* BuildItem(SceneObject& list, int index);

    std::vector<Option> _options;
    int _value = 0;
    Weak<Text> _caption;
    Weak<Image> _captionImage;
    float _itemHeight = 60.0f;
    std::string _itemTemplate;
    Weak<SceneObject> _list;
    Weak<SceneObject> _blocker;
};

}  // namespace Tessaly::Platform
