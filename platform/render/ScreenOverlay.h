#pragma once

#include <functional>
#include <string>

#include "platform/render/DrawList.h"

namespace Tessaly::Platform {

// What records over the whole frame, after every drawable, in every engine: a stand-in
// SDK's full-screen panel. Process-wide; setting a name again replaces its recorder.
class ScreenOverlay {
public:
    using Recorder = std::function<void(DrawList& list)>;
    static void Set(const std::string& name, Recorder record);
    // Every overlay's commands, in the order of their names.
    static void RecordAll(DrawList& list);
};

}  // namespace Tessaly::Platform
