#pragma once

#include <map>
#include <string>
#include <variant>

namespace Tessaly::Platform {

// The key-value settings store: small player-facing switches and ids (audio switches,
// the backend player id, one-time flags) kept as int, float or string under a text key.
//
// Kept as one JSON object in "settings.json" of the data folder, each value in its own
// JSON type (an int stays an int, a float stays a float). Loaded on first use; the store
// that follows the data folder reloads by itself when the folder changes. Every change is
// written at once (atomically) unless auto-save is turned off, so a killed app never
// loses a setting; an empty store is kept as no file at all. A corrupt file is logged,
// copied aside as "settings.json.corrupt" and the store starts empty, so nothing that cannot
// be made again belongs here (the login id keeps a file of its own). The file is its owner's
// alone (mode 0600, as every atomic write). Main thread only.
class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    // A store over "settings.json" of the data folder, following it when it changes.
    SettingsStore();
    // A store over one fixed file.
    explicit SettingsStore(std::string filePath);

    // The store the game shares.
    static SettingsStore& Shared();
    // Forgets the shared store's memory; its next use reads the file again. For tests.
    static void ResetShared();

    // A read of an absent key, or of a key holding another type, gives the default.
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue = 0);
    // Non-finite values cannot be kept in the file and are refused with a warning.
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    // Removes every key (and the file).
    void DeleteAll();

    // Writes the changes not yet written; true when the file matches memory afterwards.
    bool Save();
    // Drops what is in memory (unsaved changes included) and reads the file again.
    void Reload();
    // Off: changes wait for Save.
    void SetAutoSave(bool autoSave) { _autoSave = autoSave; }

    // The file this store reads and writes now.
    std::string FilePath() const;

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();
    void Changed();
    template <typename T>
    T Get(const std::string& key, const T& defaultValue);

    std::string _fixedPath;  // empty: follows the data folder
    std::map<std::string, Value> _values;
    bool _loaded = false;
    unsigned _loadedGeneration = 0;
    bool _dirty = false;
    bool _autoSave = true;
    // The file on disk is corrupt and could not be copied aside: never overwrite it.
    bool _protectFile = false;
};

}  // namespace Tessaly::Platform
