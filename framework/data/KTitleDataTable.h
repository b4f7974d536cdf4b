#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/data/KTitleData.h"

namespace Tessaly::Data {

// A source held in memory: test fixtures, tools, and the shape the backend's store fills.
class KTitleDataTable : public IKTitleDataSource {
public:
    void Set(const std::string& key, Platform::Json value) { _values[key] = std::move(value); }
    void Remove(const std::string& key) { _values.erase(key); }
    void Clear() { _values.clear(); }
    const Platform::Json* Find(std::string_view key) const override;

private:
    std::map<std::string, Platform::Json, std::less<>> _values;
};

}  // namespace Tessaly::Data
