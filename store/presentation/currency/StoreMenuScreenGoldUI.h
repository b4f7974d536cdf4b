#pragma once

#include "framework/core/KViewTemplate.h"
#include "store/presentation/currency/StoreMenuScreenCurrencyUI.h"

namespace Tessaly::Swishvale::Store {

// The store's gold screen: the gold packs' cards and their light sweeps, nothing more.
class StoreMenuScreenGoldUI final : public StoreMenuScreenCurrencyUI<GoldScreenKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuScreenGoldUI"
};

}  // namespace Tessaly::Swishvale::Store
