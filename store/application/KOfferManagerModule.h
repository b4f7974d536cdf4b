#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OfferConfigData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Data {
struct OfferData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

class KOfferManager;

// Offers handed around without their kind: pointers to the OfferData base of a
// OneTimeOfferData or PermanentOfferData (OfferHelper gives them back their kind). Copies,
// so a holder keeps its offer while the group is rebuilt.
using OfferDataList = std::vector<std::shared_ptr<const Data::OfferData>>;

// The base of every offer module: one kind of offer, owned by its offer manager for the
// manager's whole life. Each public operation calls its hook; the concrete modules decide
// everything.
class KOfferManagerModule : public Platform::Trackable {
public:
    virtual ~KOfferManagerModule() = default;

    Data::OfferType OfferType() const { return _offerType; }

    void Init() { OnInit(), OnAddEvents(); }
    void DeInit() { OnRemoveEvents(), OnDeInit(); }
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

    bool AllowShowOfferPopup(bool isInitial) { return OnAllowShowOfferPopup(isInitial); }
    void ShowOfferPopup(bool isInitial) { OnShowOfferPopup(isInitial); }
    void ShowOfferPopup(const std::string& id) { OnShowOfferPopup(id); }
    void UpdateOfferPopupCounter() { OnUpdateOfferPopupCounter(); }
    void RequestUpdateOfferState(Data::OfferState state, const std::string& offerId) {
        OnRequestUpdateOfferState(state, offerId);
    }
    // None before the offers were loaded once.
    std::optional<OfferDataList> GetOfferDataList() const { return OnGetOfferDataList(); }
    std::shared_ptr<const Data::OfferData> GetOfferData(const std::string& id) const {
        return OnGetOfferData(id);
    }
    std::shared_ptr<const Data::OfferData> SelectNextOfferData() const { return OnSelectNextOfferData(); }
    bool HasActiveOffer() const { return OnHasActiveOffer(); }
    bool HasActiveOffer(const std::string& offerId) const { return OnHasActiveOffer(offerId); }

protected:
    KOfferManagerModule(KOfferManager& offerManager, Data::OfferType offerType)
        : _offerManager(offerManager), _offerType(offerType) {}

    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    virtual bool OnAllowShowOfferPopup(bool isInitial) = 0;
    virtual void OnShowOfferPopup(bool isInitial) = 0;
    virtual void OnShowOfferPopup(const std::string& id) = 0;
    virtual void OnUpdateOfferPopupCounter() = 0;
    virtual void OnRequestUpdateOfferState(Data::OfferState state, const std::string& offerId) = 0;
    virtual std::optional<OfferDataList> OnGetOfferDataList() const = 0;
    virtual std::shared_ptr<const Data::OfferData> OnGetOfferData(const std::string& id) const = 0;
    virtual std::shared_ptr<const Data::OfferData> OnSelectNextOfferData() const = 0;
    virtual bool OnHasActiveOffer() const = 0;
    virtual bool OnHasActiveOffer(const std::string& offerId) const = 0;
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}

    // The manager that created the module; it outlives the module.
    KOfferManager& _offerManager;

private:
    Data::OfferType _offerType;
};

// The two module families, so the manager can hold one of each in a typed member.
class KOfferManagerModuleOneTime : public KOfferManagerModule {
protected:
    using KOfferManagerModule::KOfferManagerModule;
};

class KOfferManagerModulePermanent : public KOfferManagerModule {
protected:
    using KOfferManagerModule::KOfferManagerModule;
};

}  // namespace Tessaly::Swishvale::Application::Managers
