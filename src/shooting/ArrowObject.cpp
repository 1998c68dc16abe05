#include "src/shooting/ArrowObject.h"

#include "engine/scene/FieldArchive.h"

void ArrowObject::serialize(engine::FieldArchive& ar) {
    ar("TIME_PART", TIME_PART)("m_transHeader", m_transHeader);
}
