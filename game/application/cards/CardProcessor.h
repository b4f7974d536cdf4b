#pragma once

#include <string_view>

#include "app/Need.h"
#include "common/CardConfigData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KExtensions.h"
#include "game/application/cards/ICardProcessor.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Game {

// The card manager's duration of `id` for `userType` (its character boost added); 0, with the
// skip line naming `className`, without the card manager.
float CardDuration(Common::CardId id, Common::UserType userType, std::string_view className);

// The common run of every card: a fixed duration taken when the card is made (the card's
// duration plus its user's character boost), counted on the frame time it is given. The
// card's own effect lives in OnUse and OnComplete; OnComplete runs once, in the tick in which
// the elapsed time reaches the duration, and no elapsed-time event goes out for that tick.
template <typename TData>
class CardProcessor : public ICardProcessor, public Platform::Trackable {
public:
    Core::KEventHandler<TotalElapsedTimeUpdatedEventArgs>& OnTotalElapsedTimeUpdatedEvent() override {
        return _onTotalElapsedTimeUpdatedEvent;
    }
    Common::UserType UserType() const override { return _userType; }
    bool IsCompleted() const override { return _isCompleted; }

    void Use() override {
        _totalElapsedTime = 0.0f;
        // A processor made without its record has nothing to change.
        if (_configData != nullptr) OnUse();
    }

    void Update(float deltaTime) override {
        if (_isCompleted) return;
        _totalElapsedTime += deltaTime;
        if (_totalDurationValue <= _totalElapsedTime) {
            Complete();
            return;
        }
        TotalElapsedTimeUpdatedEventArgs args;
        args.CardConfigData = _configData;
        args.UserType = _userType;
        args.TotalElapsedTime = _totalElapsedTime;
        Extensions::KExtensions::Raise(_onTotalElapsedTimeUpdatedEvent, this, args);
        OnUpdate(deltaTime);
    }

    const Data::CardConfigData* GetCardConfigData() const override { return _configData; }

    // Seconds the card runs for; 0 for a processor made without its record.
    float TotalDuration() const { return _totalDurationValue; }
    float TotalElapsedTime() const { return _totalElapsedTime; }

protected:
    // `className` names the processor in its log line.
    CardProcessor(const TData* configData, Common::UserType userType, std::string_view className) {
        if (configData == nullptr) {
            Platform::Log::Info("({0} - Constructor: Data is NULL)", className);
            return;
        }
        _isCompleted = false;
        _userType = userType;
        _configData = configData;
        _totalDurationValue = CardDuration(configData->Id, userType, className);
    }

    const TData& Record() const { return *_configData; }
    Common::UserType OtherUser() const { return Common::OtherUser(_userType); }

    virtual void OnUse() {}
    virtual void OnUpdate(float) {}
    virtual void OnComplete() {}

private:
    // Runs once: a completed processor is never updated again.
    void Complete() {
        if (_configData != nullptr) OnComplete();
        _isCompleted = true;
    }

    Core::KEventHandler<TotalElapsedTimeUpdatedEventArgs> _onTotalElapsedTimeUpdatedEvent;
    const TData* _configData = nullptr;
    float _totalDurationValue = 0.0f;
    Common::UserType _userType = Common::UserType::Player;
    bool _isCompleted = false;
    float _totalElapsedTime = 0.0f;
};

}  // namespace Tessaly::Swishvale::Game
