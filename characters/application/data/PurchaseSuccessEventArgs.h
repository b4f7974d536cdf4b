#pragma once

#include <string>
#include <utility>

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// Raised by the purchase manager at the end of every fulfilled purchase.
struct PurchaseSuccessEventArgs : Core::KEventArgs {
    explicit PurchaseSuccessEventArgs(std::string productId) : ProductId(std::move(productId)) {}
    std::string ProductId;
};

}  // namespace Tessaly::Swishvale::Application::Managers
