/*
 * Turns recording files or raw bytes into a ProMatch whose first record is the match begin and
 * which has as many tracks as touches. An asynchronous load makes two hops: a worker job builds
 * the result behind a shared pointer, then a main-thread job stores it in the member and sends the
 * notification. The members allRec and _match thus stay on the main thread as long as the byte
 * overload of loadOneRec is called there too. Both loading routes end in decode, and a refused
 * recording is still announced, as a null match, so a listener must check match() after the
 * notice.
 */
#include "src/services/WatchMatchImporter.h"

#include <exception>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "src/core/Singleton.h"
#include "src/core/VexaFacade.h"
#include "src/data/proto/VexaProtobuf.h"

namespace Tarvo::Record {

using Protobuf::ProMatch;
using Protobuf::ProMatchBegin;
using Protobuf::ProTouch;

namespace {

// Reads in blocks of this size until the end of the file.
constexpr std::size_t kReadBlock = 0x800000;

void refuse(const std::string& source, const std::string& why) {
    engine::log::error("WatchMatchImporter: " + source + " refused: " + why);
}

// Why the match cannot be replayed, or empty when it can.
std::string shapeFault(const ProMatch& match) {
    // Checked first because front() on an empty list is undefined.
    if (!match.rec || match.rec->empty())
        return "it holds no records";
    // A null first record fails this cast too, so it is reported as a missing match begin.
    if (!std::dynamic_pointer_cast<ProMatchBegin>(match.rec->front()))
        return "its first record is not the match begin";
    std::size_t touches = 0;
    for (const auto& record : *match.rec) {
        if (!record)
            return "it holds an empty record";
        if (std::dynamic_pointer_cast<ProTouch>(record))
            ++touches;
    }
    // A missing track list counts as 0 tracks, so a match without touches passes with no list at
    // all. With 3 touches and 2 tracks the fault reads "3 touches but 2 tracks".
    const std::size_t tracks = match.trec ? match.trec->size() : 0;
    if (tracks != touches)
        return std::to_string(touches) + " touches but " + std::to_string(tracks) + " tracks";
    return {};
}

void announce(const char* name) {
    VexaFacade::Instance()->SendNotification(name);
}

} // namespace

WatchMatchImporter* WatchMatchImporter::getInstance() {
    static WatchMatchImporter instance(RecordTasks::game());
    return &instance;
}

WatchMatchImporter::WatchMatchImporter(RecordTasks tasks, Util::ArchiveLimits limits)
    : tasks_(std::move(tasks)), limits_(limits) {}

// The null check matters after a failed load, which leaves _match null.
std::shared_ptr<ProMatchBegin> WatchMatchImporter::matchBegin() const {
    if (!_match || !_match->rec || _match->rec->empty())
        return nullptr;
    return std::dynamic_pointer_cast<ProMatchBegin>(_match->rec->front());
}

void WatchMatchImporter::loadAsyncRecSample() {
    const std::filesystem::path root = tasks_.folder();
    if (!engine::io::DirectoryExists(root))
        return;
    auto listed = std::make_shared<RecList>();
    // The job holds a raw this, so the importer must outlive its queued jobs; the static one from
    // getInstance does until the program ends. The list under construction belongs to the job, and
    // allRec keeps its earlier content until the main-thread step.
    const bool taken = tasks_.worker([this, root, listed] {
        for (const auto& file : engine::io::ListFilesSorted(root, "*.so")) {
            // The try sits inside the loop so that one unreadable file costs its own entry and not
            // the whole list.
            try {
                listed->push_back(std::make_shared<RecSimpleInfo>(file.string()));
            } catch (const std::exception& e) {
                engine::log::warning("WatchMatchImporter: " + file.string() +
                                     " left out of the list: " + e.what());
            }
        }
        tasks_.mainThread([this, listed] {
            allRec = std::move(*listed);
            announce(kListReady);
        });
    });
    if (!taken)
        engine::log::warning(
            "WatchMatchImporter: the worker takes no more work; the recordings are not listed");
}

void WatchMatchImporter::loadOneRec(const std::shared_ptr<RecSimpleInfo>& one) {
    if (!one) {
        engine::log::warning("WatchMatchImporter: no recording given to load");
        return;
    }
    const std::filesystem::path file = one->file_name;
    if (!engine::io::FileExists(file)) {
        engine::log::warning("WatchMatchImporter: " + one->file_name + " is gone; nothing loaded");
        return;
    }
    // The path and limits are copied into the job, so it needs neither the entry nor the members
    // while it reads. If reading or decoding fails, match stays null and the main-thread step
    // replaces the earlier recording with null.
    const bool taken = tasks_.worker([this, file, limits = limits_] {
        std::shared_ptr<ProMatch> match;
        if (auto bytes = readWhole(file, limits))
            match = decode(*bytes, file.string());
        tasks_.mainThread([this, match] {
            _match = match;
            announce(kMatchLoaded);
        });
    });
    if (!taken)
        engine::log::warning("WatchMatchImporter: the worker takes no more work; " + one->file_name +
                             " is not loaded");
}

// Runs wholly on the caller's thread. A null pointer returns silently, but an empty vector goes
// through decode, is refused there, and clears the loaded match with a notice.
void WatchMatchImporter::loadOneRec(const std::vector<std::uint8_t>* data) {
    if (!data)
        return;
    _match = decode(*data, "the recording given as bytes");
    announce(kMatchLoaded);
}

std::shared_ptr<ProMatch> WatchMatchImporter::decode(std::span<const std::uint8_t> bytes,
                                                     const std::string& source) {
    if (bytes.empty()) {
        refuse(source, "it is empty");
        return nullptr;
    }
    std::shared_ptr<ProMatch> match;
    // A decoding exception ends here as a refusal; on the worker it would otherwise leave the job
    // before the main-thread step is queued.
    try {
        match = Protobuf::VexaProtobuf::deserializeProtoObj<ProMatch>(bytes);
    } catch (const std::exception& e) {
        refuse(source, e.what());
        return nullptr;
    }
    const std::string fault = match ? shapeFault(*match) : std::string("it holds no match");
    if (!fault.empty()) {
        refuse(source, fault);
        return nullptr;
    }
    return match;
}

std::optional<std::vector<std::uint8_t>> WatchMatchImporter::readWhole(const std::filesystem::path& file,
                                                                       const Util::ArchiveLimits& limits) {
    const auto length = engine::io::FileLength(file);
    if (!length) {
        refuse(file.string(), "it cannot be read");
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(*length) > limits.maxBytes) {
        refuse(file.string(),
               std::to_string(*length) + " bytes is above the cap of " + std::to_string(limits.maxBytes));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        refuse(file.string(), "it cannot be opened");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(*length));
    // The extra byte lets one read run into the end of the file: for 10 bytes the block is 11, the
    // read gets 10 and the stream stops. It also keeps the block at 1 for an empty file, as a read
    // of 0 bytes would never reach the end and the loop would not finish.
    std::vector<char> block(std::min<std::size_t>(kReadBlock, static_cast<std::size_t>(*length) + 1));
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last read is usually short, so gcount and not the block size says how much is valid.
        bytes.insert(bytes.end(), block.begin(), block.begin() + in.gcount());
        // The length was taken before opening, and the file may have grown since. Checking after
        // each block keeps the excess held in memory to one block at most.
        if (bytes.size() > limits.maxBytes) {
            refuse(file.string(), "it grew above the cap while it was read");
            return std::nullopt;
        }
    }
    // Reaching the end sets the eof and fail bits but not the bad bit, so this singles out real
    // read errors.
    if (in.bad()) {
        refuse(file.string(), "reading it failed");
        return std::nullopt;
    }
    return bytes;
}

} // namespace Tarvo::Record
