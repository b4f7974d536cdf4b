#include "characters/application/data/CharacterDataRepository.h"

// The migrations of the player file "Character".
namespace Tessaly::Swishvale::Data {

std::shared_ptr<CharacterDataRepositoryCollection> CharacterDataRepository::OnUpdateDataCollection(
    std::shared_ptr<CharacterDataRepositoryCollection> /*local*/,
    std::shared_ptr<CharacterDataRepositoryCollection> saved) {
    return saved;
}

}  // namespace Tessaly::Swishvale::Data
