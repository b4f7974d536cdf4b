#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Backend {
struct PlayFabGetPlayerStatisticsSuccessEventArgs;
}

namespace Tessaly::Swishvale::Lobby {

// What the crown and ring bars of the lobby's top strip share: the value of one of the
// player's backend statistics, 0 while the backend has not sent it. The value changes only
// when the statistics are fetched again.
class StatisticBarUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    // The statistic's value, or 0 before a reply or when the player has none.
    static int StatisticValue(const std::string& statisticName);

    // Fills the bar without subscribing.
    void Init() { InitTexts(); }
    void InitTexts();

protected:
    StatisticBarUI(const char* owner, const std::string& statisticName)
        : _owner(owner), _statisticName(statisticName) {}
    void SetText(BorderedText* text) { _text = text; }

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    void AddEvents();
    void RemoveEvents();
    void OnPlayFabGetPlayerStatisticsSuccess(Core::KEventSender,
                                             const Backend::PlayFabGetPlayerStatisticsSuccessEventArgs&);

    const char* _owner;
    std::string _statisticName;
    BorderedText* _text = nullptr;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
