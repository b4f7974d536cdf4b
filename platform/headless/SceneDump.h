#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace Tessaly::Platform {

class SceneObject;

// Writes the scene tree as JSON for end-to-end checks: every scene with its objects (names,
// paths, active flags, children). Areas that know more about an object (the text of a label,
// the state of a button) add it through a describer.
class SceneDump {
public:
    using Describer = std::function<void(const SceneObject&, nlohmann::json& entry)>;

    static void AddDescriber(Describer describer);
    static void ClearDescribers();

    // With `activeOnly`, inactive objects are left out with their subtrees.
    static nlohmann::json Capture(bool activeOnly = true);
    static bool WriteFile(const std::string& path, bool activeOnly = true);
};

}  // namespace Tessaly::Platform
