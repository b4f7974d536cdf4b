#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// The vibration motor: named presets played through one global switch. Nothing vibrates
// on this machine; every preset that would have played is written to a history that tests
// read. The state belongs to the current engine, so each engine (each test) starts with
// the switch on, haptics supported and an empty history.
class Haptics : public EngineSystem {
public:
    // The patterns the game asks for. None is the library's empty pattern: it is played and
    // recorded like any other, and feels like nothing.
    enum class Preset {
        None = -1,
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
    };

    struct Played {
        Preset preset = Preset::None;
        std::int64_t frame = 0;
        double time = 0.0;          // scaled seconds since start
        double unscaledTime = 0.0;  // unscaled seconds since start
    };

    static Haptics& Current();

    // Plays `preset` when the switch is on and the device supports haptics, and answers
    // whether it played. A value outside the enum is logged and not played.
    static bool Play(Preset preset);

    // The global switch, on until switched off.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Whether the device has a motor; true unless a test or the headless runner says not.
    static void SetSupported(bool supported);
    static bool IsSupported();
    // The game initialises the library once when its haptics service begins; playing does
    // not wait for it, this only tells that it happened.
    static void Initialize();
    static bool IsInitialized();

    // Oldest first; only the most recent HistoryLimit() plays are kept.
    static const std::deque<Played>& History();
    static void ClearHistory();
    static void SetHistoryLimit(std::size_t limit);

    // The preset's name ("SoftImpact"), and back; the game converts its own preset enum by
    // name. An unknown name answers nullopt.
    static std::string_view PresetName(Preset preset);
    static std::optional<Preset> PresetFromName(std::string_view name);

private:
    bool _enabled = true;
    bool _supported = true;
    bool _initialized = false;
    std::deque<Played> _history;
    std::size_t _historyLimit = 10000;
};

}  // namespace Tessaly::Platform
