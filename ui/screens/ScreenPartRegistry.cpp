/*
 * Keeps the list of declared screen parts and builds the ones that belong to a place. Declarations
 * arrive during static initialisation through Declared and Declare; later PlaceAll asks For for a
 * place's sorted entries and runs their builders.
 */
#include "ui/screens/ScreenPartRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tessaly::UI {

ScreenPartRegistry& ScreenPartRegistry::Declared() {
    // Created on the first call, so a registrar in another .cpp can use it whatever the
    // initialisation order.
    static ScreenPartRegistry registry;
    return registry;
}

void ScreenPartRegistry::Declare(const Declaration& declaration) {
    // The checks come before the push, so a throw leaves the list unchanged. Thrown from a static
    // registrar, it ends the program at load.
    if (declaration.PlaceIn == nullptr)
        throw std::invalid_argument("Screen part declared without a builder: " +
                                    std::string(declaration.Part));
    for (const Declaration& known : _declarations) {
        // Orders need to differ within one place only.
        if (known.Place != declaration.Place) continue;
        if (known.Order == declaration.Order || known.Part == declaration.Part)
            throw std::logic_error("Screen part declared twice: " + std::string(declaration.Part) + " (" +
                                   Name(declaration.Place) + " " + std::to_string(declaration.Order) + ")");
    }
    _declarations.push_back(declaration);
}

std::vector<const ScreenPartRegistry::Declaration*> ScreenPartRegistry::For(ScreenPlace place) const {
    std::vector<const Declaration*> declared;
    for (const Declaration& declaration : _declarations)
        if (declaration.Place == place) declared.push_back(&declaration);
    // Declare keeps orders unique per place, so the unstable sort still gives one fixed result.
    std::sort(declared.begin(), declared.end(),
              [](const Declaration* a, const Declaration* b) { return a->Order < b->Order; });
    return declared;
}

std::vector<ScreenPartRegistry::PlacedPart> ScreenPartRegistry::PlaceAll(const ScreenSite& site,
                                                                         ScreenPlace place) const {
    std::vector<PlacedPart> placed;
    for (const Declaration* declaration : For(place)) {
        PlacedPart part = declaration->PlaceIn(site);
        // Builders leave this null, so it is set here, even for a part that came back empty.
        part.Declared = declaration;
        placed.push_back(std::move(part));
    }
    return placed;
}

}  // namespace Tessaly::UI
