#pragma once
// The type catalogue the data core scans for its model classes while the
// services are being created. Classes enter it through a registration list
// (registerType, called by the modules that own them, e.g. at static
// initialisation); the catalogue itself exists only between initialize() and
// deInitialize(), i.e. during Core::Initialize.

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace TarvoCore {

struct ExportedType {
    std::string name;                     // class name, e.g. "BowCfgProxy"
    std::string nameSpace;                // dotted, e.g. "Tarvo.Data"
    std::vector<std::string> interfaces;  // names of the interfaces it implements
    std::any info;                        // what the registrant needs back (e.g. its factory and kind)
};

class iocContainer {
public:
    // Adds a class to the registration list (in registration order).
    static void registerType(ExportedType type);

    // Fills the catalogue from the registration list.
    static void initialize();
    // Empties the catalogue.
    static void deInitialize();

    // Nothing (not an empty list) while the catalogue is empty; otherwise every
    // class whose namespace is non-empty and starts with the text
    // `usingNamespaces` (a plain prefix test), in catalogue order.
    static std::optional<std::vector<ExportedType>> ScanForAnnotatedClasses(const std::string& usingNamespaces);
    // Nothing while the catalogue is empty; otherwise every class that
    // implements `interfacetype`.
    static std::optional<std::vector<ExportedType>> ScanForImplementClasses(const std::string& interfacetype);

    static const std::vector<ExportedType>& exportedType() { return exportedType_; }

private:
    static std::vector<ExportedType>& registrations();
    static inline std::vector<ExportedType> exportedType_;
};

}  // namespace TarvoCore
