#pragma once
// The test aid --grade: fixes the device grade (quality level and looks) in
// place of what the hardware probe finds, for screenshots and checks from
// outside.

#include <optional>
#include <string>

#include "src/services/DetectHardware.h"

namespace app {

// "low", "middle", "high"; none for another text.
std::optional<End_Device> gradeFromName(const std::string& name);
// Makes the hardware description the core creates at start-up report `grade`.
// Call after the game's services are installed.
void fixGrade(End_Device grade);

} // namespace app
