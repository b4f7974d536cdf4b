#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// A material as the game sees one: a name and the float parameters its views read or
// animate ("_Arc2", "_ShineWidth", ...). There is no shader behind it.
struct Material {
    std::string name;
    std::map<std::string, float, std::less<>> floats;

    bool HasFloat(std::string_view property) const { return floats.find(property) != floats.end(); }
    float Float(std::string_view property, float fallback = 0.0f) const {
        auto it = floats.find(property);
        return it == floats.end() ? fallback : it->second;
    }

    bool operator==(const Material&) const = default;
};

}  // namespace Tessaly::Platform
