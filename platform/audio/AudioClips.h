#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Tessaly::Platform {

// The clip library: every clip the game's data ships, by key. The game's data registers
// them at start-up; sources copy what they are given, so clearing or re-registering never
// leaves a source pointing at a freed clip.
class AudioClips {
public:
    // Adds or replaces the clip under `key`. A negative length is logged and taken as 0; a
    // key registered again with another length is logged (two clips under one key is an
    // authoring fault) and the new length wins.
    static const AudioClip& Register(const std::string& key, float lengthSeconds);
    // The clip under `key`, or nullptr for an unknown key. The pointer stays valid until
    // the key is unregistered or the library cleared.
    static const AudioClip* Find(std::string_view key);
    static bool Has(std::string_view key) { return Find(key) != nullptr; }
    static void Unregister(std::string_view key);
    static void Clear();
    // Every registered key, sorted.
    static std::vector<std::string> Keys();
};

}  // namespace Tessaly::Platform
