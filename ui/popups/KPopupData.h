#pragma once

#include "framework/core/KBehaviourData.h"

namespace Tessaly::UI {

// The base of every popup's data record (ErrorPopupData, NotEnoughGemPopupData ...). It adds
// nothing to a view record; it says "this record is meant for a popup".
struct KPopupData : Core::Behaviours::KBehaviourData {};

}  // namespace Tessaly::UI
