/*
 * Maps a class to a key and a key to a pair of functions that unbox a std::any, run the typed
 * routine and, when reading, box the result again. knownTypes gives the key and routineTable is
 * indexed by it; both list the classes in the same order and have to change together. The first
 * four classes are the exception: their lookup gives kRecordKey instead of their own position.
 * Both tables are built on first use and only read afterwards.
 */
#include "src/data/proto/VexaSerialize.h"

#include <array>
#include <memory>

#include "src/data/proto/ConfigRoutines.h"
#include "src/data/proto/ProConfigFamilies.h"
#include "src/data/proto/ProManifest.h"
#include "src/data/proto/ProRecords.h"
#include "src/data/proto/RecordRoutines.h"
#include "src/data/proto/RoutineSupport.h"

namespace Tarvo::Protobuf {

namespace {

using routines::className;

[[noreturn]] void wrongValue(const std::string& expected, const std::string& actual) {
    throw ProtoError(ProtoError::Kind::Cast, "a " + actual + " is not a " + expected);
}

// The pointer form of any_cast gives null on a mismatch instead of throwing bad_any_cast, so the
// failure can be reported as a ProtoError naming both classes. The match is on the exact type: a
// boxed const ProMatch* is not found as const ProRecord*. The reference points into the std::any
// and lives no longer than it.
template <class T> const T& unboxValue(const std::any& value) {
    const T* p = std::any_cast<T>(&value);
    if (!p)
        wrongValue(className(typeid(T)), value.has_value() ? className(value.type()) : "nothing");
    return *p;
}

// Unboxes in two steps: first the pointer to the root class, exactly as boxed, then a dynamic_cast
// down to C. An object of a class derived from C passes this cast too.
template <class C, class Root> const C& unboxMessage(const std::any& value) {
    const Root* root = unboxValue<const Root*>(value);
    // Null is handled before the cast, since dynamic_cast also gives null for a null pointer, and
    // typeid(*root) below needs an object to look at.
    if (!root)
        wrongValue(className(typeid(C)), "nothing");
    const C* c = dynamic_cast<const C*>(root);
    if (!c)
        wrongValue(className(typeid(C)), className(typeid(*root)));
    return *c;
}

// An empty std::any and a boxed null pointer both mean there is no instance to read into. An
// instance of another class is refused rather than replaced by a new one. The result shares
// ownership with the boxed pointer.
template <class C, class Root> std::shared_ptr<C> unboxExisting(const std::any& existing) {
    if (!existing.has_value())
        return nullptr;
    const auto& root = unboxValue<std::shared_ptr<Root>>(existing);
    if (!root)
        return nullptr;
    auto c = std::dynamic_pointer_cast<C>(root);
    if (!c)
        wrongValue(className(typeid(C)), className(typeid(*root)));
    return c;
}

// Plain function pointers, so the lambdas stored here cannot capture; what they need comes in as
// template arguments.
struct Routines {
    void (*write)(const std::any&, ProtoWriter&);
    std::any (*read)(std::any, ProtoReader&);
};

template <class C, class Root> constexpr Routines message() {
    return {[](const std::any& v, ProtoWriter& w) { routines::write(w, unboxMessage<C, Root>(v)); },
            [](std::any e, ProtoReader& r) -> std::any {
                // The result is converted to the root pointer before boxing because any_cast does
                // not convert: a boxed shared_ptr<ProMatch> would not be found by a caller asking
                // for shared_ptr<ProRecord>.
                return std::shared_ptr<Root>(routines::read(r, unboxExisting<C, Root>(e)));
            }};
}

// With ProRecord as both class and root, the cast accepts whichever record is boxed, and
// writeRecord receives it as the base class.
constexpr Routines envelope() {
    return {[](const std::any& v, ProtoWriter& w) {
                routines::writeRecord(w, unboxMessage<ProRecord, ProRecord>(v));
            },
            [](std::any e, ProtoReader& r) -> std::any {
                return routines::readRecord(r, unboxExisting<ProRecord, ProRecord>(e));
            }};
}

template <class T> constexpr Routines value() {
    return {[](const std::any& v, ProtoWriter& w) { routines::write(w, unboxValue<T>(v)); },
            [](std::any e, ProtoReader& r) -> std::any {
                // Reading works on a copy, so the value boxed by the caller stays as it was and
                // the result comes back in a new box.
                T v = e.has_value() ? unboxValue<T>(e) : T{};
                routines::read(r, v);
                return v;
            }};
}

// A standalone enumeration: field 1 holding the member's number, always.
template <class E, std::int32_t Lo, std::int32_t Hi> constexpr Routines enumeration() {
    return {[](const std::any& v, ProtoWriter& w) {
                const auto n = static_cast<std::int32_t>(unboxValue<E>(v));
                // Unlike putEnum, which leaves out 0 before checking it, this checks first and
                // writes 0 as well. With the range 1 to 3 a 0 throws; with 0 to 14 it is written
                // as field 1.
                if (n < Lo || n > Hi)
                    routines::enumerationError(className(typeid(E)).c_str(), n);
                w.writeInt32(1, n);
            },
            [](std::any e, ProtoReader& r) -> std::any {
                // Stands as the result when field 1 does not occur; the range check applies only
                // to numbers read from the bytes.
                E v = e.has_value() ? unboxValue<E>(e) : E{};
                // Other fields are skipped to bring the reader to the next header. If field 1
                // occurs more than once, the last number wins.
                while (r.readFieldHeader()) {
                    if (r.fieldNumber() == 1)
                        v = routines::takeEnum<E>(r, Lo, Hi, className(typeid(E)).c_str());
                    else
                        r.skipField();
                }
                return v;
            }};
}

// Key order of the table.
const std::array<Routines, VexaSerialize::kKeyCount>& routineTable() {
    // The position is the key, so an entry put in the middle shifts the keys of those after it.
    // Too few entries still compile and leave null function pointers at the end.
    static const std::array<Routines, VexaSerialize::kKeyCount> table{
        message<ProTouch, ProRecord>(),                // 0
        message<ProTMove, ProRecord>(),                // 1
        message<ProRoundBegin, ProRecord>(),           // 2
        message<ProMatchBegin, ProRecord>(),           // 3
        message<ProFieldDataCfg, ProConfig>(),         // 4
        message<ProConfig, ProConfig>(),               // 5
        message<ProFieldDataFamliy, ProConfig>(),      // 6
        message<ProRoundFactorGCfg, ProConfig>(),      // 7
        message<ProRoundFactorGFamliy, ProConfig>(),   // 8
        message<ProFieldShapeDataCfg, ProConfig>(),    // 9
        message<ProFieldShapeFamliy, ProConfig>(),     // 10
        message<ProTargetDataCfg, ProConfig>(),        // 11
        message<ProTargetDataFamily, ProConfig>(),     // 12
        message<ProTargetShapeCfg, ProConfig>(),       // 13
        message<ProTargetShapeFamily, ProConfig>(),    // 14
        message<ProTargetEffectCfg, ProConfig>(),      // 15
        message<ProTargetEffectFamily, ProConfig>(),   // 16
        message<ProSoundCfg, ProConfig>(),             // 17
        message<ProSoundFamily, ProConfig>(),          // 18
        message<ProTargetGroupCfg, ProConfig>(),       // 19
        message<ProTarGroupFamily, ProConfig>(),       // 20
        message<ProTargetScore, ProConfig>(),          // 21
        message<ProTargetScoreFamily, ProConfig>(),    // 22
        message<ProChallengeData, ProConfig>(),        // 23
        message<ProChallengeDataFamilly, ProConfig>(), // 24
        message<ProBowCfg, ProConfig>(),               // 25
        message<ProBowFamilly, ProConfig>(),           // 26
        message<ProCrosshairCfg, ProConfig>(),         // 27
        message<ProCrossFireFamilly, ProConfig>(),     // 28
        message<ProArrowCfg, ProConfig>(),             // 29
        message<ProArrowCfgFamilly, ProConfig>(),      // 30
        message<ProItemEffect, ProConfig>(),           // 31
        message<ProItemEffFamilly, ProConfig>(),       // 32
        envelope(),                                    // 33 ProRecord
        message<ProBtnRec, ProRecord>(),               // 34
        message<ProMatch, ProRecord>(),                // 35
        message<ProTMove_Half, ProRecord>(),           // 36
        message<ProMatch_HalfPrecision, ProRecord>(),  // 37
        message<ProAB_Item, ProABManifest>(),          // 38
        message<ProABManifest, ProABManifest>(),       // 39
        message<ProManifestFamily, ProABManifest>(),   // 40
        enumeration<OP, 0, 14>(),                      // 41
        enumeration<Enum_ConstraintType, 1, 3>(),      // 42
        enumeration<Enum_RewardType, 0, 2>(),          // 43
        enumeration<Enum_EffectType, 0, 9>(),          // 44
        enumeration<Enum_EffectDuration, 1, 4>(),      // 45
        value<ProTouchBegin>(),                        // 46
        value<ProTouchEnd>(),                          // 47
        value<ProTouchMove>(),                         // 48
        enumeration<Operator, 0, 3>(),                 // 49
        value<ProVec2>(),                              // 50
        enumeration<ProBtnEnum, 0, 4>(),               // 51
        value<ProVec2_Half>(),                         // 52
        enumeration<ABOperator, 0, 0>(),               // 53
    };
    return table;
}

// Keeps a key such as the -1 of GetKeyImpl from being cast to std::size_t, where it would become a
// huge index.
bool validKey(std::int32_t key) {
    return key >= 0 && key < VexaSerialize::kKeyCount;
}

} // namespace

const std::unordered_map<std::type_index, std::int32_t>& VexaSerialize::knownTypes() {
    static const std::unordered_map<std::type_index, std::int32_t> table = [] {
        // std::type_index has no default constructor, so a list shorter than kKeyCount does not
        // compile. A wrong order does compile, and would pair a class with the routines of
        // another.
        const std::array<std::type_index, kKeyCount> byKey{
            typeid(ProTouch),
            typeid(ProTMove),
            typeid(ProRoundBegin),
            typeid(ProMatchBegin),
            typeid(ProFieldDataCfg),
            typeid(ProConfig),
            typeid(ProFieldDataFamliy),
            typeid(ProRoundFactorGCfg),
            typeid(ProRoundFactorGFamliy),
            typeid(ProFieldShapeDataCfg),
            typeid(ProFieldShapeFamliy),
            typeid(ProTargetDataCfg),
            typeid(ProTargetDataFamily),
            typeid(ProTargetShapeCfg),
            typeid(ProTargetShapeFamily),
            typeid(ProTargetEffectCfg),
            typeid(ProTargetEffectFamily),
            typeid(ProSoundCfg),
            typeid(ProSoundFamily),
            typeid(ProTargetGroupCfg),
            typeid(ProTarGroupFamily),
            typeid(ProTargetScore),
            typeid(ProTargetScoreFamily),
            typeid(ProChallengeData),
            typeid(ProChallengeDataFamilly),
            typeid(ProBowCfg),
            typeid(ProBowFamilly),
            typeid(ProCrosshairCfg),
            typeid(ProCrossFireFamilly),
            typeid(ProArrowCfg),
            typeid(ProArrowCfgFamilly),
            typeid(ProItemEffect),
            typeid(ProItemEffFamilly),
            typeid(ProRecord),
            typeid(ProBtnRec),
            typeid(ProMatch),
            typeid(ProTMove_Half),
            typeid(ProMatch_HalfPrecision),
            typeid(ProAB_Item),
            typeid(ProABManifest),
            typeid(ProManifestFamily),
            typeid(OP),
            typeid(Enum_ConstraintType),
            typeid(Enum_RewardType),
            typeid(Enum_EffectType),
            typeid(Enum_EffectDuration),
            typeid(ProTouchBegin),
            typeid(ProTouchEnd),
            typeid(ProTouchMove),
            typeid(Operator),
            typeid(ProVec2),
            typeid(ProBtnEnum),
            typeid(ProVec2_Half),
            typeid(ABOperator),
        };
        std::unordered_map<std::type_index, std::int32_t> map;
        map.reserve(kKeyCount);
        // ProTouch, at position 0, is entered with kRecordKey, while ProFieldDataCfg, at position
        // 4, is entered with 4. Lookup by class therefore does not give 0 to 3; the routines there
        // run only for a caller that passes such a key itself.
        for (std::int32_t key = 0; key < kKeyCount; ++key)
            map.emplace(byKey[static_cast<std::size_t>(key)], key < 4 ? kRecordKey : key);
        return map;
    }();
    return table;
}

// The lookup is by exact class: a derived class that is not listed gives -1 even when its base is.
std::int32_t VexaSerialize::GetKeyImpl(std::type_index type) const {
    const auto& known = knownTypes();
    const auto it = known.find(type);
    return it == known.end() ? -1 : it->second;
}

void VexaSerialize::Serialize(std::int32_t key, const std::any& value, ProtoWriter& writer) const {
    if (!validKey(key))
        return;
    // For a ProMatch the key is 35: that entry unboxes the const ProRecord*, casts it to ProMatch
    // and calls the write routine of that class.
    routineTable()[static_cast<std::size_t>(key)].write(value, writer);
}

std::any VexaSerialize::Deserialize(std::int32_t key, std::any existing, ProtoReader& reader) const {
    if (!validKey(key))
        return {};
    // The box is moved on, not copied; a message inside it is the very instance the routine
    // receives to read into.
    return routineTable()[static_cast<std::size_t>(key)].read(std::move(existing), reader);
}

} // namespace Tarvo::Protobuf
