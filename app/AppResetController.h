#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::App {

// The restart's own scene ("99-Reset"): on its first frame it tears the app down (the
// managers, then the layers), destroys the named objects and loads the init scene again,
// which launches the app anew. That load bypasses the scene controller, so it raises no
// scene-changed event and leaves CurrentAppScene as it was.
class AppResetController : public Platform::Behaviour {
public:
    // The scene builder's stand-in for the list set in the editor: the names of the objects
    // the restart destroys, wherever they are in the loaded scenes (those kept across loads
    // included). Any other object kept across loads survives into the next launch, so the
    // list must name every one that has to start fresh: at least the root controller and the
    // service container.
    void SetFixedObjectNameList(std::vector<std::string> names) { _fixedObjectNameList = std::move(names); }
    const std::vector<std::string>& FixedObjectNameList() const { return _fixedObjectNameList; }

    void StartResetGameProcess();
    // Destroys, at the end of this frame, every active object whose name is listed.
    void DestroyAllObjects();

protected:
    void OnStart() override { StartResetGameProcess(); }

private:
    std::vector<std::string> _fixedObjectNameList;
};

}  // namespace Tessaly::Swishvale::App
