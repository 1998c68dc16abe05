#pragma once
// The touch samplers of the match recorder: each one keeps what it sampled of
// the touch in progress and turns it into its record message.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "src/data/proto/ProRecords.h"

namespace Tarvo::Record {

// The kind tag of an exporter (begin 0, move 1, end 2); the button values name
// the presses a recording can hold.
enum class Operator : std::uint8_t {
    OP_TOUCH_BEGIN = 0,
    OP_TOUCH_MOVE = 1,
    OP_TOUCH_END = 2,
    OP_BTN_CANCEL = 3,
    OP_BTN_SWITCHHAND = 4,
    OP_BTN_QUIT = 5,
};

class BaseExporter {
public:
    explicit BaseExporter(Operator op) : Op(op) {}
    virtual ~BaseExporter() = default;

    Operator Op;
};

// A sampler that turns what it holds into the message T.
template <class T> class IExporter {
public:
    virtual ~IExporter() = default;
    virtual void sample(float normalized_time, const glm::vec3& Pos) = 0;
    virtual T toProto() const = 0;
};

// One moment of a touch: its time since the match began and its screen position.
class TouchBaseExporter : public BaseExporter {
public:
    using BaseExporter::BaseExporter;

    void sample(float t, const glm::vec3& pos) {
        NormalizedTime = t;
        TouchPos = pos;
    }

    float NormalizedTime = 0;
    glm::vec3 TouchPos{0.0f};
};

class TouchBegin_Exporter : public TouchBaseExporter, public IExporter<Protobuf::ProTouchBegin> {
public:
    TouchBegin_Exporter() : TouchBaseExporter(Operator::OP_TOUCH_BEGIN) {}

    void sample(float t, const glm::vec3& pos) override { TouchBaseExporter::sample(t, pos); }
    Protobuf::ProTouchBegin toProto() const override;

    bool TouchUI = false; // the touch began over a control
};

class TouchEnd_Exporter : public TouchBaseExporter, public IExporter<Protobuf::ProTouchEnd> {
public:
    TouchEnd_Exporter() : TouchBaseExporter(Operator::OP_TOUCH_END) {}

    void sample(float t, const glm::vec3& pos) override { TouchBaseExporter::sample(t, pos); }
    Protobuf::ProTouchEnd toProto() const override;
};

// The moves of one touch: the aim pairs (one per physics step of aiming) and
// the finger's screen track.
class TouchMove_Exporter : public BaseExporter, public IExporter<Protobuf::ProTouchMove> {
public:
    // The sampling interval the record states; the pairs are one per physics
    // step whatever it says.
    static constexpr std::int32_t FrameInverval = 10;

    TouchMove_Exporter() : BaseExporter(Operator::OP_TOUCH_MOVE) {}

    void Clear();
    // A point of the finger's track; the time is not kept.
    void sample(float normalized_time, const glm::vec3& Pos) override;
    // An aim pair: the aim's last rotation and its recorded rotation.
    void sample2(const Protobuf::ProVec2& r, const Protobuf::ProVec2& pr);
    Protobuf::ProTouchMove toProto() const override;

    std::vector<Protobuf::ProVec2> moveR;
    std::vector<Protobuf::ProVec2> movePR;
    std::vector<Protobuf::ProVec2> screenMove;
};

} // namespace Tarvo::Record
