#pragma once

#include <string>

namespace Tessaly::Platform {

// An object template as an asset: only the name of the builder that the game registers with
// ObjectTemplates (platform/scene/ObjectTemplates.h), which makes the subtree when the
// template is instantiated. Loading one does not need the builder to exist yet.
struct ObjectTemplateAsset {
    std::string name;

    bool operator==(const ObjectTemplateAsset&) const = default;
};

}  // namespace Tessaly::Platform
