#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The rating prompt's state.
struct ReviewData {
    // Stored and loaded; nothing sets it.
    bool IsReviewPopupShow = false;
    // The rate popup has been submitted once (ends all asking).
    bool IsRatePopupSubmitBtnClicked = false;
    // Wins counted while the last unlocked court is a coming-soon court; 0 to 10.
    int WinCountAfterLastUnlockableCourt = 0;
    TESSALY_JSON_FIELDS(IsReviewPopupShow, IsRatePopupSubmitBtnClicked, WinCountAfterLastUnlockableCourt)
};

// Player file "Review".
struct ReviewDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::ReviewData ReviewData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, ReviewData)
};

class ReviewDataRepository : public Tessaly::Data::KRepositorySingle<ReviewDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
