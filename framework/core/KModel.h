#pragma once

namespace Tessaly::Mvc {

// The base of the models of model-view-controller triplets: a plain record of what the
// view presents. The controller holds it; the view reads it while it is shown.
class KModel {
public:
    virtual ~KModel() = default;
};

}  // namespace Tessaly::Mvc
