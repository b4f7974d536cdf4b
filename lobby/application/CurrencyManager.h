#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"

namespace Tessaly::Swishvale::Application::Managers {

struct CoinValueChangedEventArgs : Core::KEventArgs {
    explicit CoinValueChangedEventArgs(int value) : Value(value) {}
    // The coin balance after the change.
    int Value;
};

struct GemValueChangedEventArgs : Core::KEventArgs {
    explicit GemValueChangedEventArgs(int value) : Value(value) {}
    // The gem balance after the change.
    int Value;
};

// The coin and gem balances, `Currency` of the app manager container. The balances live in
// the "Currency" player repository; the backend owns the true ones, and replies overwrite
// them through UpdateCoin and UpdateGem. Every change saves the repository and raises its
// change event (only when somebody listens, silently otherwise). While the repository is
// not loaded every call logs the skip line and changes, saves and raises nothing.
// Main thread only.
class CurrencyManager : public Core::Managers::KManager {
public:
    static constexpr const char* VIRTUAL_CURRENCY_GOLD = "GO";
    static constexpr const char* VIRTUAL_CURRENCY_GEM = "GM";

    Core::KEventHandler<CoinValueChangedEventArgs> OnCoinValueChangedEvent;
    Core::KEventHandler<GemValueChangedEventArgs> OnGemValueChangedEvent;
    Core::KEventHandler<> OnRequestPlayCoinBarUIFlipAnimationEvent;
    Core::KEventHandler<> OnRequestPlayGemBarUIFlipAnimationEvent;

    // The records of the repository's collection (a zero balance while it is not loaded);
    // writing neither saves nor raises.
    Data::CurrencyCoinData Coin() const;
    void SetCoin(const Data::CurrencyCoinData& coin);
    Data::CurrencyGemData Gem() const;
    void SetGem(const Data::CurrencyGemData& gem);

    bool AllowBuyWithCoin(int amount) const;
    bool AllowBuyWithGem(int amount) const;

    void IncreaseCoin(int value);
    // Clamped at 0.
    void DecreaseCoin(int value);
    // The absolute balance of a backend reply.
    void UpdateCoin(int value);
    void ResetCoin();
    void IncreaseGem(int value);
    void DecreaseGem(int value);
    void UpdateGem(int value);
    void ResetGem();

    void RefreshCoinUI();
    void RefreshGemUI();
    void RefreshCurrencyUI();
    // Raised through KExtensions::Raise (warns without a listener).
    void OnRequestCoinBarFlipAnimation();
    void OnRequestGemBarFlipAnimation();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    // Step 1 done by the caller: save, then the change event with the balance as it stands.
    void CoinChanged(const Data::CurrencyDataRepositoryCollection& collection);
    void GemChanged(const Data::CurrencyDataRepositoryCollection& collection);
    void RaiseCoinValueChanged(int value);
    void RaiseGemValueChanged(int value);
};

}  // namespace Tessaly::Swishvale::Application::Managers
