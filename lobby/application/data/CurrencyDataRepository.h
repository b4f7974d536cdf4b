#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "common/CurrencyData.h"
#include "lobby/application/data/JsonMemberPresence.h"

namespace Tessaly::Swishvale::Data {

// The coin and gem balances (player file "Currency").
struct CurrencyDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    CurrencyCoinData CoinData;
    CurrencyGemData GemData;
    // Whether the file read held each record; read, never written.
    JsonMemberPresence HasCoinData;
    JsonMemberPresence HasGemData;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::KRepositoryDataCollection::JsonFields(self, visit);
        VisitNotingPresence(self, visit, "CoinData", self.CoinData, self.HasCoinData);
        VisitNotingPresence(self, visit, "GemData", self.GemData, self.HasGemData);
    }
};

class CurrencyDataRepository : public Tessaly::Data::KRepositorySingle<CurrencyDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The backend's balances by currency code: "GO" sets the coins, "GM" the gems, other
    // codes are ignored. Neither saves nor raises: the launch chain runs it before any
    // currency view exists and saves the repositories itself. Nothing while not loaded.
    void UpdateVirtualCurrencies(const std::map<std::string, int>& virtualCurrencies);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Another version: the player's balances where the file had them, else the shipped
    // default's; the shipped default's version.
    std::shared_ptr<CurrencyDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<CurrencyDataRepositoryCollection> local,
        std::shared_ptr<CurrencyDataRepositoryCollection> persistent) override;
    // The balances take nothing from title data; a balance outside 0..int max is clamped with
    // a warning (the launch takes the backend's balances over them anyway).
    void OnInjectDataCollection(CurrencyDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
