/*
 * Connects the sliders and dropdowns of the tuning editor to the configurator's per-card asset
 * objects. A row looks its asset up afresh through FindAsset on each load and each save, so it
 * keeps no pointer to it between calls. Loading runs from Show or Refresh through SetProperties
 * into the controls, using SetValueWithoutNotify; SaveProperties carries the values back. Moving a
 * slider changes only its label until SaveProperties is called. Three templates cover a numeric
 * field, a ball score and duration alone, and the final classes bind them to a card's types.
 */
#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "app/configurator/CardConfigConfiguratorObject.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "common/BallPoint.h"
#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/json/EnumNames.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Cards {

// Unused by the editor: each row reads its card's tuning asset.
template <typename TData>
struct CardConfigMenuInfoPropertyUIData : Core::Behaviours::KBehaviourData {
    TData CardConfigData;
};

// What the editor panel asks of each of its twelve rows, whatever the card.
class ICardConfigMenuInfoPropertyUI {
public:
    // The rows are instances of different templates with no other common base that the panel could
    // hold, so it reaches them through this interface.
    virtual ~ICardConfigMenuInfoPropertyUI() = default;
    virtual Common::CardId PropertyCardId() const = 0;
    // Show, Refresh and Hide of the row (show and refresh load its controls from the asset).
    virtual void ShowProperty() = 0;
    virtual void RefreshProperty() = 0;
    virtual void HideProperty() = 0;
    // Writes the controls into the card's tuning asset; false (nothing written) without one.
    virtual bool SaveProperties() = 0;
};

namespace CardConfigMenuText {
// Durations and float values: two decimals.
std::string Decimal(float value);
// A whole-number value: the slider's place rounded (halves away from zero), so 7.9 reads "8".
std::string Whole(float value);
}  // namespace CardConfigMenuText

// The base of the twelve rows: the duration slider (0 to 30 seconds, "0.00") of the cards that
// tune one; the two cards that do not have none, and their duration is never written.
template <typename TData>
class CardConfigMenuInfoPropertyUI
    : public Core::Behaviours::KBehaviour<CardConfigMenuInfoPropertyUIData<TData>>,
      public ICardConfigMenuInfoPropertyUI {
public:
    // Applied to the slider on each load, so limits set elsewhere on the control do not last.
    static constexpr float DURATION_MIN = 0.0f;
    static constexpr float DURATION_MAX = 30.0f;

    // Both nullptr for a row without a duration.
    void SetDurationReferences(Platform::Slider* slider, Components::UI::BorderedTextUIComponent* text) {
        _sliderDuration = slider;
        _txtDuration = text;
        // Only the slider raises events; a null text is accepted here because the handler checks
        // it again.
        if (slider != nullptr)
            slider->ValueChanged.Add(this, &CardConfigMenuInfoPropertyUI::OnDurationSliderValueChanged);
    }
    Platform::Slider* SliderDuration() const { return _sliderDuration; }
    Components::UI::BorderedTextUIComponent* TxtDuration() const { return _txtDuration; }

    // Updates the label alone. The asset keeps its old duration until SaveDuration runs, so a
    // moved slider can still be discarded.
    void OnDurationSliderValueChanged(float value) {
        if (_txtDuration != nullptr) _txtDuration->SetText(CardConfigMenuText::Decimal(value));
    }

    // These three forward the interface to the behaviour's own calls. The this-> is required
    // because the base class depends on TData.
    void ShowProperty() override { this->Show(); }
    void RefreshProperty() override { this->Refresh(); }
    void HideProperty() override { this->Hide(); }

protected:
    // Showing and refreshing both reload from the asset, so slider positions that were not saved
    // are replaced by the stored values.
    void OnShow() override { SetProperties(); }
    void OnRefresh() override { SetProperties(); }
    void OnHide() override {}

    // Loads the controls from the card's asset; without one they keep what they show.
    virtual void SetProperties() = 0;

    // The first tuning asset of the card that is of the card's asset class, or nullptr.
    template <typename TAsset>
    static TAsset* FindAsset(Common::CardId cardId) {
        const App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance();
        // Without a configurator the answer is the same as for a missing asset: loading leaves the
        // controls alone and saving returns false.
        if (configurator == nullptr) return nullptr;
        // An entry must match both the id and the class. One with the right id but another class
        // gives a null cast, and the search goes on to the next entry. The list keeps ownership of
        // what is returned, so callers use the pointer at once and do not store it.
        for (const auto& asset : configurator->ManipulatorObjectList())
            if (asset != nullptr && asset->Id == cardId)
                if (auto* typed = dynamic_cast<TAsset*>(asset.get())) return typed;
        return nullptr;
    }

    // Does nothing in a row without a duration slider, which lets the derived rows call it
    // unconditionally.
    void LoadDuration(const App::CardConfigConfiguratorObject& asset) {
        if (_sliderDuration == nullptr) return;
        // The limits go in before the value, so the value is set against the range 0 to 30 and not
        // against whatever range the control had before.
        _sliderDuration->SetRange(DURATION_MIN, DURATION_MAX);
        _sliderDuration->SetValueWithoutNotify(asset.Duration);
        // Setting the value without notifying skips the slider's event, so the label is brought up
        // to date by calling the handler directly. A stored 12.5 reads "12.50".
        OnDurationSliderValueChanged(asset.Duration);
    }
    // The counterpart of LoadDuration: a row without the slider leaves the asset's duration as it
    // was.
    void SaveDuration(App::CardConfigConfiguratorObject& asset) const {
        if (_sliderDuration != nullptr) asset.Duration = _sliderDuration->Value();
    }

private:
    Platform::Slider* _sliderDuration = nullptr;
    Components::UI::BorderedTextUIComponent* _txtDuration = nullptr;
};

