#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Json.h"
#include "platform/json/MacroForEach.h"

// Reading and writing the game's data records as JSON.
//
// A record declares its fields once, for both directions, inside its class:
//
//     struct GameQuitInfoData {
//         MatchType MatchType = MatchType::NormalMode;
//         std::optional<std::string> CourtId;
//         TESSALY_JSON_FIELDS(MatchType, CourtId)
//     };
//
// (a derived record uses TESSALY_JSON_FIELDS_WITH_BASE(Base, ...); a record whose JSON names
// differ from its members writes the JsonFields template by hand: visit("Name", self.field)).
//
// Reading follows the game's data file format:
//   - a member absent from the text, or null, keeps the value the constructor gave;
//     a std::optional or std::unique_ptr field reads null as empty;
//   - members the record does not declare are ignored;
//   - a member of the wrong type (a text where a number belongs, 1.5 for an int, an unknown
//     enumeration name) is an error: reading stops and the entry points below return a
//     JsonReadError naming where it happened. Nothing here throws to the caller;
//   - enumerations read by number or by name, and are written as numbers;
//   - dictionaries (std::map, std::unordered_map) are objects; enumeration keys are written
//     by name and read by name or number;
//   - lists and dictionaries read from the text replace what the constructor put in them;
//   - records held as std::unique_ptr<Base> choose their class through a PolymorphicConverter
//     (see PolymorphicRegistry.h) given in JsonOptions, for reading and writing alike;
//   - any other type goes through its nlohmann to_json/from_json (DateTime does); whatever
//     those throw becomes a read error.
namespace Tessaly::Platform {

// Where and why a read failed. `path` is like "AppStateData.QuitInfoData.MatchType" or
// "Cards[2].Id" (empty for the root).
struct JsonReadError {
    std::string path;
    std::string message;

    std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

// A value read from JSON, or the error that stopped it.
template <typename T>
struct JsonResult {
    std::optional<T> value;
    std::optional<JsonReadError> error;

    bool Ok() const { return value.has_value(); }
};

class JsonOptions;
class JsonReadContext;

// Chooses and converts the record class of a std::unique_ptr<Base> (PolymorphicRegistry).
template <typename Base>
class PolymorphicConverter {
public:
    virtual ~PolymorphicConverter() = default;
    // A record of the kind the JSON names; nullptr, without failing the context, for a kind
    // it does not know (the caller skips it).
    virtual std::unique_ptr<Base> Read(const Json& json, JsonReadContext& context) const = 0;
    virtual Json Write(const Base& value, const JsonOptions& options) const = 0;
};

// Settings of one read or write: the polymorphic converters to use. Holds them by pointer:
// they must outlive the options.
class JsonOptions {
public:
    template <typename Base>
    JsonOptions& Use(const PolymorphicConverter<Base>& converter) {
        _converters[std::type_index(typeid(Base))] = &converter;
        return *this;
    }

    template <typename Base>
    const PolymorphicConverter<Base>* Find() const {
        auto it = _converters.find(std::type_index(typeid(Base)));
        return it == _converters.end() ? nullptr : static_cast<const PolymorphicConverter<Base>*>(it->second);
    }

private:
    std::map<std::type_index, const void*> _converters;
};

// The state of one read: its options, the path being read and the first failure.
class JsonReadContext {
public:
    explicit JsonReadContext(const JsonOptions& options) : _options(options) {}

    const JsonOptions& Options() const { return _options; }
    bool Failed() const { return _error.has_value(); }
    // Records a failure at the current path; the first one wins.
    void Fail(std::string message) {
        if (!_error) _error = JsonReadError{CurrentPath(), std::move(message)};
    }
    const std::optional<JsonReadError>& Error() const { return _error; }

    // Built by appending: g++ 12 warns falsely (-Wrestrict) on a literal plus a temporary string.
    void PushMember(std::string_view name) {
        std::string step(".");
        step.append(name);
        _path.push_back(std::move(step));
    }
    void PushIndex(std::size_t index) {
        std::string step("[");
        step.append(std::to_string(index)).append("]");
        _path.push_back(std::move(step));
    }
    void Pop() { _path.pop_back(); }

private:
    std::string CurrentPath() const {
        std::string path;
        for (const std::string& step : _path) path += step;
        return !path.empty() && path.front() == '.' ? path.substr(1) : path;
    }

