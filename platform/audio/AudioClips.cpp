/*
 * Holds one map from key to clip, shared by all callers, which the static methods reach through
 * Library(). Register adds an entry or changes its length in place, so a pointer from an earlier
 * Find sees the new length; Unregister and Clear end such pointers.
 */
#include "platform/audio/AudioClips.h"

#include <map>

#include "platform/core/Log.h"

namespace Tessaly::Platform {
namespace {

// std::map keeps its values in place, so Find's pointers survive other registrations.
std::map<std::string, AudioClip, std::less<>>& Library() {
    // Built on the first call, so it is ready even when another file registers clips during static
    // initialisation.
    static std::map<std::string, AudioClip, std::less<>> library;
    return library;
}

}  // namespace

const AudioClip& AudioClips::Register(const std::string& key, float lengthSeconds) {
    if (lengthSeconds < 0.0f) {
        Log::Warning("[AudioClips] - Register: negative length taken as 0 (Key: {0}, Length: {1})", key,
                     lengthSeconds);
        lengthSeconds = 0.0f;
    }
    // try_emplace leaves an existing entry alone, so repeating the same key and length changes
    // nothing and is not logged.
    auto [it, added] = Library().try_emplace(key, AudioClip{key, lengthSeconds});
    if (!added && it->second.length != lengthSeconds) {
        Log::Warning(
            "[AudioClips] - Register: key registered again with another length (Key: {0}, Was: {1}, Now: "
            "{2})",
            key, it->second.length, lengthSeconds);
        it->second.length = lengthSeconds;
    }
    return it->second;
}

const AudioClip* AudioClips::Find(std::string_view key) {
    auto it = Library().find(key);
    return it == Library().end() ? nullptr : &it->second;
}

void AudioClips::Unregister(std::string_view key) {
    auto it = Library().find(key);
    if (it != Library().end()) Library().erase(it);
}

void AudioClips::Clear() {
    Library().clear();
}

std::vector<std::string> AudioClips::Keys() {
    std::vector<std::string> keys;
    for (auto& [key, clip] : Library()) keys.push_back(key);
    return keys;
}

}  // namespace Tessaly::Platform
