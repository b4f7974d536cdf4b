#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OfferConfigData.h"
#include "framework/core/KManager.h"
#include "store/application/KOfferManagerModule.h"

namespace Tessaly::Swishvale::Application::Managers {

// The next offer to present and its kind; empty (no offer) when no module has one.
struct OfferUIData {
    Data::OfferType OfferType = Data::OfferType::OneTime;
    std::shared_ptr<const Data::OfferData> OfferData;
};

// The shape of an offer manager: one module per kind of offer, in a map by kind and in a
// priority list, and the offer operations, each forwarding to its hook. The framework
// decides nothing itself; the game's manager overrides every hook.
class KOfferManager : public Core::Managers::KManager {
public:
    ~KOfferManager() override;

    // The modules, null until created.
    KOfferManagerModuleOneTime* OneTimeOfferManagerModule() const { return _oneTimeModule.get(); }
    KOfferManagerModulePermanent* PermanentOfferManagerModule() const { return _permanentModule.get(); }
    // The module of that kind; nullptr when there is none.
    KOfferManagerModule* Module(Data::OfferType type) const;

    bool AllowShowOfferPopup() { return OnAllowShowOfferPopup(); }
    void ShowOfferPopup() { OnShowOfferPopup(); }
    void ShowOfferPopup(Data::OfferType type, bool autoShow) { OnShowOfferPopup(type, autoShow); }
    void ShowOfferPopup(Data::OfferType type, const std::string& id) { OnShowOfferPopup(type, id); }
    void ShowInitialOfferPopup() { OnShowInitialOfferPopup(); }
    void UpdateOfferPopupCounter() { OnUpdateOfferPopupCounter(); }
    void UpdateOfferPopupCounter(Data::OfferType type) { OnUpdateOfferPopupCounter(type); }
    // None when no module of that kind exists or its offers were never loaded.
    std::optional<OfferDataList> GetOfferDataList(Data::OfferType type) const {
        return OnGetOfferDataList(type);
    }
    OfferUIData GetNextOfferUIData() const { return OnGetNextOfferUIData(); }
    std::shared_ptr<const Data::OfferData> GetNextOfferData(Data::OfferType type) const {
        return OnGetNextOfferData(type);
    }
    void RequestGetUserOfferData() { OnRequestGetUserOfferData(); }
    void RequestUpdateOfferState(Data::OfferType type, Data::OfferState state, const std::string& offerId) {
        OnRequestUpdateOfferState(type, state, offerId);
    }
    void RequestUpdateOfferStateCallback() { OnRequestUpdateOfferStateCallback(); }

protected:
    KOfferManager();

    // Takes the module into its typed member and the map; a second module of one kind is a
    // programming error (stops the program).
    void CreateModule(std::unique_ptr<KOfferManagerModuleOneTime> module);
    void CreateModule(std::unique_ptr<KOfferManagerModulePermanent> module);
    // One-time module first, then the permanent one: Init (OnInit, OnAddEvents) ...
    void InitModules();
    // ... and DeInit (OnRemoveEvents, OnDeInit).
    void DeInitModules();

    virtual bool OnAllowShowOfferPopup() = 0;
    virtual void OnShowOfferPopup() = 0;
    virtual void OnShowOfferPopup(Data::OfferType type, bool autoShow) = 0;
    virtual void OnShowOfferPopup(Data::OfferType type, const std::string& id) = 0;
    virtual void OnShowInitialOfferPopup() = 0;
    virtual void OnUpdateOfferPopupCounter() = 0;
    virtual void OnUpdateOfferPopupCounter(Data::OfferType type) = 0;
    virtual std::optional<OfferDataList> OnGetOfferDataList(Data::OfferType type) const = 0;
    virtual OfferUIData OnGetNextOfferUIData() const = 0;
    virtual std::shared_ptr<const Data::OfferData> OnGetNextOfferData(Data::OfferType type) const = 0;
    virtual void OnRequestGetUserOfferData() = 0;
    virtual void OnRequestUpdateOfferState(Data::OfferType type, Data::OfferState state,
                                           const std::string& offerId) = 0;
    virtual void OnRequestUpdateOfferStateCallback() = 0;

    // The modules by kind (points into the two owners below).
    std::map<Data::OfferType, KOfferManagerModule*> _modules;
    // The order in which the manager tries its modules; filled by the concrete manager.
    std::vector<KOfferManagerModule*> _modulePriority;

private:
    std::unique_ptr<KOfferManagerModuleOneTime> _oneTimeModule;
    std::unique_ptr<KOfferManagerModulePermanent> _permanentModule;
};

}  // namespace Tessaly::Swishvale::Application::Managers
