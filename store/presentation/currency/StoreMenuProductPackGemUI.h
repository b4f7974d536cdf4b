#pragma once

#include "framework/core/KViewTemplate.h"
#include "store/presentation/currency/StoreMenuProductPackCurrencyUI.h"

namespace Tessaly::Swishvale::Store {

// The store's gem pack card (see StoreMenuProductPackCurrencyUI).
class StoreMenuProductPackGemUI final : public StoreMenuProductPackCurrencyUI<GemPackKind> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackGemUI"
};

}  // namespace Tessaly::Swishvale::Store
