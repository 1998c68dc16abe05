#pragma once
// Write and read routines of the match record, its half-precision form and
// the manifest. Value structures are read in place; message classes are read
// into the given instance, created when there is none.

#include <memory>

#include "src/data/proto/ProManifest.h"
#include "src/data/proto/ProRecords.h"
#include "src/data/proto/ProtoReader.h"
#include "src/data/proto/ProtoWriter.h"

namespace Tarvo::Protobuf::routines {

#define TARVO_PROTO_VALUE_ROUTINES(Type)                                                                     \
    void write(ProtoWriter& w, const Type& v);                                                               \
    void read(ProtoReader& r, Type& v);

TARVO_PROTO_VALUE_ROUTINES(ProVec2)
TARVO_PROTO_VALUE_ROUTINES(ProTouchBegin)
TARVO_PROTO_VALUE_ROUTINES(ProTouchEnd)
TARVO_PROTO_VALUE_ROUTINES(ProTouchMove)
TARVO_PROTO_VALUE_ROUTINES(ProVec2_Half)

#undef TARVO_PROTO_VALUE_ROUTINES

#define TARVO_PROTO_ROUTINES(Class)                                                                          \
    void write(ProtoWriter& w, const Class& v);                                                              \
    std::shared_ptr<Class> read(ProtoReader& r, std::shared_ptr<Class> v);

// The entries' own messages, without the envelope.
TARVO_PROTO_ROUTINES(ProMatchBegin)
TARVO_PROTO_ROUTINES(ProRoundBegin)
TARVO_PROTO_ROUTINES(ProTouch)
TARVO_PROTO_ROUTINES(ProTMove)
TARVO_PROTO_ROUTINES(ProBtnRec)
TARVO_PROTO_ROUTINES(ProMatch)
TARVO_PROTO_ROUTINES(ProTMove_Half)
TARVO_PROTO_ROUTINES(ProMatch_HalfPrecision)
TARVO_PROTO_ROUTINES(ProABManifest)
TARVO_PROTO_ROUTINES(ProAB_Item)
TARVO_PROTO_ROUTINES(ProManifestFamily)

#undef TARVO_PROTO_ROUTINES

// About the bytes a recording will take (a little more for typical values),
// to make room for them up front.
std::size_t sizeHint(const ProMatch& v);

// The record envelope: the wire form of a ProRecord and of the four entry
// classes carried by it.
void writeRecord(ProtoWriter& w, const ProRecord& v);
std::shared_ptr<ProRecord> readRecord(ProtoReader& r, std::shared_ptr<ProRecord> v);

namespace members {
inline constexpr std::int32_t Operator_lo = 0, Operator_hi = 3;
inline constexpr std::int32_t ProBtnEnum_lo = 0, ProBtnEnum_hi = 4;
inline constexpr std::int32_t ABOperator_lo = 0, ABOperator_hi = 0;
} // namespace members

} // namespace Tarvo::Protobuf::routines
