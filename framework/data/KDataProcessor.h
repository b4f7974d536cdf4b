#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/data/IKDataConverter.h"
#include "framework/data/IKDataProvider.h"

namespace Tessaly::Data {

// What a processor found under a key.
template <typename T>
struct KDataProcessorLoadResult {
    // The record; null when nothing was stored under the key or the text was unreadable.
    std::unique_ptr<T> Object;
    // Set when text was found but could not be read as T.
    std::optional<DataConvertDeSerializeFailException> Failure;
    // The key as the provider resolved it (the full file path for files).
    std::string ResolvedKey;
};

// Pairs one provider with one converter, both fixed at construction. The provider is shared
// by every repository of a container and must outlive the processor; the converter is shared
// by the two processors of one repository.
class KDataProcessor {
public:
    KDataProcessor(IKDataProvider& dataProvider, std::shared_ptr<const IKDataConverter> dataConverter)
        : _dataProvider(dataProvider), _dataConverter(std::move(dataConverter)) {}

    // A missing entry is no error: the provider logs a warning and nothing is returned,
    // without asking the converter.
    template <typename TObject>
    KDataProcessorLoadResult<TObject> Load(const std::string& key) const {
        KDataProcessorLoadResult<TObject> result;
        KDataProviderReadResult read = _dataProvider.Read(key, _dataConverter->GetExtension());
        result.ResolvedKey = read.Key;
        if (read.State != KDataProviderReadState::Success) return result;
        KDataConvertResult<TObject> converted = _dataConverter->template Deserialize<TObject>(read.Data);
        result.Object = std::move(converted.Value);
        result.Failure = std::move(converted.Failure);
        return result;
    }

    template <typename TObject>
    KDataProviderWriteResult Save(const std::string& key, const TObject& object) const {
        return _dataProvider.Write(key, _dataConverter->Serialize(object), _dataConverter->GetExtension());
    }

    // Keeps what is stored under the key beside it ("<file>.corrupt"), before anything can
    // overwrite it.
    bool SetAside(const std::string& key, const std::string& suffix) const {
        return _dataProvider.SetAside(key, _dataConverter->GetExtension(), suffix);
    }

private:
    IKDataProvider& _dataProvider;
    std::shared_ptr<const IKDataConverter> _dataConverter;
};

}  // namespace Tessaly::Data
