#pragma once

namespace engine::physics {

// How a force or torque acts on a body in the next step of dt seconds:
// Force changes the velocity by value·dt/mass (by I⁻¹·value·dt for torque),
// Impulse by value/mass (I⁻¹·value), Acceleration by value·dt whatever the mass.
enum class ForceMode { Force, Impulse, Acceleration };

}  // namespace engine::physics
