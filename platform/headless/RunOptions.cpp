/*
 * Turns the command line into a RunOptions value and builds the help text. Parse walks the
 * arguments once from left to right; an option with a value takes the next argument through a
 * shared lambda that also moves the loop index. The first problem fills `error` and ends the parse
 * with nothing. Options not built in are looked up in the caller's declared list and stored by
 * name in `extra`. Usage prints that same kind of list, so both should be given the same one.
 */
#include "platform/headless/RunOptions.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Tessaly::Platform {
namespace {

// Accepts the text only if all of it is a number. `out` may be changed even on failure: for "12x"
// from_chars stores 12 before the check on the end refuses it.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            // stod stops at the first character it cannot use and reports the count in `used`. It
            // throws when there is no number or the number is out of range, and the catch turns
            // both into false.
            double value = std::stod(text, &used);
            // "nan" and "inf" parse, but no option means them: a NaN passes every range check.
            if (used != text.size() || !std::isfinite(value)) return false;
            out = static_cast<T>(value);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        // Overflow comes back as an error code. For an unsigned type a minus sign is not accepted,
        // so "--seed -1" is refused here.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// The --platform names: the phones' everyday names, not the engine's.
std::optional<RuntimePlatform> PlatformNamed(const std::string& name) {
    if (name == "android") return RuntimePlatform::Android;
    if (name == "ios") return RuntimePlatform::IPhonePlayer;
    if (name == "macos") return RuntimePlatform::OSXPlayer;
    return std::nullopt;
}

}  // namespace

// An option given twice keeps its last value, the declared ones included.
std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                            const std::vector<Declared>& declared) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moving `i` keeps the loop from reading the value as an option of its own. The next
        // argument is taken whatever it looks like: in "--seed --headless" the second word becomes
        // the seed's value and is refused as a number. `arg` still refers to the option's name
        // afterwards, so messages name the right one.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty value names nothing: "--data-dir ''" would quietly mean the default.
            if (out.empty()) {
                error = arg + " needs a value, not an empty text";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error
            // instead of the help.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--clock") {
            if (!value(options.clock)) return std::nullopt;
        } else if (arg == "--input") {
            if (!value(options.inputFile)) return std::nullopt;
        } else if (arg == "--dump-tree") {
            if (!value(options.dumpTree)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else if (arg == "--platform") {
            if (!value(v)) return std::nullopt;
            const std::optional<RuntimePlatform> platform = PlatformNamed(v);
            if (!platform) {
                error = "--platform takes android, ios or macos, not '" + v + "'";
                return std::nullopt;
            }
            options.platform = platform;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--frame-dt") {
            if (!value(v)) return std::nullopt;
            // 0 is refused and 1 is allowed. The number is written straight into `options`, which
            // is discarded on failure.
            if (!ParseNumber(v, options.frameDt) || options.frameDt <= 0 || options.frameDt > 1) {
                error = "--frame-dt takes seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            std::int64_t frames = 0;
            if (!value(v)) return std::nullopt;
            // Read as a signed number so that "-5" parses and is then refused by the range test; 0
            // is valid.
            if (!ParseNumber(v, frames) || frames < 0) {
                error = "--frames takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seconds) || seconds < 0) {
                error = "--seconds takes a finite number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else {
            // The built-in names are compared first, so a declared option with the same name as
            // one of them is never looked up. If two declared entries share a name, the later one
            // wins.
            const Declared* known = nullptr;
            for (const Declared& d : declared)
                if (d.name == arg) known = &d;
            if (!known) {
                error = "unknown option '" + arg + "' (see --help)";
                return std::nullopt;
            }
            // An option declared without an argument is stored as "1"; otherwise the value read
            // replaces it.
            std::string extra = "1";
            if (!known->argument.empty() && !value(extra)) return std::nullopt;
            options.extra[arg] = extra;
        }
    }
    return options;
}

std::string RunOptions::Usage(const std::vector<Declared>& declared) {
    std::ostringstream out;
    out << "Usage: swishvale [options]\n\n"
           "  --help                 this text\n"
           "  --headless             run the game loop without a window\n"
           "  --data-dir DIR         player data, settings and logs (default ~/.local/share/swishvale)\n"
           "  --seed N               seed of the random generator (headless default 1)\n"
           "  --clock ISO-8601       start of the wall clock (headless default 2026-01-01T12:00:00Z); it\n"
           "                         then moves with frame time\n"
           "  --frame-dt S           frame time in seconds (default 1/60)\n"
           "  --frames N             stop after N frames (headless)\n"
           "  --seconds S            stop after S seconds of frame time (headless)\n"
           "  --input FILE           a timed input script (taps, drags, typed text, pause, resume, quit,\n"
           "                         clock jumps, reachability, the next Facebook sign-in: signin\n"
           "                         facebook USER | signin facebook cancel | signin facebook fail\n"
           "                         TEXT); see platform/headless/InputScript.h\n"
           "  --dump-tree FILE       write the active scene objects as JSON at the end\n"
           "  --screenshot FILE.png  write the last frame as a PNG image at the end\n"
           "  --platform NAME        the phone the game runs as: android (default), ios or macos\n";
    for (const Declared& d : declared) {
        std::string left = "  " + d.name + (d.argument.empty() ? "" : " " + d.argument);
        // Pads to the column where the built-in descriptions start: "  --seed N" has 10 characters
        // and would get 15 blanks. The length is tested first because resize would cut a longer
        // name short.
        if (left.size() < 25) left.resize(25, ' ');
        out << left << d.help << '\n';
    }
    return out.str();
}

}  // namespace Tessaly::Platform
