/*
 * Sets up the shared currency bar for coins: the currency type, the view's name and the button's
 * analytics constant.
 */
#include "ui/views/CoinBarView.h"

#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::UI::Views {

CoinBarView::CoinBarView()
    : CurrencyBarView(
          {AnimationCurrencyType::Coin, "CoinBarView",
           Swishvale::Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonGoldBar}) {}

}  // namespace Tessaly::UI::Views
