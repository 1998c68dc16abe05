/*
 * Generates a valid and a broken WAV file, loads both through Resources by path without extension,
 * and checks the clip's length, its stored path and the file name in the log.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

// A mono 16-bit PCM WAV of `samples` silent samples at 8000 Hz.
std::string wav(std::uint32_t samples) {
    // WAV numbers are little-endian, so the low byte goes first: 8000 (0x1F40) becomes 40 1F 00
    // 00.
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s.push_back(char(v & 0xff));
        s.push_back(char(v >> 8));
    };
    std::string s = "RIFF";
    // The RIFF size counts the bytes after this field: 4000 samples give 36 + 8000 = 8036.
    u32(s, 36 + samples * 2);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1); // PCM
    u16(s, 1); // mono
    u32(s, 8000);
    // Bytes per second: 8000 samples of 2 bytes.
    u32(s, 16000);
    u16(s, 2);
    u16(s, 16);
    s += "data";
    u32(s, samples * 2);
    s.append(samples * 2, '\0');
    return s;
}

TEST_F(AssetsTest, AudioClipsLoadByPathWithTheirLength) {
    resource("Sound/hit.wav", wav(4000));
    resource("Sound/bad.wav", "RIFF....WAVEjunk");
    Resources& res = open().resources();
    auto clip = res.load<AudioClip>("Sound/hit");
    ASSERT_TRUE(clip);
    // 4000 samples at 8000 Hz last half a second.
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    EXPECT_EQ(clip->resourcePath(), "Sound/hit");
    log::Capture logs;
    EXPECT_FALSE(res.load<AudioClip>("Sound/bad"));
    EXPECT_TRUE(logs.contains("bad.wav"));
    EXPECT_FALSE(res.load<AudioClip>("Sound/none"));
}

} // namespace
} // namespace engine::test
