/*
 * Turns a runtime type into the short class name that repositories put in their log lines.
 */
#include "framework/data/KRepository.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tessaly::Data::KRepositoryDetail {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // "Tessaly::Swishvale::Data::CurrencyDataRepository" gives "CurrencyDataRepository";
    // a template's arguments are dropped first.
    if (std::size_t open = name.find('<'); open != std::string::npos) name.erase(open);
    // Arguments can hold "::" too: "N::Repo<M::Data>" is "N::Repo" by now and gives "Repo"; uncut
    // it would give "Data>".
    if (std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace Tessaly::Data::KRepositoryDetail
