#pragma once
// Reads recordings back for the replay: lists the recordings folder and loads
// one recording into a match message. The listing and the file reading run on
// the worker; the results are put in place and announced on the main thread
// ("reca" for the list, "reco" for a loaded match), where the screen reads them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "src/core/ArchiveLimits.h"
#include "src/data/proto/ProRecords.h"
#include "src/services/RecSimpleInfo.h"
#include "src/services/RecordTasks.h"

namespace Tarvo::Record {

class WatchMatchImporter {
public:
    static constexpr const char* LoadFolder = "Rec";
    static constexpr const char* kListReady = "reca";
    static constexpr const char* kMatchLoaded = "reco";

    using RecList = std::vector<std::shared_ptr<RecSimpleInfo>>;

    // The game's importer, made on first use.
    static WatchMatchImporter* getInstance();

    explicit WatchMatchImporter(RecordTasks tasks, Util::ArchiveLimits limits = {});

    // Lists the ".so" files of the folder (not its subfolders), sorted by
    // name, then sends "reca". Without the folder nothing happens.
    void loadAsyncRecSample();
    // Reads and decodes the entry's file on the worker, then sends "reco";
    // a damaged file gives no match. No entry, or no such file, does nothing.
    void loadOneRec(const std::shared_ptr<RecSimpleInfo>& one);
    // Decodes the bytes at once and sends "reco"; no bytes do nothing.
    void loadOneRec(const std::vector<std::uint8_t>* data);

    const RecList& allSnap() const { return allRec; }
    std::shared_ptr<Protobuf::ProMatch> match() const { return _match; }
    // The first record of the loaded match when it is a match begin.
    std::shared_ptr<Protobuf::ProMatchBegin> matchBegin() const;

    // The recording of bytes, or none when they do not decode or are not
    // shaped as a recording (the match begin first, one track per touch);
    // a refusal is logged once, naming source.
    static std::shared_ptr<Protobuf::ProMatch> decode(std::span<const std::uint8_t> bytes,
                                                      const std::string& source);
    // The whole file, or none (logged, naming the file) when it cannot be
    // read or is longer than the cap, which is checked before reading.
    static std::optional<std::vector<std::uint8_t>> readWhole(const std::filesystem::path& file,
                                                              const Util::ArchiveLimits& limits);

private:
    RecordTasks tasks_;
    Util::ArchiveLimits limits_;
    RecList allRec;
    std::shared_ptr<Protobuf::ProMatch> _match;
};

} // namespace Tarvo::Record
