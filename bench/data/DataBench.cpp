// Start-up cost of the table reads: a keyed protobuf table and a JSON-lines
// table of n rows, read as the data core reads them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/device/Paths.h"
#include "engine/io/Files.h"
#include "src/data/AimParamProxy.h"
#include "src/data/TargetDataProxy.h"
#include "tools/tablec/TableCompiler.h"

namespace {

namespace fs = std::filesystem;

// The first call picks the folder and points Paths at it; later calls return the same path. A
// table must not be read before that first call. The process id in the name keeps two runs at the
// same time apart.
const fs::path& root() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("tarvo-data-bench-" + std::to_string(::getpid()));
        engine::device::Paths::Configure(d / "persist", d / "streaming");
        return d;
    }();
    return dir;
}

// An empty name yields the folder with a trailing separator, whose parent_path is the Config
// folder itself. The writers use that to create it.
fs::path configFile(const char* name) {
    return root() / "persist" / "ReadWritePath" / "Config" / name;
}

// Replaces the table file with n rows whose IDs run from 1 to n, so no two rows share a key.
void writeTargets(int n) {
    tools::tablec::Json rows = tools::tablec::Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"ID", i},
                        {"ResourceName", "Target" + std::to_string(i)},
                        {"Life", 3},
                        {"PosX", 1.5},
                        {"PosZ", 20.25},
                        {"CtrlAniFileName", "walk"},
                        {"Scale", 1}});
    // The rows are written as JSON and compiled to the table's binary form here, outside the timed
    // loop.
    const auto bytes = tools::tablec::TableCompiler::compile({{"rows", rows}}, "TargetData.cfg");
    engine::io::CreateDirectories(configFile("").parent_path());
    engine::io::WriteAllBytes(configFile("TargetData.cfg"), bytes);
}

// dump() without an indent keeps each object on one line, which the one-row-per-line format
// depends on.
void writeAim(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text +=
            nlohmann::json{
                {"ID", i}, {"xRotValue", 0.5}, {"Velocity", 3.0}, {"AimMethod", "New"}, {"IsTrack", true}}
                .dump() +
            "\n";
    engine::io::CreateDirectories(configFile("").parent_path());
    engine::io::WriteAllText(configFile("AimParam.cfg"), text);
}

// The file is written once, then the same table object loads it again in each iteration. The
// timing therefore covers the file read and the parse, not the construction of the proxy.
void BM_ReadKeyedProtoTable(benchmark::State& state) {
    writeTargets(static_cast<int>(state.range(0)));
    Tarvo::Data::TargetDataProxy table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.loadFromConfig());
        benchmark::DoNotOptimize(table.instance.size());
    }
    // Reports rows per second, so the runs with 100 and 10000 rows can be compared directly:
    // similar rates mean the cost grows in line with the row count.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadKeyedProtoTable)->Arg(100)->Arg(10000);

void BM_ReadJsonLinesTable(benchmark::State& state) {
    writeAim(static_cast<int>(state.range(0)));
    Tarvo::Data::AimParamProxy table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.loadFromConfig());
        benchmark::DoNotOptimize(table.instance.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadJsonLinesTable)->Arg(100)->Arg(10000);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Configures Paths before the first benchmark runs.
    root();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be removed leaves the exit
    // code at 0.
    fs::remove_all(root(), ec);
    return 0;
}
