#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tessaly::Platform {

// Puts every static a test can set (the device, the clock, the data folder, stores, handles
// to scene singletons ...) back to how a fresh process starts, so no test sees what the one
// before it left. Each static registers its own reset beside its definition, from its .cpp:
//
//     const ProcessReset::Registrar resetClock{"Clock", [] { Clock::Reset(); }};
//
// The game never calls All: a run is one process. The test main runs it before every test,
// and a fixture that starts the app again mid-test runs it before each start.
//
// Resets run in the order they were registered, which between files is the linker's: each
// one must stand alone, touching only its own static. A static whose file is not linked into
// the program is never set, and so has nothing to reset. Main thread only.
class ProcessReset {
public:
    using Action = std::function<void()>;

    // Registers at static initialisation, at namespace scope beside the static it resets.
    struct Registrar {
        Registrar(std::string name, Action reset) { Register(std::move(name), std::move(reset)); }
    };

    // Adds a reset. A name is registered once: a second registration under the same name is
    // a programming error (two statics claiming one name) and throws std::logic_error.
    static void Register(std::string name, Action reset);

    // Runs every registered reset. A reset that registers another (a slot made on first use)
    // has that one run too, in the same call.
    static void All();

    // The registered names, in the order their resets run.
    static std::vector<std::string> Names();
};

}  // namespace Tessaly::Platform
