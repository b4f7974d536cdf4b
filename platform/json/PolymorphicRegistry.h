#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Platform {

// One value of a discriminator property: a number, a text, or an enumeration value (its
// number, and its name when it has one). Reading matches a JSON number against the number
// and a JSON text against the name, the text, or the number written as text.
class JsonDiscriminator {
public:
    template <std::integral I>
    requires(!std::same_as<I, bool>) JsonDiscriminator(I number)
        : _number(static_cast<std::int64_t>(number)) {}
    JsonDiscriminator(std::string text) : _text(std::move(text)) {}
    JsonDiscriminator(const char* text) : _text(text) {}
    template <typename E>
    requires std::is_enum_v<E> JsonDiscriminator(E value) : _number(static_cast<std::int64_t>(value)) {
        std::string_view name = EnumName(value);
        if (!name.empty()) _text = std::string(name);
    }

    bool Matches(const Json& value) const {
        if (value.is_number_unsigned()) {
            return _number && *_number >= 0 &&
                   static_cast<std::uint64_t>(*_number) == value.get<std::uint64_t>();
        }
        if (value.is_number_integer()) return _number && *_number == value.get<std::int64_t>();
        if (value.is_number_float()) return _number && static_cast<double>(*_number) == value.get<double>();
        if (!value.is_string()) return false;
        const std::string& text = value.get_ref<const std::string&>();
        if (_text && *_text == text) return true;
        std::int64_t number = 0;
        return _number && JsonDetail::ParseInteger(std::string_view(text), number) && number == *_number;
    }

    bool operator==(const JsonDiscriminator& other) const {
        return _number ? _number == other._number : _text == other._text;
    }

    // As written into JSON: the number when there is one, else the text.
    Json ToJson() const { return _number ? Json(*_number) : Json(_text.value_or("")); }
    std::string Text() const { return _number ? std::to_string(*_number) : _text.value_or(""); }

private:
    std::optional<std::int64_t> _number;
    std::optional<std::string> _text;
};

// Chooses the record class of a std::unique_ptr<Base> from a discriminator property, as the
// menu-state records (by "StateType") and the card configurations (by "Id") need. No type
// names ever go into the JSON: kinds are chosen only through this table.
//
//     PolymorphicRegistry<CardConfigData> cards("Id");
//     cards.Register<CleanShotCardConfigData>(CardId::CleanShot);
//     JsonOptions options;
//     options.Use(cards);  // then JsonCodec reads and writes every unique_ptr<CardConfigData>
//
// Reading an unknown or missing discriminator logs a warning and gives nullptr, and lists
// and dictionaries leave that entry out. Writing writes the record's own fields (the
// discriminator among them when the base record declares it); the discriminator is added
// when the record did not write it, and corrected (with a warning) when the record's own
// value names another class. Registries are built once at start-up; main thread only.
template <typename Base>
class PolymorphicRegistry : public PolymorphicConverter<Base> {
public:
    explicit PolymorphicRegistry(std::string discriminator) : _discriminator(std::move(discriminator)) {}

    const std::string& Discriminator() const { return _discriminator; }

    // Derived is read and written as a record of its own (TESSALY_JSON_FIELDS) or through its
    // nlohmann to_json/from_json. Registering a value or a class again replaces the entry.
    template <typename Derived>
    requires std::derived_from<Derived, Base> && std::default_initializable<Derived>
    void Register(JsonDiscriminator value) {
        const std::type_index type(typeid(Derived));
        for (Entry& entry : _entries) {
            if (entry.value == value || entry.type == type) {
                Log::Error("[PolymorphicRegistry] - Register: {0} {1} registered twice; the last one wins",
                           _discriminator, value.Text());
                entry = Entry{std::move(value), type, &ReadAs<Derived>, &WriteAs<Derived>};
                return;
            }
        }
        _entries.push_back(Entry{std::move(value), type, &ReadAs<Derived>, &WriteAs<Derived>});
    }

    bool IsRegistered(const Json& discriminatorValue) const {
        return FindByValue(discriminatorValue) != nullptr;
    }

    // A record of the kind the JSON names, or nullptr (logged) for an unknown kind or a read
    // error. This registry is used for nested records of the same base as well.
    std::unique_ptr<Base> Read(const Json& json, const JsonOptions& options = {}) const {
        JsonOptions withSelf = options;
        withSelf.Use(*this);
        JsonReadContext context(withSelf);
        std::unique_ptr<Base> record = Read(json, context);
        if (context.Failed()) {
            Log::Error("[PolymorphicRegistry] - Read: {0}", context.Error()->Text());
            return nullptr;
        }
        return record;
    }

    // The record's JSON with its discriminator.
    Json Write(const Base& value, const JsonOptions& options = {}) const override {
        JsonOptions withSelf = options;
        withSelf.Use(*this);
        const Entry* entry = FindByType(std::type_index(typeid(value)));
        if (entry == nullptr) {
            Log::Error("[PolymorphicRegistry] - Write: {0} is not registered under {1}", typeid(value).name(),
                       _discriminator);
            if constexpr (JsonRecord<Base>) {
                return JsonCodec::Write(value, withSelf);
            } else {
                return Json(nullptr);
            }
        }
        Json json = entry->write(value, withSelf);
        if (!json.is_object()) return json;
        auto member = json.find(_discriminator);
        if (member == json.end()) {
            json[_discriminator] = entry->value.ToJson();
        } else if (!entry->value.Matches(*member)) {
            // Written as it stands, the record would come back as another class.
            Log::Warning("[PolymorphicRegistry] - Write: {0} {1} corrected to {2} for {3}", _discriminator,
                         member->dump(), entry->value.Text(), typeid(value).name());
            *member = entry->value.ToJson();
        }
        return json;
    }

    std::unique_ptr<Base> Read(const Json& json, JsonReadContext& context) const override {
        if (!json.is_object()) {
            context.Fail(std::string("expected an object, found ") + json.type_name());
            return nullptr;
        }
        auto member = json.find(_discriminator);
        const Entry* entry = member == json.end() ? nullptr : FindByValue(*member);
        if (entry == nullptr) {
            Log::Warning("[PolymorphicRegistry] - Read: unknown {0} ({1}); record skipped", _discriminator,
                         member == json.end() ? std::string("missing") : member->dump());
            return nullptr;
        }
        std::unique_ptr<Base> record = entry->read(json, context);
        return context.Failed() ? nullptr : std::move(record);
    }

private:
    using ReadFunction = std::unique_ptr<Base> (*)(const Json&, JsonReadContext&);
    using WriteFunction = Json (*)(const Base&, const JsonOptions&);

    struct Entry {
        JsonDiscriminator value;
        std::type_index type;
        ReadFunction read;
        WriteFunction write;
    };

    template <typename Derived>
    static std::unique_ptr<Base> ReadAs(const Json& json, JsonReadContext& context) {
        auto record = std::make_unique<Derived>();
        JsonCodec::Read(json, *record, context);
        return record;
    }

    template <typename Derived>
    static Json WriteAs(const Base& value, const JsonOptions& options) {
        return JsonCodec::Write(static_cast<const Derived&>(value), options);
    }

    const Entry* FindByValue(const Json& value) const {
        for (const Entry& entry : _entries) {
            if (entry.value.Matches(value)) return &entry;
        }
        return nullptr;
    }

    const Entry* FindByType(std::type_index type) const {
        for (const Entry& entry : _entries) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    }

    std::string _discriminator;
    std::vector<Entry> _entries;
};

}  // namespace Tessaly::Platform