// A row whose second control is a slider over the asset's `FIELD`: an int field shows whole
// numbers and saves the slider's value truncated toward zero, a float field "0.00" and as is.
template <typename TData, typename TAsset, typename TValue, TValue TAsset::*FIELD>
class CardConfigMenuInfoValuePropertyUI : public CardConfigMenuInfoPropertyUI<TData> {
public:
    // The limits are only stored here; they reach the slider when SetProperties next finds the
    // asset.
    void SetValueReferences(Platform::Slider* slider, Components::UI::BorderedTextUIComponent* text,
                            float min, float max) {
        _sliderValue = slider;
        _txtValue = text;
        _min = min;
        _max = max;
        if (slider != nullptr)
            slider->ValueChanged.Add(this, &CardConfigMenuInfoValuePropertyUI::OnValueSliderValueChanged);
    }
    Platform::Slider* SliderValue() const { return _sliderValue; }
    Components::UI::BorderedTextUIComponent* TxtValue() const { return _txtValue; }

    void OnValueSliderValueChanged(float value) {
        if (_txtValue == nullptr) return;
        // Decided at compile time from the field's type, so each row contains just one of the two
        // formats. At 3.4 an int row shows "3" and a float row "3.40".
        if constexpr (std::is_integral_v<TValue>)
            _txtValue->SetText(CardConfigMenuText::Whole(value));
        else
            _txtValue->SetText(CardConfigMenuText::Decimal(value));
    }

    // Reads the id from a default-constructed asset, so the asset class must set its own Id on
    // construction. FindAsset compares against this id, and a class that left it unset would not
    // be matched to its card.
    Common::CardId PropertyCardId() const override { return TAsset().Id; }

