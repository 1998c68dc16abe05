#pragma once
// The match record: one ProMatch per match, holding its entries in time order.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvo::Protobuf {

enum class Operator : std::uint8_t { OP_TOUCH = 0, OP_BTN = 1, OP_Match = 2, OP_Round = 3 };

enum class ProBtnEnum : std::uint8_t {
    BTN_CANCEL = 0,
    BTN_HAND = 1,
    BTN_PAUSE = 2,
    BTN_JUMPATTEND = 3,
    BTN_SHOP = 4,
};

// Value structures: copied by value, never absent.
struct ProVec2 {
    float x = 0;
    float y = 0;
};

// A plain 3D value for conversions; no recording carries it.
struct ProVec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct ProTouchBegin {
    float t = 0;
    ProVec2 pos;
    bool ti = false; // the touch began on a user-interface element
};

struct ProTouchEnd {
    float t = 0;
    ProVec2 pos;
};

struct ProTouchMove {
    std::int32_t frameInv = 0;
    std::optional<std::vector<ProVec2>> v1; // aim pivot angles, one per sample
    std::optional<std::vector<ProVec2>> v2; // body angles sent to the recorder
};

// Base of every record entry; Op tags its kind.
class ProRecord {
public:
    ProRecord() = default;
    virtual ~ProRecord() = default;
    ProRecord(const ProRecord&) = default;
    ProRecord& operator=(const ProRecord&) = default;

    Operator Op = Operator::OP_TOUCH;
};

class ProMatchBegin : public ProRecord {
public:
    ProMatchBegin() { Op = Operator::OP_Match; }

    std::int32_t aid = 0;  // arm
    std::int32_t bid = 0;  // bow
    std::int32_t cid = 0;  // crosshair
    std::int32_t arid = 0; // arrow
    std::int32_t fid = 0;  // field
    std::int32_t rwd = 0;  // reward arrows
};

class ProRoundBegin : public ProRecord {
public:
    ProRoundBegin() { Op = Operator::OP_Round; }

    // A round score brought into the 16-bit range of `s`: values beyond it
    // stop at its ends instead of wrapping.
    static std::int16_t saturate(std::int32_t value);

    std::int16_t r = 0; // round index
    ProVec2 w;          // the round's wind
    std::int16_t s = 0; // the round's score
};

class ProTouch : public ProRecord {
public:
    ProTouch() { Op = Operator::OP_TOUCH; }

    ProTouchBegin begin;
    ProTouchEnd end;
    ProTouchMove move;
};

// The finger's screen track of one touch.
class ProTMove : public ProRecord {
public:
    float t = 0;
    std::optional<std::vector<ProVec2>> m;
};

class ProBtnRec : public ProRecord {
public:
    ProBtnRec() { Op = Operator::OP_BTN; }

    float t = 0;
    ProBtnEnum b = ProBtnEnum::BTN_CANCEL;
};

using ProRecordList = std::vector<std::shared_ptr<ProRecord>>;

class ProMatch : public ProRecord {
public:
    ProMatch() { Op = Operator::OP_Match; }

    std::optional<ProRecordList> rec;
    std::optional<std::vector<std::shared_ptr<ProTMove>>> trec;
    std::optional<std::vector<std::shared_ptr<ProBtnRec>>> brec;
    std::int32_t fr = 0; // frame-rate figure of the match
    std::int32_t s = 0;  // match seed
};

// Half-precision form of the recording.
struct ProVec2_Half {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
};

class ProTMove_Half : public ProRecord {
public:
    std::uint16_t t = 0;
    std::optional<std::vector<ProVec2_Half>> m;
};

class ProMatch_HalfPrecision : public ProRecord {
public:
    ProMatch_HalfPrecision() { Op = Operator::OP_Match; }

    std::optional<ProRecordList> rec;
    std::optional<std::vector<std::shared_ptr<ProTMove_Half>>> trec;
    std::optional<std::vector<std::shared_ptr<ProBtnRec>>> brec;
};

} // namespace Tarvo::Protobuf
