#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/DataTestFolders.h"
#include "framework/data/KTitleData.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Testing {

// A fresh data folder, the real shipped defaults, no title data; everything goes back after.
class ContainerTestFolders : public DataTestFolders {
public:
    ContainerTestFolders() : DataTestFolders(false) { Data::KTitleData::SetSource(nullptr); }
    ~ContainerTestFolders() { Data::KTitleData::SetSource(nullptr); }

    // Ships a copy of the real defaults without the one asset given ("Data/Common/Box").
    void ShipAllBut(const std::string& missing) const {
        namespace fs = std::filesystem;
        fs::copy(Platform::TextAssets::Root(), Shipped().Path(), fs::copy_options::recursive);
        fs::remove(Shipped().File(missing + ".json"));
        Platform::TextAssets::SetRoot(Shipped().Path());
    }

    // Every file below the data folder, relative to it.
    std::vector<std::string> PlayerFiles() const {
        namespace fs = std::filesystem;
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Player().Path())) {
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), Player().Path()).string());
        }
        return files;
    }
};

// The keys the log names in "LoadDataCollection: (Key: <folder><key>)" lines, in order.
inline std::vector<std::string> LoadedKeys(const Platform::LogCapture& log, const std::string& folder) {
    const std::string marker = "LoadDataCollection: (Key: " + folder;
    std::vector<std::string> keys;
    for (const Platform::LogLine& line : log.Lines()) {
        std::size_t at = line.text.find(marker);
        if (at == std::string::npos) continue;
        std::size_t start = at + marker.size();
        keys.push_back(line.text.substr(start, line.text.find(')', start) - start));
    }
    return keys;
}

}  // namespace Tessaly::Testing
