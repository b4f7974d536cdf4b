#include "ui/views/GemBarView.h"

namespace Tessaly::UI::Views {

GemBarView::GemBarView() : CurrencyBarView({AnimationCurrencyType::Gem, "GemBarView", "Gem_Bar"}) {}

}  // namespace Tessaly::UI::Views
