#pragma once
// The match's replayable random source: Marsaglia's xorshift128 seeded with the
// match seed, drawn ahead into a list that is handed out in a cycle. A replay
// seeded with the recorded seed draws exactly the same values, bit for bit.

#include <cstdint>
#include <vector>

class RandomGenerator {
public:
    explicit RandomGenerator(int32_t seed);

    // Empties the list and draws `count` new values, continuing the sequence.
    // The hand-out position is kept.
    void Init(int32_t count);
    // Empties the list and rewinds the hand-out position (the count is kept).
    void Clear();

    // The next value in [0, 1]; cycles through the drawn values. Without any
    // value it logs an error and returns 0 without advancing.
    float GetValue();
    // floor(min + (max - min) * v) in single precision; may return max itself.
    int32_t GetRange(int32_t min, int32_t max);
    float GetRange(float min, float max);
    // As GetRange(min, max), with the value at `index` (wrapped into the list)
    // instead of the next one; does not advance.
    int32_t GetRange(int32_t index, int32_t min, int32_t max);

    int32_t index() const { return m_index; }
    int32_t count() const { return m_count; }
    const std::vector<float>& values() const { return m_listValues; }

private:
    struct XorShift128 {
        uint32_t x, y, z, w;
        float next();
    };

    float valueAt(int32_t index) const;
    static int32_t scale(int32_t min, int32_t max, float v);

    std::vector<float> m_listValues;
    int32_t m_index = 0;
    int32_t m_count = 0;
    XorShift128 random;
};
