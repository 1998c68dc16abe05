// Costs of the io and mvc paths the game runs per match or per save: the
// recording hand-over text (gzip + base64), an enciphered save (PBKDF2 key,
// AES-256-CBC, base64) and a notification delivered to many mediators.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/io/Base64.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/mvc/Facade.h"

namespace {

using namespace engine;

// Repeats one small JSON element until the text reaches `size`, then cuts it to exactly that
// length. Index 0 gives {"t":0,"x":0}, and index 1081 gives {"t":17296,"x":1},. The cut can fall
// inside an element, so the result only serves as bytes to pack, not as JSON to parse.
io::Bytes RecordingLikeText(std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i) {
        text.append("{\"t\":").append(std::to_string(i * 16));
        text.append(",\"x\":").append(std::to_string(i % 1080)).append("},");
    }
    text.resize(size);
    return io::ToBytes(text);
}

// Times both directions together. The input is built once before the loop, so its cost stays out
// of the figure.
void GzipBase64RoundTrip(benchmark::State& state) {
    const io::Bytes text = RecordingLikeText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::string packed = io::Base64Encode(*io::GzipCompress(text));
        auto back = io::GzipDecompress(*io::Base64Decode(packed));
        benchmark::DoNotOptimize(back);
    }
    // Counts the unpacked size once per iteration, although the bytes go through both directions.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(GzipBase64RoundTrip)->Arg(16 << 10)->Arg(256 << 10);

// The key is derived inside the loop, so each iteration pays for the 1000 rounds as well as the
// cipher. The 32-byte key is what AES-256 takes, and the 16-byte IV is one AES block.
void EncipheredSave(benchmark::State& state) {
    const io::Bytes salt = io::RandomBytes(14);
    const io::Bytes json = RecordingLikeText(4096);
    for (auto _ : state) {
        const io::Bytes key = io::Pbkdf2HmacSha1("QUARTZFERN", salt, 1000, 32);
        const io::Bytes iv = io::RandomBytes(16);
        const std::string text = io::Base64Encode(*io::Aes256CbcEncrypt(key, iv, json));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(EncipheredSave);

class Listener : public mvc::Mediator {
public:
    // The index becomes the mediator's name, so the listeners of one facade are registered under
    // different names.
    explicit Listener(int i) : Mediator(std::to_string(i)) {}
    std::vector<std::string> ListNotificationInterests() const override { return {"loadpro", "cred"}; }
    void HandleNotification(const mvc::Notification& n) override {
        if (const float* f = n.BodyAs<float>())
            sum += *f;
    }
    float sum = 0;
};

// One iteration is one send to all registered listeners, so divide by the argument for the cost
// per mediator. The name sent must stay in Listener's interest list.
void NotificationToMediators(benchmark::State& state) {
    mvc::Facade facade;
    for (int i = 0; i < state.range(0); ++i)
        facade.RegisterMediator(std::make_shared<Listener>(i));
    for (auto _ : state)
        facade.SendNotification("loadpro", 0.5f);
}
BENCHMARK(NotificationToMediators)->Arg(1)->Arg(20);

} // namespace

BENCHMARK_MAIN();
