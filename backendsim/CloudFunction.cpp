/*
 * Builds the answers of cloud functions and carries out their access to the caller's account.
 * Success and Fail fill a result, which Envelope wraps into the reply form. The currency and
 * player data methods add the caller's id to each store call, and writes of data also carry the
 * call's time.
 */
#include "backendsim/CloudFunction.h"

#include <iterator>

namespace Tessaly::BackendSim {

CloudFunctionResult CloudFunctionResult::Success(Json data, std::string message) {
    CloudFunctionResult result;
    result._success = true;
    result._statusCode = CloudFunctionStatus::OK;
    result._message = std::move(message);
    // A null reply becomes {}, so the envelope does not carry a null Data.
    result._data = data.is_null() ? Json::object() : std::move(data);
    return result;
}

Json CloudFunctionResult::WithoutNulls(Json data) {
    // erase returns the element after the removed one, so the iterator advances only when nothing
    // was erased. Nulls inside nested records stay.
    for (auto it = data.begin(); it != data.end();) it = it->is_null() ? data.erase(it) : std::next(it);
    return data;
}

CloudFunctionResult CloudFunctionResult::Fail(int statusCode, std::string message) {
    CloudFunctionResult result;
    result._statusCode = statusCode;
    result._message = std::move(message);
    return result;
}

Json CloudFunctionResult::Envelope() const {
    return {{"responseResult",
             {{"Status", _success ? "Success" : "Fail"},
              {"StatusCode", _statusCode},
              {"StatusMessage", _message},
              {"Data", _success ? _data : Json::object()}}}};
}

bool CloudFunctionContext::Spend(const std::string& code, int amount) {
    // A negative amount would be negated below and add to the balance: -5 would credit 5.
    if (amount < 0) return false;
    return _store.ChangeBalance(_caller.Id, code, -static_cast<std::int64_t>(amount)).has_value();
}

int CloudFunctionContext::Grant(const std::string& code, int amount) {
    if (amount < 0) return Balance(code);
    // When the store refuses the change, the unchanged balance is returned, so the result alone
    // does not tell a refusal.
    return _store.ChangeBalance(_caller.Id, code, amount).value_or(Balance(code));
}

Json CloudFunctionContext::CurrencyBalances() {
    Json list = Json::array();
    for (const auto& [code, amount] : _store.Balances(_caller.Id)) {
        list.push_back({{"VirtualCurrency", code}, {"Amount", amount}});
    }
    return list;
}

std::optional<std::string> CloudFunctionContext::ReadOnlyData(const std::string& key) {
    std::optional<DataEntry> entry = _store.DataEntryOf(DataScope::ReadOnly, _caller.Id, key);
    if (!entry) return std::nullopt;
    return entry->Value;
}

void CloudFunctionContext::SetReadOnlyData(const std::string& key, const std::string& value) {
    _store.SetData(DataScope::ReadOnly, _caller.Id, DataEntry{key, value, "Private", _nowMs});
    // The version is raised after each write of read-only data; internal data below has no such
    // step.
    _store.BumpDataVersion(DataScope::ReadOnly, _caller.Id);
}

std::optional<std::string> CloudFunctionContext::InternalData(const std::string& key) {
    return _store.InternalData(_caller.Id, key);
}

void CloudFunctionContext::SetInternalData(const std::string& key, const std::string& value) {
    _store.SetInternalData(_caller.Id, key, value, _nowMs);
}

std::optional<std::string> CloudFunctionContext::TitleData(const std::string& key) const {
    auto it = _content.TitleData().find(key);
    // An absent key gives nothing, which differs from a key whose text is empty.
    if (it == _content.TitleData().end()) return std::nullopt;
    return it->second;
}

}  // namespace Tessaly::BackendSim
