/*
 * Measures a line of text through one process-wide function that can be swapped, falling back to a
 * fixed-advance estimate while none is installed.
 */
#include "platform/render/TextMetrics.h"

#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

TextMetrics::Measure& Installed() {
    static TextMetrics::Measure measure;
    return measure;
}

// The installed measure may point into fonts of a window that is gone.
const ProcessReset::Registrar resetMeasure{"TextMetrics", [] { Installed() = nullptr; }};

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte é counts
// once.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// Four characters at size 20 give 4 * 0.55 * 20 = 44 wide and 24 tall.
Vec2 TextMetrics::Estimate(std::string_view plainText, float fontSize) {
    return {static_cast<float>(CodePoints(plainText)) * 0.55f * fontSize, 1.2f * fontSize};
}

Vec2 TextMetrics::MeasureLine(std::string_view plainText, float fontSize) {
    auto& measure = Installed();
    return measure ? measure(plainText, fontSize) : Estimate(plainText, fontSize);
}

void TextMetrics::Install(Measure measure) { Installed() = std::move(measure); }

void TextMetrics::UseEstimate() { Installed() = nullptr; }

}  // namespace Tessaly::Platform
