#pragma once

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data {

// The coin balance.
struct CurrencyCoinData {
    int Value = 0;
    TESSALY_JSON_FIELDS(Value)
};

// The gem balance.
struct CurrencyGemData {
    int Value = 0;
    TESSALY_JSON_FIELDS(Value)
};

}  // namespace Tessaly::Swishvale::Data
