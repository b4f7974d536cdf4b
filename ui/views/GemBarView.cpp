/*
 * Sets up the shared bar for gems: the balance it follows, its log name and its analytics button.
 */
#include "ui/views/GemBarView.h"

#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::UI::Views {

GemBarView::GemBarView()
    : CurrencyBarView(
          {AnimationCurrencyType::Gem, "GemBarView",
           Swishvale::Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonGemBar}) {}

}  // namespace Tessaly::UI::Views
