/*
 * Holds a list of named bundle items with their md5 texts, under a polymorphic base that carries
 * an operator tag.
 */
#pragma once
// The asset-bundle manifest messages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Protobuf {

enum class ABOperator : std::uint8_t { OP_MD5 = 0 };

class ProABManifest {
public:
    ProABManifest() = default;
    virtual ~ProABManifest() = default;
    ProABManifest(const ProABManifest&) = default;
    ProABManifest& operator=(const ProABManifest&) = default;

    ABOperator Op = ABOperator::OP_MD5;
};

class ProAB_Item : public ProABManifest {
public:
    ProAB_Item() { Op = ABOperator::OP_MD5; }

    std::optional<std::string> name;
    std::optional<std::string> md5;
};

class ProManifestFamily : public ProABManifest {
public:
    // Copying a family copies these pointers, so both copies then share the same items.
    std::optional<std::vector<std::shared_ptr<ProAB_Item>>> F;
};

} // namespace Tarvo::Protobuf
