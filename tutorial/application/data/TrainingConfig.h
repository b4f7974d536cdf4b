#pragma once

#include <string>

namespace Tessaly::Swishvale::Data {

// Training's fixed mode and court.
struct TrainingConfig {
    static inline const std::string TRAINING_GAME_MODE = "Training";
    static inline const std::string TRAINING_COURT_ID = "1";
};

}  // namespace Tessaly::Swishvale::Data
