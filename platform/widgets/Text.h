#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Graphic.h"

namespace Tessaly::Platform {

// A string drawn in the object's rect on a canvas. Rich-text tags (see RichText) stay in
// the string for the renderer; layout measures the visible text with TextMetrics at the
// text's font size (size tags are not measured). Font sizes are canvas units.
//
// Layout: with word wrap the visible text is broken at spaces (a word wider than the rect
// is broken between characters) to fit the rect's width; explicit line breaks always
// break. Auto-size picks the largest whole font size between the minimum and maximum at
// which every line fits the width and all lines fit the height (the minimum when none
// does). Overflow decides what happens to lines below the rect: drawn anyway, dropped, or
// dropped with "..." ending the last line kept.
class Text : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };
    enum class Overflow { Overflow, Truncate, Ellipsis };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlign Alignment() const { return _align; }
    void SetAlignment(TextAlign align) { _align = align; }
    VerticalAlign GetVerticalAlign() const { return _verticalAlign; }
    void SetVerticalAlign(VerticalAlign align) { _verticalAlign = align; }
    // Off: tags are visible text to layout (the renderer still sees the raw string).
    bool IsRichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    bool WordWrap() const { return _wrap; }
    void SetWordWrap(bool wrap) { _wrap = wrap; }
    Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow overflow) { _overflow = overflow; }

    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; }
    float MinFontSize() const { return _minSize; }
    float MaxFontSize() const { return _maxSize; }
    void SetAutoSizeRange(float min, float max);

    // The visible text, tags stripped.
    std::string PlainText() const;
    // The font size drawn with (after auto-size).
    float RenderedFontSize() const;
    // Where the laid-out lines fall in the rect's space (as Rect().Rect()): the widest line's
    // width, the lines' height, placed by the alignments.
    DrawRect TextRect() const;
    // The visible lines as laid out in the current rect (after overflow).
    std::vector<std::string> Lines() const;
    // Lines were dropped by overflow, or cut to fit the width.
    bool IsTruncated() const;
    // The string handed to the renderer: tags kept, wrap points turned into line breaks,
    // overflow applied.
    std::string DisplayedText() const;

    // Width of the widest unwrapped line; height of the lines at the rect's width.
    Vec2 PreferredSize() const override;

protected:
    void Record(DrawList& list, const RectScreenMap& map) override;

private:
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool ellipsis = false;  // "..." follows the line
    };
    struct Laid {
        float fontSize = 0.0f;
        std::vector<Range> lines;  // byte ranges of the visible text
        bool truncated = false;
    };

    std::string Visible() const;
    std::vector<Range> Wrap(const std::string& visible, float fontSize, float width, bool wrap) const;
    bool Fits(const std::string& visible, float fontSize, float width, float height) const;
    Laid LayOut() const;
    std::string Display(const Laid& laid) const;
    DrawRect Place(const Laid& laid) const;
    static float LineHeight(float fontSize);

    std::string _text;
    float _fontSize = 36.0f;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _richText = true;
    bool _wrap = true;
    Overflow _overflow = Overflow::Overflow;
    bool _autoSize = false;
    float _minSize = 10.0f;
    float _maxSize = 72.0f;
};

}  // namespace Tessaly::Platform
