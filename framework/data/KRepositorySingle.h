#pragma once

#include <memory>
#include <string>

#include "framework/data/KRepository.h"

namespace Tessaly::Data {

// A repository of one file. Every repository of the game is one: its OnGetPath answers
// "Data/Common/" (player data) or "Data/Config/" (configuration).
template <typename TDataCollection>
class KRepositorySingle : public KRepository<TDataCollection> {
public:
    using KRepository<TDataCollection>::KRepository;

    std::string GetPath() const { return OnGetPath(); }

protected:
    virtual std::string OnGetPath() const = 0;

    bool OnLoad() override { return this->LoadDataCollection(GetPath()); }
    void OnSave() override { this->SaveDataCollection(*this->DataCollection()); }
    void OnLoadDataCollection(std::shared_ptr<TDataCollection> collection) override {
        this->SetDataCollection(std::move(collection));
    }
    bool HasCollectionToSave() const override {
        const TDataCollection* collection = this->DataCollection();
        return collection != nullptr && collection->Path.has_value() && !collection->Path->empty();
    }
};

}  // namespace Tessaly::Data
