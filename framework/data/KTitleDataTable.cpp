/*
 * Answers lookups from an ordered map, searching by string_view without building a std::string.
 */
#include "framework/data/KTitleDataTable.h"

namespace Tessaly::Data {

const Platform::Json* KTitleDataTable::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

}  // namespace Tessaly::Data
