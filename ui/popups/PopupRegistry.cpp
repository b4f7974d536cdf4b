/*
 * Collects popup declarations while static objects are being initialised, and later filters them
 * by scene, sorts them and places them. Duplicates are caught in two stages: Declare compares only
 * types and template addresses, and For compares names once the templates can be read. For returns
 * pointers into the registry's own vector, so a later Declare can leave them dangling.
 */
#include "ui/popups/PopupRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tessaly::UI {

PopupRegistry& PopupRegistry::Declared() {
    static PopupRegistry registry;
    return registry;
}

// Every check comes before push_back, so a throw leaves the list unchanged.
void PopupRegistry::Declare(const Declaration& declaration) {
    if (declaration.Template == nullptr || declaration.Place == nullptr)
        throw std::invalid_argument("Popup declared without a template: " + std::string(declaration.Popup));
    for (const Declaration& known : _declarations)
        if (known.Type == declaration.Type || known.Template == declaration.Template)
            throw std::logic_error("Popup declared twice: " + std::string(declaration.Popup));
    _declarations.push_back(declaration);
}

std::vector<const PopupRegistry::Declaration*> PopupRegistry::For(PopupScene scene) const {
    std::vector<const Declaration*> declared;
    for (const Declaration& declaration : _declarations)
        if (Holds(declaration.Scenes, scene)) declared.push_back(&declaration);
    // Sorting puts equal names side by side, so one pass over neighbours finds any clash: B, A, B
    // becomes A, B, B and throws for B.
    std::sort(declared.begin(), declared.end(), [](const Declaration* a, const Declaration* b) {
        return a->Template->Name < b->Template->Name;
    });
    const auto twice = std::adjacent_find(
        declared.begin(), declared.end(),
        [](const Declaration* a, const Declaration* b) { return a->Template->Name == b->Template->Name; });
    if (twice != declared.end())
        throw std::logic_error("Popup name declared twice: " + (*twice)->Template->Name);
    return declared;
}

// For finishes before the first placement, so a name clash throws with the container untouched. A
// placer's null result is ignored and the remaining popups are still placed.
void PopupRegistry::PlaceAll(Platform::SceneObject& container, PopupScene scene) const {
    for (const Declaration* declaration : For(scene)) declaration->Place(container, *declaration->Template);
}

}  // namespace Tessaly::UI
