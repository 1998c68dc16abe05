/*
 * Keeps a scar object switched off and hangs it under an arrow's head node.
 */
#include "src/shooting/ArrowScar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/VexaUtils.h"
#include "src/shooting/ArrowObject.h"

void ArrowScar::onStart() {
    trans = &gameObject();
    gameObject().setActive(false);
}

void ArrowScar::addParent(ArrowObject* ao) {
    if (!ao || !ao->m_transHeader)
        return;
    VexaUtils::AddChild(&gameObject(), ao->m_transHeader.get());
    // Comes after AddChild, because a local position counts from the current parent.
    transform().localPosition(engine::vec3(0.0f));
}

void ArrowScar::showScar(ArrowObject* /*ao*/, const glm::vec3& /*Normal*/) {}
