// Costs of the player's save road: enciphering and deciphering the record
// (the key derivation runs on every call), a whole save of "usr.bin", and the
// gzip text codec that carries a match recording between screens.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "src/core/TextCodecs.h"
#include "src/data/Crypto.h"
#include "src/data/LocalIOManager.h"
#include "src/data/LocalUserManager.h"

namespace {

// Each benchmark prepares its input before its loop, so only the cipher, save or gzip calls are
// timed. Both cipher benchmarks work on this one record, a default user with 200 medals dumped as
// JSON, and with the same key, so their times can be compared. The save works in a directory of
// its own under the system's temp path.
std::string recordJson() {
    Tarvo::Data::LocalUserData data;
    Tarvo::Data::LocalUser user;
    Tarvo::Data::LocalUserManager::makeDefaultValue(user);
    user.levelMedal = std::vector<Tarvo::Data::MedalData>(200, Tarvo::Data::MedalData{1, 4});
    data.user = user;
    return engine::io::json::Dump(data.toJson());
}

void BM_EncryptRecord(benchmark::State& state) {
    const std::string text = recordJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarvo::Data::Crypto::EncryptStringAES(text, "QUARTZFERN"));
}
BENCHMARK(BM_EncryptRecord);

void BM_DecryptRecord(benchmark::State& state) {
    const std::string cipher = Tarvo::Data::Crypto::EncryptStringAES(recordJson(), "QUARTZFERN");
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarvo::Data::Crypto::DecryptStringAES(cipher, "QUARTZFERN"));
}
BENCHMARK(BM_DecryptRecord);

void BM_SaveUserFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "persist_bench";
    std::filesystem::create_directories(dir);
    Tarvo::Data::LocalUserManager store(Tarvo::Data::LocalIOManager::getInstance(dir.string()));
    // Loaded once before the loop, so the time is that of save alone.
    auto data = store.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.save(&data));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveUserFile)->Unit(benchmark::kMicrosecond);

void BM_GZipRecording(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += "{\"t\":" + std::to_string(i) + ",\"x\":0.25,\"y\":0.75},";
    for (auto _ : state) {
        auto packed = Tarvo::Util::GZip::Compress(text);
        benchmark::DoNotOptimize(Tarvo::Util::GZip::Decompress(*packed));
    }
    // An iteration both packs and unpacks but counts the plain text once, so the rate is that of
    // the round trip.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
// An entry takes 25 characters plus the digits of i: 2,690 bytes for 100 entries, 288,890 for
// 10,000.
BENCHMARK(BM_GZipRecording)->Arg(100)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