    // Returns true once the asset is found, even if the row has no value slider. The panel uses
    // the result to decide whether to go on and apply the asset.
    bool SaveProperties() override {
        TAsset* asset = this->template FindAsset<TAsset>(PropertyCardId());
        if (asset == nullptr) return false;
        // The duration is written before the slider check below, so a row without a value slider
        // still saves it.
        this->SaveDuration(*asset);
        if (_sliderValue == nullptr) return true;
        // The cast to an integer needs a whole number chosen on purpose: std::trunc drops the
        // fraction, so 4.6 is stored as 4 and -4.6 as -4.
        if constexpr (std::is_integral_v<TValue>)
            asset->*FIELD = static_cast<TValue>(std::trunc(_sliderValue->Value()));
        else
            asset->*FIELD = _sliderValue->Value();
        return true;
    }

protected:
    // Fills the duration first and the card's own field second. Each control is checked
    // separately, so a row with only some of them wired still loads those.
    void SetProperties() override {
        const TAsset* asset = this->template FindAsset<TAsset>(PropertyCardId());
        if (asset == nullptr) return;
        this->LoadDuration(*asset);
        if (_sliderValue == nullptr) return;
        // As with the duration, the range is set before the value so that the stored number meets
        // this card's limits.
        _sliderValue->SetRange(_min, _max);
        // The slider works in floats, so an int field is converted on the way in and truncated
        // again in SaveProperties.
        _sliderValue->SetValueWithoutNotify(static_cast<float>(asset->*FIELD));
        if (_txtValue == nullptr) return;
        // The silent set above raises no event, so the label is written here. It is made from the
        // asset's field and not from the slider, so it shows the stored number itself: an int 5
        // reads "5", a float 1.25 reads "1.25".
        if constexpr (std::is_integral_v<TValue>)
            _txtValue->SetText(std::to_string(asset->*FIELD));
        else
            _txtValue->SetText(CardConfigMenuText::Decimal(asset->*FIELD));
    }

private:
    Platform::Slider* _sliderValue = nullptr;
    Components::UI::BorderedTextUIComponent* _txtValue = nullptr;
    // These defaults are not read in practice: SetProperties uses the limits only with a slider,
    // and SetValueReferences sets slider and limits together.
    float _min = 0.0f;
    float _max = 1.0f;
};

// A row choosing the ball score of a made shot: "OnePt", "TwoPts", "ThreePts"; saves the chosen
// index + 1. Hiding it closes an open option list.
template <typename TData, typename TAsset>
class CardConfigMenuInfoBallScorePropertyUI : public CardConfigMenuInfoPropertyUI<TData> {
public:
    // No change handler is added, since the dropdown has no separate label to keep in step; its
    // choice is read when saving.
    void SetBallScoreReferences(Platform::Dropdown* dropdown) { _dropdownBallScoreValue = dropdown; }
    Platform::Dropdown* DropdownBallScoreValue() const { return _dropdownBallScoreValue; }

    Common::CardId PropertyCardId() const override { return TAsset().Id; }

    // Returns false only when the asset is not found. A missing dropdown leaves the stored score
    // alone but still counts as saved.
    bool SaveProperties() override {
        TAsset* asset = this->template FindAsset<TAsset>(PropertyCardId());
        if (asset == nullptr) return false;
        this->SaveDuration(*asset);
        // The options are listed from OnePt upward and indexed from 0, so index 1 ("TwoPts") is
        // cast from 1 + 1 = 2. The order of the list in SetProperties and this offset depend on
        // each other and must change together.
        if (_dropdownBallScoreValue != nullptr)
            asset->BallScoreValue = static_cast<Common::BallPoint>(_dropdownBallScoreValue->Value() + 1);
        return true;
    }

protected:
    // Rebuilds the option list on each load and then selects the stored score.
    void SetProperties() override {
        const TAsset* asset = this->template FindAsset<TAsset>(PropertyCardId());
        if (asset == nullptr) return;
        this->LoadDuration(*asset);
        Platform::Dropdown* dropdown = _dropdownBallScoreValue;
        if (dropdown == nullptr) return;
        // The row loads on every show and refresh; without clearing first, the three options would
        // be added again each time.
        dropdown->ClearOptions();
        std::vector<std::string> names;
        for (Common::BallPoint point :
             {Common::BallPoint::OnePt, Common::BallPoint::TwoPts, Common::BallPoint::ThreePts})
            names.emplace_back(Platform::EnumName(point));
        dropdown->AddOptions(names);
        // The stored score is found by its name in the list just built. With TwoPts stored, the
        // match is at i = 1. A score outside the three matches nothing, and no selection is set
        // here.
        const std::string chosen(Platform::EnumName(asset->BallScoreValue));
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (names[static_cast<std::size_t>(i)] == chosen) dropdown->SetValueWithoutNotify(i);
    }
    // The base OnHide is empty, so it need not be called from here.
    void OnHide() override {
        if (_dropdownBallScoreValue != nullptr) _dropdownBallScoreValue->Hide();
    }

private:
    Platform::Dropdown* _dropdownBallScoreValue = nullptr;
};

