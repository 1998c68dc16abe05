/*
 * Keeps the current target manager as a non-owning pointer; destroying a manager already replaced
 * leaves its successor registered.
 */
#include "src/shooting/TargetLookup.h"

namespace {
ITargetLookup* g_manager = nullptr;
}

ITargetLookup::ITargetLookup() : life_(std::make_shared<const int>(0)) {}

ITargetLookup::~ITargetLookup() {
    if (g_manager == this)
        g_manager = nullptr;
}

ITargetLookup* ITargetLookup::tm() {
    return g_manager;
}

void ITargetLookup::tm(ITargetLookup* manager) {
    g_manager = manager;
}
