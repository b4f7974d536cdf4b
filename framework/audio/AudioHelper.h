#pragma once

#include <string>
#include <string_view>

namespace Tessaly::Services::Audio {

class AudioHelper {
public:
    AudioHelper() = delete;

    // The clip key of a court's ambience music. Courts 2 and 4, and any id outside the
    // table (the empty id, "-1"), share court 1's music.
    static std::string GetCourtMusic(std::string_view courtId);
};

}  // namespace Tessaly::Services::Audio
