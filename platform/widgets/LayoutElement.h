#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// Overrides the sizes an object reports to its layout group. A negative value leaves that
// size to the object's own content (a text, a sprite, a nested group).
class LayoutElement : public Behaviour {
public:
    Vec2 MinSize() const { return _min; }
    void SetMinSize(Vec2 size) { _min = size; }
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size) { _preferred = size; }
    Vec2 FlexibleSize() const { return _flexible; }
    void SetFlexibleSize(Vec2 weight) { _flexible = weight; }
    // The group leaves an ignored object where it is and does not count it.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

private:
    Vec2 _min{-1.0f, -1.0f};
    Vec2 _preferred{-1.0f, -1.0f};
    Vec2 _flexible{-1.0f, -1.0f};
    bool _ignoreLayout = false;
};

}  // namespace Tessaly::Platform
