/*
 * Measures the clip afresh from the rect's screen corners on every call.
 */
#include "platform/widgets/RectMask.h"

#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {

DrawRect RectMask::ScreenClip() const {
    return RectTransform::Of(Object()).ScreenBounds();
}

}  // namespace Tessaly::Platform
