#pragma once

#include <string>
#include <utility>

namespace Tessaly::Data {

// The settings of one repository, fixed at construction.
class KRepositoryConfig {
public:
    KRepositoryConfig(std::string key, bool savable) : _key(std::move(key)), _savable(savable) {}

    // The repository's name ("Currency", "ConfigCourt"); it names the file and the shipped default.
    const std::string& Key() const { return _key; }
    // Whether Save writes anything: player repositories are savable (but "FreeTVReward"),
    // config repositories are not.
    bool Savable() const { return _savable; }

private:
    std::string _key;
    bool _savable;
};

}  // namespace Tessaly::Data
