/*
 * Hands the given text to the platform's clipboard; both entry points make the same device call.
 */
#include "framework/utilities/util/KClipBoard.h"

#include "platform/device/Device.h"

namespace Tessaly::Util {

void KClipBoard::CopyText(const std::string& text) {
    Platform::Device::SetClipboardText(text);
}

void KClipBoard::EditorCopyText(const std::string& text) {
    Platform::Device::SetClipboardText(text);
}

}  // namespace Tessaly::Util
