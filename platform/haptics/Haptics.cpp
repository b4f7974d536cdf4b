/*
 * Decides whether a requested preset counts as played and records it with the current engine's
 * frame number and times. The static methods that touch state reach it through Current(), which
 * asks the current engine for its Haptics system, so the switches and the history change with the
 * engine. One table of names serves both conversions and Play's check of its argument.
 */
#include "platform/haptics/Haptics.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Play refuses a value that has no row here, so a new enumerator needs a row and a larger array
// size.
constexpr std::array<std::pair<Haptics::Preset, std::string_view>, 10> NAMES = {{
    {Haptics::Preset::None, "None"},
    {Haptics::Preset::Selection, "Selection"},
    {Haptics::Preset::Success, "Success"},
    {Haptics::Preset::Warning, "Warning"},
    {Haptics::Preset::Failure, "Failure"},
    {Haptics::Preset::LightImpact, "LightImpact"},
    {Haptics::Preset::MediumImpact, "MediumImpact"},
    {Haptics::Preset::HeavyImpact, "HeavyImpact"},
    {Haptics::Preset::RigidImpact, "RigidImpact"},
    {Haptics::Preset::SoftImpact, "SoftImpact"},
}};

}  // namespace

Haptics& Haptics::Current() {
    return Engine::Current().System<Haptics>();
}

bool Haptics::Play(Preset preset) {
    // Tested before the switches, so an unknown value is logged even while haptics are off.
    if (PresetName(preset).empty()) {
        Log::Warning("[Haptics] - Play: unknown preset (Value: {0})", static_cast<int>(preset));
        return false;
    }
    Haptics& haptics = Current();
    if (!haptics._enabled || !haptics._supported) return false;
    // Must come before the trim: with a limit of 0 an empty deque would pass the size test, and
    // pop_front on it is undefined.
    if (haptics._historyLimit == 0) return true;
    if (haptics._history.size() >= haptics._historyLimit) haptics._history.pop_front();
    Engine& engine = Engine::Current();
    haptics._history.push_back({preset, engine.FrameCount(), engine.Time(), engine.UnscaledTime()});
    return true;
}

void Haptics::SetEnabled(bool enabled) {
    Current()._enabled = enabled;
}
bool Haptics::IsEnabled() {
    return Current()._enabled;
}
void Haptics::SetSupported(bool supported) {
    Current()._supported = supported;
}
bool Haptics::IsSupported() {
    return Current()._supported;
}
void Haptics::Initialize() {
    Current()._initialized = true;
}
bool Haptics::IsInitialized() {
    return Current()._initialized;
}

const std::deque<Haptics::Played>& Haptics::History() {
    return Current()._history;
}
void Haptics::ClearHistory() {
    Current()._history.clear();
}

void Haptics::SetHistoryLimit(std::size_t limit) {
    Haptics& haptics = Current();
    // A lowered limit drops the oldest plays at once; 0 empties the history.
    haptics._historyLimit = limit;
    while (haptics._history.size() > limit) haptics._history.pop_front();
}

std::string_view Haptics::PresetName(Preset preset) {
    for (auto& [value, name] : NAMES)
        if (value == preset) return name;
    return {};
}

std::optional<Haptics::Preset> Haptics::PresetFromName(std::string_view name) {
    for (auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Tessaly::Platform
