#include "src/services/TouchExporters.h"

#include "src/services/Vec3Extend.h"

namespace Tarvo::Record {

using Protobuf::ProVec2;

Protobuf::ProTouchBegin TouchBegin_Exporter::toProto() const {
    Protobuf::ProTouchBegin proto;
    proto.t = NormalizedTime;
    proto.pos = Vec3Extend::toProVec2(TouchPos);
    proto.ti = TouchUI;
    return proto;
}

Protobuf::ProTouchEnd TouchEnd_Exporter::toProto() const {
    Protobuf::ProTouchEnd proto;
    proto.t = NormalizedTime;
    proto.pos = Vec3Extend::toProVec2(TouchPos);
    return proto;
}

void TouchMove_Exporter::Clear() {
    moveR.clear();
    movePR.clear();
    screenMove.clear();
}

void TouchMove_Exporter::sample(float, const glm::vec3& Pos) {
    screenMove.push_back(Vec3Extend::toProVec2(Pos));
}

void TouchMove_Exporter::sample2(const ProVec2& r, const ProVec2& pr) {
    moveR.push_back(r);
    movePR.push_back(pr);
}

Protobuf::ProTouchMove TouchMove_Exporter::toProto() const {
    Protobuf::ProTouchMove proto;
    proto.frameInv = FrameInverval;
    proto.v1 = moveR;
    proto.v2 = movePR;
    return proto;
}

} // namespace Tarvo::Record
