#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CharacterCardPackRarity.h"
#include "common/OfferConfigData.h"
#include "ui/popups/KPopupConfigData.h"

namespace Tessaly::Swishvale::Data {
struct OfferData;
struct BoxRewardPopupDataContent;
struct CharacterCardPackRewardContent;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Helpers {

// The shortcuts through which feature managers and views open the popups many of them
// share. Stateless; the manager meant throughout is `Popup` of the app manager container
// (without one, each operation logs one line and does nothing). The balances come from the
// `Currency` manager of the same container, the offers through the popup manager's
// IPopupHelperSources.
class PopupHelper {
public:
    PopupHelper() = delete;

    static constexpr const char* ERROR_POPUP = "ErrorPopup";
    static constexpr const char* NOT_ENOUGH_GEM_POPUP = "NotEnoughGemPopup";
    static constexpr const char* NOT_ENOUGH_COIN_POPUP = "NotEnoughCoinPopup";
    static constexpr const char* BOX_REWARD_POPUP = "BoxRewardPopup";
    static constexpr const char* CHARACTER_CARD_PACK_POPUP = "CharacterCardPackPopup";

    // The offer and its configuration, both or neither.
    using OfferAndConfig =
        std::pair<std::shared_ptr<const Data::OfferData>, std::shared_ptr<const Data::OfferConfigData>>;

    // Hides all popups (and the queue), then shows "ErrorPopup" with the code's decimal text
    // and an empty message; no history. The code is a failed cloud reply's StatusCode.
    static void ShowErrorPopup(int errorCode);
    // Hides all popups, then shows "NotEnoughGemPopup" with the gem pack and the offer that
    // would cover price minus the gem balance; no history.
    static void ShowNotEnoughGemPopup(int price);
    // The same with coins, the gold packs and "NotEnoughCoinPopup"; the data also carries
    // the missing amount and the advert flag.
    static void ShowNotEnoughCoinPopup(int price, bool allowShowWatchAdPlayNormalMode);
    // Queued behind the open popup when one is open (never forced), else shown at once.
    static void ShowOrAddToQueue(std::shared_ptr<UI::KPopupConfigData> configData);
    // "BoxRewardPopup" with the boxes in list order, history allowed: shown at once, or queued
    // behind the open popup.
    static void ShowBoxRewardPopup(const std::vector<Data::BoxRewardPopupDataContent>& contents);
    // The same boxes, but every open popup hides first and it shows at once.
    static void ShowBoxRewardPopupForced(const std::vector<Data::BoxRewardPopupDataContent>& contents);
    // "CharacterCardPackPopup" with what an opened pack gave and the pack's rarity (the only
    // field of its configuration the popup reads), history allowed: shown at once, or queued
    // behind the open popup.
    static void ShowCharacterCardPackPopup(const Data::CharacterCardPackRewardContent& content,
                                           Common::CharacterCardPackRarity rarity);
    // The same pack, but every open popup hides first and it shows at once.
    static void ShowCharacterCardPackPopupForced(const Data::CharacterCardPackRewardContent& content,
                                                 Common::CharacterCardPackRarity rarity);
    // When a popup is open, hides all (and the queue; nothing while an advert shows); then
    // shows. The forced forms of the box-reward and card-pack popups.
    static void ShowForced(std::shared_ptr<UI::KPopupConfigData> configData);

    // The offer to propose for a shortfall of `missingCurrencyAmount` in `currencyType`
    // ("GO" or "GM"): among the switched-on one-time and permanent offers that grant that
    // currency, the cheaper of the first one-time and the first permanent offer that cover
    // the shortfall (one-time on equal prices); when none covers it, the larger grant of the
    // last of each (one-time unless permanent grants strictly more); neither when no offer
    // qualifies.
    static OfferAndConfig GetOfferAndConfigDataForNotEnoughCurrency(int missingCurrencyAmount,
                                                                    const std::string& currencyType);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
