#pragma once

#include "common/CardConfigData.h"
#include "game/application/cards/CardProcessor.h"

// The twelve card effects. Each writes only the per-user effect tables of GameConfig (or, for
// ClutchPlus10, the match clock); the flags are plain booleans per card and user, so when one
// copy of a card ends, its flag is cleared even while a second copy of it still runs.
namespace Tessaly::Swishvale::Game {

// Raises the user's clean-shot bonus for the rest of the match.
class CleanShotCardProcessor : public CardProcessor<Data::CleanShotCardConfigData> {
public:
    static constexpr const char* NAME = "CleanShotCardProcessor";
    CleanShotCardProcessor(const Data::CleanShotCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
};

// Slows the opponent's ball preparation; clears the opponent's Pistons flag, so only the later
// of the two restores the shared entry.
class SlowMoCardProcessor : public CardProcessor<Data::SlowMoCardConfigData> {
public:
    static constexpr const char* NAME = "SlowMoCardProcessor";
    SlowMoCardProcessor(const Data::SlowMoCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Raises the user's score multiplier while it runs.
class Multiplier2xCardProcessor : public CardProcessor<Data::Multiplier2xCardConfigData> {
public:
    static constexpr const char* NAME = "Multiplier2xCardProcessor";
    Multiplier2xCardProcessor(const Data::Multiplier2xCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Changes the user's own ball preparation; clears the opponent's SlowMo flag, so only the
// later of the two restores the shared entry.
class PistonsCardProcessor : public CardProcessor<Data::PistonsCardConfigData> {
public:
    static constexpr const char* NAME = "PistonsCardProcessor";
    PistonsCardProcessor(const Data::PistonsCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Makes the opponent's balls heavier while it runs.
class GravityCardProcessor : public CardProcessor<Data::GravityCardConfigData> {
public:
    static constexpr const char* NAME = "GravityCardProcessor";
    GravityCardProcessor(const Data::GravityCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// The opponent's balls spawn on the locked spot while it runs.
class Locked3PtsCardProcessor : public CardProcessor<Data::Locked3PtsCardConfigData> {
public:
    static constexpr const char* NAME = "Locked3PtsCardProcessor";
    Locked3PtsCardProcessor(const Data::Locked3PtsCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Adds its seconds to the one match clock, whoever plays it.
class ClutchPlus10CardProcessor : public CardProcessor<Data::ClutchPlus10CardConfigData> {
public:
    static constexpr const char* NAME = "ClutchPlus10CardProcessor";
    ClutchPlus10CardProcessor(const Data::ClutchPlus10CardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
};

// Every basket of the user counts the card's value while it runs.
class FreeZoneCardProcessor : public CardProcessor<Data::FreeZoneCardConfigData> {
public:
    static constexpr const char* NAME = "FreeZoneCardProcessor";
    FreeZoneCardProcessor(const Data::FreeZoneCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Shrinks the opponent's hoop; clears the opponent's XLarge flag.
class DrDietCardProcessor : public CardProcessor<Data::DrDietCardConfigData> {
public:
    static constexpr const char* NAME = "DrDietCardProcessor";
    DrDietCardProcessor(const Data::DrDietCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Grows the user's own hoop; clears the opponent's DrDiet flag.
class XLargeCardProcessor : public CardProcessor<Data::XLargeCardConfigData> {
public:
    static constexpr const char* NAME = "XLargeCardProcessor";
    XLargeCardProcessor(const Data::XLargeCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// Blinds the opponent's hoop while it runs.
class BlindTestCardProcessor : public CardProcessor<Data::BlindTestCardConfigData> {
public:
    static constexpr const char* NAME = "BlindTestCardProcessor";
    BlindTestCardProcessor(const Data::BlindTestCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

// The user's hoop pulls the user's balls in while it runs.
class MagnetCardProcessor : public CardProcessor<Data::MagnetCardConfigData> {
public:
    static constexpr const char* NAME = "MagnetCardProcessor";
    MagnetCardProcessor(const Data::MagnetCardConfigData* configData, Common::UserType userType)
        : CardProcessor(configData, userType, NAME) {}

protected:
    void OnUse() override;
    void OnComplete() override;
};

}  // namespace Tessaly::Swishvale::Game
