#pragma once

#include <memory>
#include <vector>

#include "app/configurator/CardConfigConfiguratorObject.h"
#include "app/configurator/EventConfigConfiguratorObject.h"
#include "common/CardId.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Scene;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Data {
struct CardConfigDataCollection;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::App {

// Lets the designers' card tuning win over the title data: at launch, right after the
// config repositories loaded, Init copies every card asset's duration and value over the
// live card configuration of the card config repository. It also holds the two curve sets
// the King's Cup and GOAT events shape their simulated leaderboards with, and the apply and
// reset operations of the card-tuning menu.
//
// The live list (CardConfigDataList) is what the game reads; the title data's copies
// (OriginalCardConfigDataList) are what a reset goes back to. The assets are in-memory
// objects set on the configurator; none ship, so by default Init changes nothing.
//
// A card whose asset or configuration is not the class its Id names is a configuration
// error: it is logged and that card is left exactly as it was. A missing asset or card
// configuration is skipped silently.
//
// One instance, reached through Instance(); it survives scene loads, and a later copy
// destroys its own object and does nothing more. Main thread only.
class ConfigDataConfigurator : public Platform::Behaviour {
public:
    using CardAssetList = std::vector<std::unique_ptr<CardConfigConfiguratorObject>>;

    // The live configurator, or nullptr.
    static ConfigDataConfigurator* Instance() { return _instance.Get(); }

    // Makes the object "ConfigDataConfigurator" in `scene` (the init scene) with an empty
    // asset list and the shipped curve sets; answers its configurator (a copy made while another
    // lives is already on its way out).
    static ConfigDataConfigurator* Create(Platform::Scene& scene);

    // Once per launch, after the config repositories have loaded: applies the asset of every
    // card of the live list, in list order. Cards without an asset keep their title data;
    // assets of cards missing from the list are not used.
    void Init();
    // Copies the asset of `cardId` into its live configuration (the tuning menu's save).
    void SetCardConfigData(Common::CardId cardId);
    // Puts the title data's values of `cardId` back into its asset, then applies the asset,
    // so the live configuration is the title data's again (the tuning menu's reset).
    void ResetCardConfig(Common::CardId cardId);
    // ResetCardConfig for every card, CleanShot to Magnet.
    void ResetAllCardConfigs();

    // A developer build's starting point (the debug switch on): one asset per card of the title
    // data, holding its duration and value, in place of the assets held so far. Cards without
    // title data get none. Init then changes nothing (but a fraction of ClutchPlus10's value,
    // which its asset holds as a whole number), and the tuning menu edits these.
    void TakeCardAssetsFromTitleData();
    // The editor's stand-in: replaces the card assets (entries may be empty).
    void SetManipulatorObjectList(CardAssetList manipulatorObjectList);
    void SetKingsCupConfiguratorObject(EventConfigConfiguratorObject kingsCup);
    void SetGOATConfiguratorObject(EventConfigConfiguratorObject goat);

    // The tuning menu shows and edits the assets through these.
    const CardAssetList& ManipulatorObjectList() const { return _manipulatorObjectList; }
    const EventConfigConfiguratorObject& KingsCupConfiguratorObject() const {
        return _kingsCupConfiguratorObject;
    }
    const EventConfigConfiguratorObject& GOATConfiguratorObject() const { return _goatConfiguratorObject; }

protected:
    void OnCreate() override;

private:
    // The first asset of the card, or nullptr.
    CardConfigConfiguratorObject* FindAsset(Common::CardId cardId) const;
    // The card config repository's collection, or nullptr (with one log line naming the
    // operation) while none is loaded.
    static Data::CardConfigDataCollection* CardConfigCollection(const char* operation);

    static inline Platform::Weak<ConfigDataConfigurator> _instance;

    CardAssetList _manipulatorObjectList;
    EventConfigConfiguratorObject _kingsCupConfiguratorObject = EventConfigConfiguratorObject::Shipped();
    EventConfigConfiguratorObject _goatConfiguratorObject = EventConfigConfiguratorObject::Shipped();
};

}  // namespace Tessaly::Swishvale::App
