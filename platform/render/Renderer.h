#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Tessaly::Platform {

class Camera;

// Turns a DrawList into pixels on an SDL renderer: the window's, or a software renderer
// drawing into a picture in memory (Screenshot).
//
// Screen-space commands are in pixels of Camera::ScreenSize() (origin bottom-left, y up),
// scaled to the target's size, so a picture smaller than the screen shows the same frame
// smaller. World-space commands go through the camera given to Draw (normally
// Camera::Main()); without one they are skipped, with one warning.
//
// Rects are rotated quads, circles triangle fans, lines one quad per segment coloured per
// point (opaque lines get round joints), all alpha-blended. A rect or circle standing for a
// placeholder sprite is drawn as the form its name calls for (PlaceholderArt, shapes in
// PlaceholderShapes) in tones of its colour; the name itself is never drawn. Texts read the
// rich-text tags of RichText, lay out their lines ('\n') centred vertically in their box,
// aligned left, centre or right, and do not wrap. A rect or circle carrying a label shows it
// centred in a contrasting colour. DrawCommand::clip limits a command to its rectangle.
class Renderer {
public:
    // `target` and `fonts` are not owned and must outlive the renderer.
    explicit Renderer(SDL_Renderer* target, Fonts& fonts = Fonts::Shared());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the target to `background` and draws the commands in list order (back to front).
    void Draw(const DrawList& list, const Camera* camera, Color background);

    // Text pictures are kept between frames and dropped when unused for this many frames.
    static constexpr std::uint64_t TEXT_CACHE_FRAMES = 120;
    // Bands a run of a gradient text is drawn in (fewer for a shorter run).
    static constexpr int GRADIENT_BANDS = 16;
    std::size_t CachedTextCount() const { return _texts.size(); }
    void ClearTextCache();

private:
    struct View;
    struct CachedText {
        SDL_Texture* texture = nullptr;  // null for blank runs
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    void DrawRect(const DrawCommand& c, const View& view);
    void DrawCircle(const DrawCommand& c, const View& view);
    void DrawLine(const DrawCommand& c, const View& view);
    void DrawPlaceholder(const DrawCommand& c, bool circle, const View& view);
    void DrawText(const DrawCommand& c, const std::string& text, float fontSize, Color color,
                  const View& view);
    void DrawLabel(const DrawCommand& c, Vec2 box, const View& view);
    bool ApplyClip(const DrawCommand& c, const View& view);
    const CachedText* Text(bool bold, int pixelSize, const std::string& text);
    void EvictTexts();

    SDL_Renderer* _target;
    Fonts& _fonts;
    std::unordered_map<std::string, CachedText> _texts;
    std::uint64_t _frame = 0;
    bool _warnedNoCamera = false;
    bool _clipOn = false;
};

}  // namespace Tessaly::Platform
