#pragma once

namespace Tessaly::Core::App {

// Base of the per-build app configuration record; the game's own configuration derives
// from it and adds the switches.
struct KAppConfig {};

}  // namespace Tessaly::Core::App
