#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {

// A fresh persistent data folder for one test, and (when asked) a fresh folder of shipped
// assets; the reset between tests puts both back to the defaults.
class DataTestFolders {
public:
    explicit DataTestFolders(bool ownShippedAssets = true) : _ownShippedAssets(ownShippedAssets) {
        Platform::DataFolder::Set(_player.Path());
        if (_ownShippedAssets) Platform::TextAssets::SetRoot(_shipped.Path());
    }
    DataTestFolders(const DataTestFolders&) = delete;
    DataTestFolders& operator=(const DataTestFolders&) = delete;

    // The player's data folder and the shipped asset folder.
    const Platform::Testing::TempFolder& Player() const { return _player; }
    const Platform::Testing::TempFolder& Shipped() const { return _shipped; }

    // A shipped default, by asset path without extension ("Data/Common/Currency").
    void Ship(const std::string& key, const std::string& json) const { _shipped.Write(key + ".json", json); }
    // A player file, by data key ("Data/Common/Currency").
    void Store(const std::string& key, const std::string& json) const { _player.Write(key + ".json", json); }
    bool Stored(const std::string& key) const { return _player.Exists(key + ".json"); }
    std::string ReadStored(const std::string& key) const { return _player.Read(key + ".json"); }

private:
    bool _ownShippedAssets;
    Platform::Testing::TempFolder _player;
    Platform::Testing::TempFolder _shipped;
};

}  // namespace Tessaly::Testing
