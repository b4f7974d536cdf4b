/*
 * Turns a list of base offer pointers into a vector of typed copies through one template, which
 * both public functions instantiate for their kind.
 */
#include "store/application/OfferHelper.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

template <typename TOffer>
std::vector<TOffer> Typed(const std::optional<Managers::OfferDataList>& offers) {
    std::vector<TOffer> typed;
    if (!offers) return typed;
    typed.reserve(offers->size());
    for (const auto& offer : *offers) {
        const auto* kind = dynamic_cast<const TOffer*>(offer.get());
        // The placeholder keeps positions aligned: three offers whose second is another kind give
        // three records, the second default-built. A null pointer ends up the same way, since
        // dynamic_cast passes null through.
        typed.push_back(kind != nullptr ? *kind : TOffer{});
    }
    return typed;
}

}  // namespace

std::vector<Data::OneTimeOfferData> OfferHelper::CreateOneTimeOfferDataListFromDynamic(
    const std::optional<Managers::OfferDataList>& offers) {
    return Typed<Data::OneTimeOfferData>(offers);
}

std::vector<Data::PermanentOfferData> OfferHelper::CreatePermanentOfferDataListFromDynamic(
    const std::optional<Managers::OfferDataList>& offers) {
    return Typed<Data::PermanentOfferData>(offers);
}

}  // namespace Tessaly::Swishvale::Application::Helpers
