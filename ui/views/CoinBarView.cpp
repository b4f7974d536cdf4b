#include "ui/views/CoinBarView.h"

namespace Tessaly::UI::Views {

CoinBarView::CoinBarView() : CurrencyBarView({AnimationCurrencyType::Coin, "CoinBarView", "Gold_Bar"}) {}

}  // namespace Tessaly::UI::Views
