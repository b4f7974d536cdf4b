#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/CurrencyData.h"

namespace Tessaly::Swishvale::Data {

// The coin and gem balances (player file "Currency").
struct CurrencyDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    CurrencyCoinData CoinData;
    CurrencyGemData GemData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CoinData, GemData)
};

class CurrencyDataRepository : public Tessaly::Data::KRepositorySingle<CurrencyDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
