#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCommandResponse.h"
#include "contracts/UpdateOfferState.h"
#include "store/application/KOfferManagerModule.h"
#include "store/application/data/OfferDataRepository.h"

namespace Tessaly::Swishvale::Application::Managers {

// What a module does with an answer to "OfferAction_UpdateOfferState_v2". Every answer,
// whichever module sent the update, is handed to both modules, the one-time module first:
// the group is rebuilt twice from one reply and the callback event raised twice.
class IOfferStateReplyHandler {
public:
    using Reply = Infrastructure::Backend::PFCommandResponse<Contracts::UpdateOfferState::Reply>;
    virtual ~IOfferStateReplyHandler() = default;
    // Status Fail: the error popup with its code. Otherwise: the group rebuilt (counters of the
    // offers still present carry over), then the manager's callback event.
    virtual void OnRequestSuccess_UpdateOfferState(const Reply& reply) = 0;
    // Refused, error or time-out: the callback event only.
    virtual void OnRequestFail_UpdateOfferState() = 0;
};

// The behaviour the one-time and permanent modules share; `TOffer` is the record kind of the
// module's list in the offer repository, which the module reads every time (it keeps no
// offers) and whose counters it changes in place. The twins differ only in the hooks below.
template <typename TBase, typename TOffer>
class OfferManagerModuleTwin : public TBase, public IOfferStateReplyHandler {
public:
    void OnRequestSuccess_UpdateOfferState(const Reply& reply) override;
    void OnRequestFail_UpdateOfferState() override;

protected:
    OfferManagerModuleTwin(KOfferManager& offerManager, Data::OfferType type, const char* className)
        : TBase(offerManager, type), _className(className) {}

    // The asset type the automatic popup never shows.
    virtual Data::OfferAssetType ExcludedAssetType() const = 0;
    // Opens the popup of the automatic choice with the offer.
    virtual void ShowAutomaticPopup(const TOffer& offer) = 0;
    // The counter value once the automatic popup has opened.
    virtual int ResetCount(const TOffer& offer) const = 0;
    // Opens the popup of the offer's asset type for ShowOfferPopup(id); may open none.
    virtual void ShowPopupFor(const TOffer& offer) = 0;
    // The repository's list of the module's kind; nullptr before the first load.
    virtual std::vector<TOffer>* List() const = 0;
    // Written before the automatic popup finds no offer (the one-time module only).
    virtual void OnNoAvailableOffer() {}
    // Written before the state update is sent (the one-time module only).
    virtual void OnBeforeRequestUpdateOfferState() {}

    void OnInit() override;
    void OnDeInit() override;
    bool OnAllowShowOfferPopup(bool isInitial) override;
    void OnShowOfferPopup(bool isInitial) override;
    void OnShowOfferPopup(const std::string& id) override;
    void OnUpdateOfferPopupCounter() override;
    void OnRequestUpdateOfferState(Data::OfferState state, const std::string& offerId) override;
    std::optional<OfferDataList> OnGetOfferDataList() const override;
    std::shared_ptr<const Data::OfferData> OnGetOfferData(const std::string& id) const override;
    std::shared_ptr<const Data::OfferData> OnSelectNextOfferData() const override;
    bool OnHasActiveOffer() const override;
    bool OnHasActiveOffer(const std::string& offerId) const override;

private:
    bool Eligible(const TOffer& offer, bool isInitial) const;
    // The module's offers sorted by product price, stable (equal prices keep the list order).
    std::vector<TOffer*> PriceOrder() const;
    TOffer* SelectAvailablePopupOfferData(bool isInitial) const;

    const char* _className;
};

}  // namespace Tessaly::Swishvale::Application::Managers
