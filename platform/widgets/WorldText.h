#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// Text placed in the world (a scoreboard over the court), drawn through the camera with
// the world sprites, sorted by its own sorting layer and order. Sizes are world units and
// scale with the object; rich-text tags stay in the string for the renderer (size tags are
// not measured).
//
// Auto-size (best fit): with a box set, a text wider than the box is drawn smaller, down to
// the minimum font size, so that its widest line fits the box's width.
class WorldText : public Drawable {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::string PlainText() const;
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    TextAlign Alignment() const { return _align; }
    void SetAlignment(TextAlign align) { _align = align; }
    // The box the text is aligned in, centred on the object; zero fits the text itself.
    Vec2 BoxSize() const { return _box; }
    void SetBoxSize(Vec2 size) { _box = size; }
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; }
    float MinFontSize() const { return _minSize; }
    void SetMinFontSize(float size) { _minSize = size; }

    // The font size drawn with (after auto-size), world units at scale 1.
    float RenderedFontSize() const;
    // Width of the widest line and height of the lines at `fontSize`, world units at scale 1.
    Vec2 Measure(float fontSize) const;

    void Draw(DrawList& list) override;

private:
    std::string _text;
    float _fontSize = 1.0f;
    Color _color = Color::White();
    TextAlign _align = TextAlign::Center;
    Vec2 _box{};
    bool _autoSize = false;
    float _minSize = 0.1f;
};

}  // namespace Tessaly::Platform
