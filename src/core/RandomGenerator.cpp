/*
 * Draws floats from a four-word state into a list and serves them by index. GetValue walks the
 * list through m_index, while the indexed GetRange leaves m_index alone. Init has to run first,
 * and a replay needs the same order of Init and GetValue calls to get the same results.
 */
#include "src/core/RandomGenerator.h"

#include <cmath>

#include "engine/base/Log.h"

RandomGenerator::RandomGenerator(int32_t seed)
    : random{static_cast<uint32_t>(seed), 842502087u, 3579807591u, 273326509u} {}

float RandomGenerator::XorShift128::next() {
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    // Top bit cleared, scaled by 2^-31 in double, then stored as a float:
    // the rounding to float can give exactly 1.0.
    const double v = static_cast<double>(w & 0x7FFFFFFFu) * 4.656612873077393e-10;
    return static_cast<float>(v);
}

void RandomGenerator::Init(int32_t count) {
    m_count = count;
    m_listValues.clear();
    for (int32_t i = 0; i < count; ++i) m_listValues.push_back(random.next());
}

void RandomGenerator::Clear() {
    m_listValues.clear();
    m_index = 0;
}

float RandomGenerator::GetValue() {
    // Clear keeps m_count, so the list itself has to be tested too.
    if (m_listValues.empty() || m_count <= 0) {
        engine::log::error("RandomGenerator: GetValue without drawn values (call Init first)");
        return 0.0f;
    }
    // Init keeps m_index, which may now lie past a shorter list: after Init(5), an index of 7
    // reads entry 2.
    const float v = valueAt(m_index);
    m_index = (m_index + 1) % m_count;
    return v;
}

float RandomGenerator::valueAt(int32_t index) const {
    const int32_t size = static_cast<int32_t>(m_listValues.size());
    int32_t i = index % size;
    // The remainder keeps the sign of index: with 5 values, -1 stays -1 and becomes 4.
    if (i < 0) i += size;
    return m_listValues[static_cast<size_t>(i)];
}

int32_t RandomGenerator::scale(int32_t min, int32_t max, float v) {
    const float fmin = static_cast<float>(min);
    const float fmax = static_cast<float>(max);
    const float r = fmin + (fmax - fmin) * v;
    // Floor and a plain cast differ below zero: min -5, max 5 and v 0.25 give -2.5, which becomes
    // -3 rather than -2.
    return static_cast<int32_t>(std::floor(r));
}

int32_t RandomGenerator::GetRange(int32_t min, int32_t max) { return scale(min, max, GetValue()); }

float RandomGenerator::GetRange(float min, float max) { return (max - min) * GetValue() + min; }

int32_t RandomGenerator::GetRange(int32_t index, int32_t min, int32_t max) {
    if (m_listValues.empty() || m_count <= 0) {
        engine::log::error("RandomGenerator: GetRange without drawn values (call Init first)");
        return scale(min, max, 0.0f);
    }
    // Position modulo the drawn count; a negative index wraps to the end.
    int32_t i = index % m_count;
    if (i < 0) i += m_count;
    return scale(min, max, valueAt(i));
}
