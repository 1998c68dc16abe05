#include "src/shooting/ShootFps.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A sampler on a manual clock.
struct Sampler {
    float now = 0.0f;
    ShootFps fps;
    Sampler() {
        fps.clock([this] { return now; });
    }
    // One frame at each of these real times.
    void framesAt(std::initializer_list<float> times) {
        for (float t : times) {
            now = t;
            fps.Update();
        }
    }
};

TEST(ShootFps, AverageOfPerFrameSamples) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        int32_t expected;
    };
    const Case cases[] = {
        {"all frames in the first half second", {0.1f, 0.2f, 0.3f, 0.5f}, 0},
        // Period 1 closes at 0.6 with 3 frames: rate 6; samples 0, 0, 6, 6, 6.
        {"one closed period", {0.2f, 0.4f, 0.6f, 0.7f, 0.8f}, 4},
        // Samples 2, 2, 4, 2: mean 2.5.
        {"rounded half up", {0.55f, 0.65f, 1.05f, 1.55f}, 3},
        // After a 2 s stall the first frame closes the overdue period (2 frames, rate 4),
        // and each of the next four closes one more with one frame counted (rate 2).
        // Samples 0, 4, 2, 2, 2, 2, 2: mean 14 / 7 = 2 (a period restarted after the late
        // frame would give 0, 4, 4, 4, 4, 4, 4 and 3).
        {"a stall closes one overdue period per frame", {0.1f, 2.6f, 2.61f, 2.62f, 2.63f, 2.64f, 2.65f}, 2},
    };
    for (const Case& c : cases) {
        Sampler s;
        s.fps.Start();
        for (float t : c.frames)
            s.framesAt({t});
        EXPECT_EQ(s.fps.End(), c.expected) << c.what;
    }
}

TEST(ShootFps, EndAndStartEdges) {
    Sampler s;
    EXPECT_EQ(s.fps.End(), 0) << "End without Start";
    s.framesAt({0.1f, 0.7f}); // not running: no samples
    s.now = 0.0f;
    s.fps.Start();
    s.framesAt({0.2f, 0.4f, 0.6f, 0.7f}); // samples 0, 0, 6, 6: 3
    EXPECT_EQ(s.fps.End(), 3);
    EXPECT_EQ(s.fps.End(), 0) << "the second End";
    EXPECT_FALSE(s.fps.running());

    // A second Start discards what the first one sampled.
    s.now = 10.0f;
    s.fps.Start();
    s.framesAt({10.6f, 10.7f, 10.8f}); // 1 frame in the first period: 2, 2, 2
    s.fps.Start();
    s.framesAt({10.9f, 11.0f});
    EXPECT_EQ(s.fps.End(), 0);
    EXPECT_EQ(ShootFps().End(), 0) << "a fresh sampler with no samples";
}

TEST(ShootFps, EndOnAnotherThreadWhileFramesUpdate) {
    Sampler s;
    std::atomic<float> clock{0.0f};
    s.fps.clock([&] { return clock.load(); });
    s.fps.Start();
    std::atomic<bool> stop{false};
    std::thread frames([&] {
        for (int i = 0; !stop; ++i) {
            clock = static_cast<float>(i) * 0.01f;
            s.fps.Update();
        }
    });
    while (clock.load() < 2.0f)
        std::this_thread::yield();
    const int32_t fps = s.fps.End();
    stop = true;
    frames.join();
    // 100 frames a second of the manual clock after the first half second of
    // zeros, sampled over at least 2 s.
    EXPECT_GE(fps, 75);
    EXPECT_LE(fps, 100);
    EXPECT_EQ(s.fps.End(), 0);
}

TEST(ShootFps, SharedInstanceReadsTheWorldClockByDefault) {
    ShootFps& a = ShootFps::Instance();
    EXPECT_EQ(&a, &ShootFps::Instance());
    // Without a world the clock reads 0 and nothing breaks.
    a.Start();
    a.Update();
    EXPECT_EQ(a.End(), 0);
}

} // namespace
