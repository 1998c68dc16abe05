#pragma once
// Bases of the JSON records. A JSON row (one line of a JSON-lines table)
// derives from UniqueBaseData and answers its key from one of its fields; a
// record without a key (the engine config) derives from BaseData.
//
// Each row type also has the free functions from_json(const Json&, Row&) and
// to_json(Json&, const Row&) found by argument-dependent lookup: from_json
// fills the fields the object names (by exact member name) and leaves the
// others as they are; to_json writes every field so that from_json reads back
// an equal row.

namespace Tarvo::Data {

template <class K> class UniqueBaseData {
public:
    using KeyType = K;
    virtual ~UniqueBaseData() = default;
    virtual K getKey() const = 0;
};

class BaseData {
public:
    virtual ~BaseData() = default;
};

} // namespace Tarvo::Data