    const JsonOptions& _options;
    std::vector<std::string> _path;
    std::optional<JsonReadError> _error;
};

namespace JsonDetail {

struct FieldProbe {
    template <typename F>
    void operator()(const char*, F&) {}
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
constexpr bool IS_INTEGER = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// The double whose shortest text is the float's shortest text, so 0.1f is written "0.1"
// and reads back as the same float.
inline double WidenFloat(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return value;
    double wide = value;
    std::from_chars(buffer, end, wide);
    return wide;
}

// nlohmann's messages start with "[json.exception.type_error.302] "; the rest is the news.
inline std::string LibraryMessage(const std::exception& failure) {
    std::string_view text = failure.what();
    if (text.starts_with("[json.exception.")) {
        std::size_t close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

template <typename T>
bool ParseInteger(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace JsonDetail

// A class that declared its fields with TESSALY_JSON_FIELDS (or a JsonFields template).
template <typename T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, JsonDetail::FieldProbe& probe) {
    T::JsonFields(record, probe);
};

class JsonCodec {
public:
    // The value as JSON. Never throws.
    template <typename T>
    static Json Write(const T& value, const JsonOptions& options = {});

    // Compact text (indent -1) or indented. Never throws.
    template <typename T>
    static std::string ToText(const T& value, const JsonOptions& options = {}, int indent = -1) {
        return DumpJson(Write(value, options), indent);
    }

    // Reads into `out`, whose current values are the defaults absent members keep.
    template <typename T>
    static std::optional<JsonReadError> FromJson(const Json& json, T& out, const JsonOptions& options = {}) {
        JsonReadContext context(options);
        Read(json, out, context);
        return context.Error();
    }

    // A new T (default-constructed, then read).
    template <typename T>
    static JsonResult<T> FromJson(const Json& json, const JsonOptions& options = {}) {
        JsonResult<T> result;
        T value{};
        result.error = FromJson(json, value, options);
        if (!result.error) result.value.emplace(std::move(value));
        return result;
    }

    // Parses and reads; text that is not JSON is an error with the reader's message.
    template <typename T>
    static std::optional<JsonReadError> FromText(std::string_view text, T& out,
                                                 const JsonOptions& options = {}) {
        std::string parseError;
        std::optional<Json> json = ParseJson(text, &parseError);
        if (!json) return JsonReadError{"", parseError};
        return FromJson(*json, out, options);
    }

    template <typename T>
    static JsonResult<T> FromText(std::string_view text, const JsonOptions& options = {}) {
        JsonResult<T> result;
        T value{};
        result.error = FromText(text, value, options);
        if (!result.error) result.value.emplace(std::move(value));
        return result;
    }

    // The building block for converters: reads `json` into `out`, recording a failure in
    // `context` (and stopping) instead of throwing.
    template <typename T>
    static void Read(const Json& json, T& out, JsonReadContext& context);

private:
    struct WriteVisitor {
        Json& object;
        const JsonOptions& options;
        template <typename F>
        void operator()(const char* name, F& field) {
            object[name] = Write(field, options);
        }
    };

    struct ReadVisitor {
        const Json& object;
        JsonReadContext& context;
        template <typename F>
        void operator()(const char* name, F& field) {
            if (context.Failed()) return;
            auto it = object.find(name);
            if (it == object.end()) return;
            context.PushMember(name);
            Read(*it, field, context);
            context.Pop();
        }
    };

    template <typename K>
    static std::string KeyText(const K& key);
    template <typename K>
    static bool ReadKey(const std::string& text, K& key);
    template <typename T>
    static void ReadValue(const Json& json, T& out, JsonReadContext& context);
    template <typename T>
    static void ReadInteger(const Json& json, T& out, JsonReadContext& context);
    static std::string Found(const Json& json) { return std::string(", found ") + json.type_name(); }
};

template <typename T>
Json JsonCodec::Write(const T& value, const JsonOptions& options) {
    using namespace JsonDetail;
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || IS_INTEGER<T> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(WidenFloat(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value, options) : Json(nullptr);
    } else if constexpr (IsUniquePtr<T>::value) {
        using Element = typename T::element_type;
        if (!value) return Json(nullptr);
        if constexpr (std::is_polymorphic_v<Element>) {
            if (const PolymorphicConverter<Element>* converter = options.template Find<Element>()) {
                return converter->Write(*value, options);
            }
            if (typeid(*value) != typeid(Element)) {
                Log::Warning("[JsonCodec] - Write: no converter for {0}; only its base fields are written",
                             typeid(*value).name());
            }
        }
        if constexpr (std::is_abstract_v<Element>) {
            return Json(nullptr);
        } else {
            return Write(*value, options);
        }
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const typename T::value_type& element : value) array.push_back(Write(element, options));
        return array;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[KeyText(key)] = Write(element, options);
        return object;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        WriteVisitor visitor{object, options};
        T::JsonFields(value, visitor);
        return object;
    } else {
        return Json(value);
    }
}

template <typename T>
void JsonCodec::ReadInteger(const Json& json, T& out, JsonReadContext& context) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const std::uint64_t number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) return context.Fail("number out of range");
        out = static_cast<T>(number);
    } else if (json.is_number_integer()) {
        const std::int64_t number = json.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(Limits::min()) ||
            (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max()))) {
            return context.Fail("number out of range");
        }
        out = static_cast<T>(number);
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        if (!std::isfinite(number) || number != std::trunc(number)) {
            return context.Fail("expected a whole number, found " + json.dump());
        }
        if (number < static_cast<double>(Limits::min()) || number > static_cast<double>(Limits::max())) {
            return context.Fail("number out of range");
        }
        out = static_cast<T>(number);
    } else {
        context.Fail("expected a whole number" + Found(json));
    }
}

