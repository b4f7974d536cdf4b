/*
 * Keeps settings in a typed map that is filled from one JSON file and written back whole. Reads
 * and edits first pass through EnsureLoaded, which calls Load when nothing has been read yet or
 * the data folder has changed. An edit then goes through Changed, which marks the map dirty and,
 * with auto-save on, calls Save at once. Load and Save share two flags: one says the map differs
 * from the file, the other forbids touching a corrupt file that has no copy.
 */
#include "platform/storage/SettingsStore.h"

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::Platform {
namespace {

// The slot lives inside a function so that it is built on first call, whatever order static
// objects in other files start in.
std::unique_ptr<SettingsStore>& SharedSlot() {
    static std::unique_ptr<SettingsStore> shared;
    return shared;
}

// Unsaved values go with it, as they do when a process ends.
const ProcessReset::Registrar resetSettingsStore{"SettingsStore", [] { SettingsStore::ResetShared(); }};

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::string filePath) : _fixedPath(std::move(filePath)) {}

SettingsStore& SettingsStore::Shared() {
    std::unique_ptr<SettingsStore>& shared = SharedSlot();
    if (!shared) shared = std::make_unique<SettingsStore>();
    return *shared;
}

// Destroys the store object itself, so a reference kept from an earlier Shared call dangles
// afterwards; callers must ask Shared again.
void SettingsStore::ResetShared() {
    SharedSlot().reset();
}

std::string SettingsStore::FilePath() const {
    return _fixedPath.empty() ? DataFolder::Join(FILE_NAME) : _fixedPath;
}

// A store with a fixed path loads once and ignores folder changes. A store that follows the folder
// loads again when the generation differs, and unsaved values are dropped with the old map.
void SettingsStore::EnsureLoaded() {
    if (!_loaded || (_fixedPath.empty() && _loadedGeneration != DataFolder::Generation())) Load();
}

void SettingsStore::Reload() {
    Load();
}

void SettingsStore::Load() {
    // The state is reset before the file is read, so a missing or corrupt file also counts as
    // loaded and later reads do not go back to the disk each time.
    _values.clear();
    _loaded = true;
    _dirty = false;
    _protectFile = false;
    _loadedGeneration = DataFolder::Generation();
    const std::string path = FilePath();
    const std::optional<std::string> text = AtomicFile::ReadText(path);
    if (!text) return;

    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // next.
    Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("[SettingsStore] - Load: corrupt settings file, starting empty (Path: {0})", path);
        // The copy must succeed before the original may be overwritten. If it fails, Save refuses
        // to write until a later Load starts afresh.
        if (!AtomicFile::WriteText(path + ".corrupt", *text)) {
            Log::Error("[SettingsStore] - Load: cannot keep the corrupt file aside; it stays untouched");
            _protectFile = true;
        }
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_number_integer()) {
            // The parser stores integers without a minus sign as unsigned, so each signedness is
            // compared in its own 64-bit type before narrowing. For example, 3000000000 is
            // skipped, while -5 takes the signed branch and is kept.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                  : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (fits) {
                _values[key] = value.get<int>();
            } else {
                Log::Warning("[SettingsStore] - Load: skipped an integer outside the int range (Key: {0})",
                             key);
            }
        } else if (value.is_number_float()) {
            _values[key] = static_cast<float>(value.get<double>());
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            Log::Warning("[SettingsStore] - Load: skipped a value that is no int, float or string (Key: {0})",
                         key);
        }
    }
}

bool SettingsStore::Save() {
    // Runs before the dirty test: after a change of folder it drops the pending values, so
    // settings of the old folder are not written into the new one.
    EnsureLoaded();
    if (!_dirty) return true;
    const std::string path = FilePath();
    if (_protectFile) {
        Log::Error("[SettingsStore] - Save: refused, the corrupt settings file could not be kept (Path: {0})",
                   path);
        return false;
    }
    if (_values.empty()) {
        // When the removal fails the store stays dirty, so the next Save tries again; a failed
        // write below does the same.
        if (!AtomicFile::Remove(path)) return false;
        _dirty = false;
        return true;
    }
    Json root = Json::object();
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root[key] = JsonCodec::Write(*f);  // shortest text: 0.1f is written 0.1
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    if (!AtomicFile::WriteText(path, DumpJson(root))) {
        return false;
    }
    _dirty = false;
    return true;
}

// Every edit ends here. A failed automatic save is not reported to the setter's caller, but the
// dirty flag stays set for the next attempt.
void SettingsStore::Changed() {
    _dirty = true;
    if (_autoSave) Save();
}

// The held type must match exactly, without conversion: a key set with SetInt to 3 and read with
// GetFloat gives the default, not 3.0.
template <typename T>
T SettingsStore::Get(const std::string& key, const T& defaultValue) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    _values[key] = value;
    Changed();
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    // Tested before anything is touched, so the key keeps its former value.
    if (!std::isfinite(value)) {
        Log::Warning("[SettingsStore] - SetFloat: refused a non-finite value (Key: {0})", key);
        return;
    }
    EnsureLoaded();
    _values[key] = value;
    Changed();
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    _values[key] = value;
    Changed();
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool SettingsStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return _values.count(key) > 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // Deleting an absent key changes nothing and so causes no write.
    if (_values.erase(key) > 0) Changed();
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    _values.clear();
    // Called even when the map was already empty, so that Save still removes a file left on disk.
    Changed();
}

}  // namespace Tessaly::Platform
