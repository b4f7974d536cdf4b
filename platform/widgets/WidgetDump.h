#pragma once

namespace Tessaly::Platform {

// Adds what widgets show to the scene dump of headless runs: the plain text of labels and
// whether buttons and other controls can be pressed, where labels and controls stand on the
// screen, and where the camera shows a world sprite or text.
class WidgetDump {
public:
    static void Install();
};

}  // namespace Tessaly::Platform