// A row of a card that tunes its duration only.
template <typename TData, typename TAsset>
class CardConfigMenuInfoDurationPropertyUI : public CardConfigMenuInfoPropertyUI<TData> {
public:
    Common::CardId PropertyCardId() const override { return TAsset().Id; }

    // The result tells whether the asset was found; the duration itself is written only if the row
    // has its slider.
    bool SaveProperties() override {
        TAsset* asset = this->template FindAsset<TAsset>(PropertyCardId());
        if (asset == nullptr) return false;
        this->SaveDuration(*asset);
        return true;
    }

protected:
    // With no second control to fill, a missing asset simply leaves the slider and its label
    // unchanged.
    void SetProperties() override {
        if (const TAsset* asset = this->template FindAsset<TAsset>(PropertyCardId()))
            this->LoadDuration(*asset);
    }
};

// The twelve rows, in CardId order.
class CardConfigMenuInfoCleanShotPropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<Data::CleanShotCardConfigData,
                                               App::CleanShotCardConfigConfiguratorObject, int,
                                               &App::CleanShotCardConfigConfiguratorObject::IncreaseValue> {};
// The float field selects the two-decimal label and an untruncated save.
class CardConfigMenuInfoSlowMoPropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<Data::SlowMoCardConfigData,
                                               App::SlowMoCardConfigConfiguratorObject, float,
                                               &App::SlowMoCardConfigConfiguratorObject::ExtraSpawnDuration> {
};
// The int field makes the label whole and the save truncate: a slider at 2.7 stores 2.
class CardConfigMenuInfoMultiplier2xPropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<
          Data::Multiplier2xCardConfigData, App::Multiplier2XCardConfigConfiguratorObject, int,
          &App::Multiplier2XCardConfigConfiguratorObject::ExtraMultiplierValue> {};
class CardConfigMenuInfoPistonsPropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<
          Data::PistonsCardConfigData, App::PistonsCardConfigConfiguratorObject, float,
          &App::PistonsCardConfigConfiguratorObject::ExtraSpawnDuration> {};
class CardConfigMenuInfoGravityPropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<
          Data::GravityCardConfigData, App::GravityCardConfigConfiguratorObject, float,
          &App::GravityCardConfigConfiguratorObject::ExtraGravityScaleYValue> {};
// Uses the ball score template, so its second control is a dropdown and it takes no slider limits.
class CardConfigMenuInfoLocked3PtsPropertyUI final
    : public CardConfigMenuInfoBallScorePropertyUI<Data::Locked3PtsCardConfigData,
                                                   App::Locked3PtsCardConfigConfiguratorObject> {};
class CardConfigMenuInfoClutchPlus10PropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<Data::ClutchPlus10CardConfigData,
                                               App::ClutchPlus10CardConfigConfiguratorObject, int,
                                               &App::ClutchPlus10CardConfigConfiguratorObject::Value> {};
class CardConfigMenuInfoFreeZonePropertyUI final
    : public CardConfigMenuInfoBallScorePropertyUI<Data::FreeZoneCardConfigData,
                                                   App::FreeZoneCardConfigConfiguratorObject> {};
// This row and the XLarge one both edit a field called RimScale, but on different asset classes.
// Each finds its own through FindAsset's id and class check.
class CardConfigMenuInfoDrDietPropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<Data::DrDietCardConfigData,
                                               App::DrDietCardConfigConfiguratorObject, float,
                                               &App::DrDietCardConfigConfiguratorObject::RimScale> {};
class CardConfigMenuInfoXLargePropertyUI final
    : public CardConfigMenuInfoValuePropertyUI<Data::XLargeCardConfigData,
                                               App::XLargeCardConfigConfiguratorObject, float,
                                               &App::XLargeCardConfigConfiguratorObject::RimScale> {};
class CardConfigMenuInfoBlindTestPropertyUI final
    : public CardConfigMenuInfoDurationPropertyUI<Data::BlindTestCardConfigData,
                                                  App::BlindTestCardConfigConfiguratorObject> {};
class CardConfigMenuInfoMagnetPropertyUI final
    : public CardConfigMenuInfoDurationPropertyUI<Data::MagnetCardConfigData,
                                                  App::MagnetCardConfigConfiguratorObject> {};

}  // namespace Tessaly::Swishvale::Cards
