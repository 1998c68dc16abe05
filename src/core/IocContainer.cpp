/*
 * Keeps two lists: a lasting one that registration appends to, and the catalogue copied from it,
 * which the scans read. Scans return copies of the entries and take no lock.
 */
#include "src/core/IocContainer.h"

#include <algorithm>

namespace TarvoCore {

std::vector<ExportedType>& iocContainer::registrations() {
    static std::vector<ExportedType> list;  // safe to fill from static initialisers
    return list;
}

void iocContainer::registerType(ExportedType type) { registrations().push_back(std::move(type)); }

// Types registered later stay invisible until this runs again; the registration list survives
// deInitialize(), so the catalogue can be refilled.
void iocContainer::initialize() { exportedType_ = registrations(); }

void iocContainer::deInitialize() { exportedType_.clear(); }

// The prefix ignores dots: "Tarvo.Data" also accepts "Tarvo.Database".
std::optional<std::vector<ExportedType>> iocContainer::ScanForAnnotatedClasses(const std::string& usingNamespaces) {
    if (exportedType_.empty()) return std::nullopt;
    std::vector<ExportedType> out;
    for (const auto& t : exportedType_)
        if (!t.nameSpace.empty() && t.nameSpace.starts_with(usingNamespaces)) out.push_back(t);
    return out;
}

std::optional<std::vector<ExportedType>> iocContainer::ScanForImplementClasses(const std::string& interfacetype) {
    if (exportedType_.empty()) return std::nullopt;
    std::vector<ExportedType> out;
    for (const auto& t : exportedType_)
        if (std::find(t.interfaces.begin(), t.interfaces.end(), interfacetype) != t.interfaces.end())
            out.push_back(t);
    return out;
}

}  // namespace TarvoCore
