#pragma once

#include <string>

namespace Tessaly::Util {

// Copies texts to the system clipboard (the lobby's settings copy the player's backend id).
class KClipBoard {
public:
    KClipBoard() = delete;

    static void CopyText(const std::string& text);
    // The same, for editor tools; nothing in the game calls it.
    static void EditorCopyText(const std::string& text);
};

}  // namespace Tessaly::Util