template <typename T>
void JsonCodec::Read(const Json& json, T& out, JsonReadContext& context) {
    using namespace JsonDetail;
    if (context.Failed()) return;
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
        return;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        if (!out) out.emplace();
        Read(json, *out, context);
        return;
    } else if constexpr (IsUniquePtr<T>::value) {
        using Element = typename T::element_type;
        if (json.is_null()) {
            out.reset();
            return;
        }
        if constexpr (std::is_polymorphic_v<Element>) {
            if (const PolymorphicConverter<Element>* converter = context.Options().template Find<Element>()) {
                out = converter->Read(json, context);
                return;
            }
        }
        if constexpr (std::is_abstract_v<Element>) {
            context.Fail(std::string("no converter for the abstract record ") + typeid(Element).name());
        } else {
            if (!out) out = std::make_unique<Element>();
            Read(json, *out, context);
        }
        return;
    } else {
        // Null keeps the default of anything that cannot be empty.
        if (json.is_null()) return;
        ReadValue(json, out, context);
    }
}

template <typename T>
void JsonCodec::ReadValue(const Json& json, T& out, JsonReadContext& context) {
    using namespace JsonDetail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return context.Fail("expected true or false" + Found(json));
        out = json.get<bool>();
    } else if constexpr (IS_INTEGER<T>) {
        ReadInteger(json, out, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return context.Fail("expected a number" + Found(json));
        const double number = json.get<double>();
        if (std::isfinite(number) && std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return context.Fail("number out of range");
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return context.Fail("expected a text" + Found(json));
        out = json.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        if (json.is_string()) {
            const std::string& name = json.get_ref<const std::string&>();
            if (std::optional<T> named = EnumFromName<T>(name)) {
                out = *named;
                return;
            }
            Underlying number{};
            if (ParseInteger(name, number)) {
                out = static_cast<T>(number);
                return;
            }
            return context.Fail("unknown name \"" + name + "\"");
        }
        Underlying number{};
        ReadInteger(json, number, context);
        if (!context.Failed()) out = static_cast<T>(number);
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) return context.Fail("expected a list" + Found(json));
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            Element element{};
            context.PushIndex(i);
            Read(json[i], element, context);
            context.Pop();
            if (context.Failed()) return;
            // A record of a kind the converter does not know is left out.
            if constexpr (IsUniquePtr<Element>::value) {
                if (!element && !json[i].is_null()) continue;
            }
            out.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        using Element = typename T::mapped_type;
        if (!json.is_object()) return context.Fail("expected an object" + Found(json));
        out.clear();
        for (const auto& [text, member] : json.items()) {
            Key key{};
            context.PushMember(text);
            if (!ReadKey(text, key)) {
                context.Fail("not a valid key");
                return;
            }
            Element element{};
            Read(member, element, context);
            context.Pop();
            if (context.Failed()) return;
            if constexpr (IsUniquePtr<Element>::value) {
                if (!element && !member.is_null()) continue;
            }
            out.insert_or_assign(std::move(key), std::move(element));
        }
    } else if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return context.Fail("expected an object" + Found(json));
        ReadVisitor visitor{json, context};
        T::JsonFields(out, visitor);
    } else {
        try {
            json.get_to(out);
        } catch (const Json::exception& failure) {
            context.Fail(LibraryMessage(failure));
        }
    }
}

template <typename K>
std::string JsonCodec::KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        std::string_view name = EnumName(key);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<K>>(key)) : std::string(name);
    } else {
        static_assert(JsonDetail::IS_INTEGER<K>, "dictionary keys are texts, enumerations or whole numbers");
        return std::to_string(key);
    }
}

template <typename K>
bool JsonCodec::ReadKey(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if (std::optional<K> named = EnumFromName<K>(text)) {
            key = *named;
            return true;
        }
        std::underlying_type_t<K> number{};
        if (!JsonDetail::ParseInteger(text, number)) return false;
        key = static_cast<K>(number);
        return true;
    } else {
        static_assert(JsonDetail::IS_INTEGER<K>, "dictionary keys are texts, enumerations or whole numbers");
        return JsonDetail::ParseInteger(text, key);
    }
}

}  // namespace Tessaly::Platform

// Declares a record's fields, by member name, inside its class (see above).
#define TESSALY_JSON_FIELDS(...)                                                                         \
    template <typename TessalySelf, typename TessalyVisitor>                                             \
    static void JsonFields([[maybe_unused]] TessalySelf& self, [[maybe_unused]] TessalyVisitor& visit) { \
        TESSALY_FOR_EACH(TESSALY_JSON_FIELD_, __VA_ARGS__)                                               \
    }

// The same for a record derived from another record: the base's fields come first.
#define TESSALY_JSON_FIELDS_WITH_BASE(Base, ...)                                                         \
    template <typename TessalySelf, typename TessalyVisitor>                                             \
    static void JsonFields([[maybe_unused]] TessalySelf& self, [[maybe_unused]] TessalyVisitor& visit) { \
        Base::JsonFields(self, visit);                                                                   \
        TESSALY_FOR_EACH(TESSALY_JSON_FIELD_, __VA_ARGS__)                                               \
    }

#define TESSALY_JSON_FIELD_(field) visit(#field, self.field);
