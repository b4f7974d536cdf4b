#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/KRepository.h"

namespace Tessaly::Data {

// A repository of one file per folder. Its collections stay in the loaded list; a derived
// repository takes them from there in its own OnLoadDataCollection. No repository of the
// game is one.
template <typename TDataCollection>
class KRepositoryMulti : public KRepository<TDataCollection> {
public:
    using KRepository<TDataCollection>::KRepository;

    std::vector<std::string> GetPathList() const { return OnGetPathList(); }

protected:
    virtual std::vector<std::string> OnGetPathList() const = 0;

    // Stops at the first folder that fails; true for an empty list.
    bool OnLoad() override {
        for (const std::string& path : GetPathList()) {
            if (!this->LoadDataCollection(path)) return false;
        }
        return true;
    }
    void OnSave() override {
        for (const std::shared_ptr<TDataCollection>& collection : this->LoadedDataCollections()) {
            this->SaveDataCollection(*collection);
        }
    }
    bool HasCollectionToSave() const override { return !this->LoadedDataCollections().empty(); }
};

}  // namespace Tessaly::Data
