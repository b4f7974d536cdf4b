#pragma once

#include "framework/core/KViewTemplate.h"
#include "store/presentation/currency/StoreMenuProductPackCurrencyUI.h"

namespace Tessaly::Swishvale::Store {

// The store's gold pack card (see StoreMenuProductPackCurrencyUI).
class StoreMenuProductPackGoldUI final : public StoreMenuProductPackCurrencyUI<GoldPackKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackGoldUI"
};

}  // namespace Tessaly::Swishvale::Store
