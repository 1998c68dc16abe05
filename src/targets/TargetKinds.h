#pragma once
// The kinds of target that fight back, fly or explode, in one include for the
// target object and the target manager.

#include "src/targets/Breakables.h"
#include "src/targets/ExplodingFruit.h"
#include "src/targets/PhysicalTarget.h"
#include "src/targets/Terrorist.h"
