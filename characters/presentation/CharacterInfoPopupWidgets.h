#pragma once

#include "characters/presentation/CharacterInfoView.h"
#include "platform/scene/Math.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Views {
class CoinBarView;
class GemBarView;
}  // namespace Tessaly::UI::Views

// The parts both character info popup templates are made of.
namespace Tessaly::Swishvale::Characters::CharacterInfoPopupWidgets {

// The coin or gem balance in a dark pill with the store's "+" button at its right end.
UI::Views::CoinBarView* CoinBar(Platform::SceneObject& parent, Platform::Vec2 position);
UI::Views::GemBarView* GemBar(Platform::SceneObject& parent, Platform::Vec2 position);

// A button that shows and hides without its shadow (a hidden button's shadow would dim the
// one shown in its place).
UI::Controls::KButton* ToggledButton(Platform::SceneObject& parent,
                                     const UI::Controls::ScreenBuilder::ButtonDef& def);

// A dim cover with "PLEASE WAIT..." over `parent`, hidden.
Platform::SceneObject& Waiting(Platform::SceneObject& parent, const char* name);

// The head's parts in a column under `root` (the info view's own object, 440 wide): the rarity
// plate with the name, the picture, the level, the Use button with its waiting cover; with
// `premium` also the period, four stars and the start-using hint; the picture is the child
// "CharacterView".
CharacterInfoViewBase::SceneReferences InfoHead(Platform::SceneObject& root, bool premium);

}  // namespace Tessaly::Swishvale::Characters::CharacterInfoPopupWidgets
