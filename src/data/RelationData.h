#pragma once
// A pair of a file name and a data type.

#include <string>
#include <typeindex>
#include <utility>

namespace Tarvo::Data {

class RelationData {
public:
    RelationData(std::string fileName, std::type_index typeOfData)
        : fileName(std::move(fileName)), typeOfData(typeOfData) {}

    std::string fileName;
    std::type_index typeOfData;
};

} // namespace Tarvo::Data
