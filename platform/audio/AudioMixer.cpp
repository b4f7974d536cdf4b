/*
 * Builds the group tree and keeps the exposed parameters. Groups sit in one flat list, linked by
 * parent pointers. ExposeVolume ties a parameter to a group that already exists by storing the
 * parameter's name in it; after that SetParameter changes the group's loudness, because the group
 * looks the value up when asked.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/core/Log.h"

namespace Tessaly::Platform {

AudioMixerGroup* AudioMixer::AddGroup(std::string_view path) {
    if (path.empty()) {
        Log::Error("[AudioMixer] - AddGroup: empty path (Mixer: {0})", _name);
        return nullptr;
    }
    // Validate every segment before creating any, so a bad path leaves no half-made branch.
    for (std::size_t start = 0;;) {
        std::size_t slash = path.find('/', start);
        // A leading, doubled or trailing slash gives an empty segment: for "Master/" start becomes
        // 7, the path's length, and substr answers an empty view.
        std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty()) {
            Log::Error("[AudioMixer] - AddGroup: empty segment in path (Mixer: {0}, Path: {1})", _name, path);
            return nullptr;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Walk the path again by growing prefixes: "Master/Sfx" looks up "Master", then "Master/Sfx",
    // and each group found or made becomes the parent of the next.
    AudioMixerGroup* parent = nullptr;
    for (std::size_t start = 0;;) {
        std::size_t slash = path.find('/', start);
        std::string_view prefix = path.substr(0, slash);
        AudioMixerGroup* group = FindExact(prefix);
        if (!group) {
            std::string name(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
            // The constructor is private to the class and its friend, so std::make_unique could
            // not call it. Holding pointers keeps each group's address fixed as the vector grows.
            _groups.push_back(std::unique_ptr<AudioMixerGroup>(
                new AudioMixerGroup(*this, parent, std::move(name), std::string(prefix))));
            group = _groups.back().get();
        }
        parent = group;
        if (slash == std::string_view::npos) return group;
        start = slash + 1;
    }
}

std::vector<AudioMixerGroup*> AudioMixer::FindGroups(std::string_view path) const {
    std::vector<AudioMixerGroup*> found;
    if (path.empty()) return found;
    for (auto& group : _groups) {
        std::string_view full = group->Path();
        bool whole = full == path;
        // "Music" against "Master/Music" checks the character at 12 - 5 - 1 = 6, which is the
        // slash; "sic" lands on a letter and is refused.
        bool tail =
            full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/';
        if (whole || tail) found.push_back(group.get());
    }
    return found;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    auto found = FindGroups(path);
    return found.empty() ? nullptr : found.front();
}

AudioMixerGroup* AudioMixer::FindExact(std::string_view path) const {
    for (auto& group : _groups)
        if (group->Path() == path) return group.get();
    return nullptr;
}

bool AudioMixer::ExposeParameter(const std::string& name, float value) {
    if (!_parameters.try_emplace(name, value).second) {
        Log::Warning("[AudioMixer] - ExposeParameter: already exposed (Mixer: {0}, Name: {1})", _name, name);
        return false;
    }
    return true;
}

bool AudioMixer::ExposeVolume(const std::string& name, std::string_view groupPath, float decibels) {
    // An exact match, unlike FindGroup: "Sfx" does not reach "Master/Sfx".
    AudioMixerGroup* group = FindExact(groupPath);
    if (!group) {
        Log::Warning("[AudioMixer] - ExposeVolume: unknown group (Mixer: {0}, Group: {1})", _name, groupPath);
        return false;
    }
    if (!group->_volumeParameter.empty()) {
        Log::Warning(
            "[AudioMixer] - ExposeVolume: group already has a volume parameter (Mixer: {0}, Group: {1})",
            _name, groupPath);
        return false;
    }
    // The group is linked only after the parameter is added, so a name already taken leaves the
    // group without a volume parameter.
    if (!ExposeParameter(name, decibels)) return false;
    group->_volumeParameter = name;
    return true;
}

bool AudioMixer::SetParameter(std::string_view name, float value) {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetParameter(std::string_view name, float& value) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The cut-off gives an exact 0, where the formula would still give 0.0001 at -80. Above it,
    // -20 gives 0.1 and 20 gives 10.
    if (decibels <= SILENT_DECIBELS) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Tessaly::Platform
