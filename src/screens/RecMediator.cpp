/*
 * Connects the list of recorded matches to the importer that loads them. One notification sets the
 * list's pick handler and starts loading the samples, another fills the list, a third starts the
 * replay, and the last reads a record file and logs the size of the match in it. Reading goes in
 * stages: whole file, parsed record, optional decompression, then base64 decoding.
 */
#include "src/screens/RecMediator.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/scene/GameObject.h"
#include "src/core/ArchiveLimits.h"
#include "src/core/TextCodecs.h"
#include "src/core/UMessage.h"
#include "src/data/ProChallengeDataEx.h"
#include "src/screens/RecView.h"
#include "src/screens/RecordData.h"
#include "src/screens/ReplayStart.h"
#include "src/services/WatchMatchImporter.h"

using Tarvo::Record::WatchMatchImporter;

RecMediator::RecMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view), importer(WatchMatchImporter::getInstance()),
      view_(view ? view->get<RecView>() : nullptr) {}

std::vector<std::string> RecMediator::ListNotificationInterests() const {
    return {UMessage::RecUI, UMessage::RecAll, UMessage::RecOne, UMessage::RecStart};
}

void RecMediator::HandleNotification(const engine::mvc::Notification& note) {
    const std::string& name = note.Name();
    if (name == UMessage::RecUI) {
        if (!view_)
            return;
        // The handler captures the importer pointer rather than this, so it does not depend on the
        // mediator still being there when an item is picked.
        WatchMatchImporter* imp = importer;
        view_->worker([imp](const std::shared_ptr<Tarvo::Protobuf::ProChallengeData>& row) {
            // The cast gives null for a null row or one of another type, and both end in the
            // warning.
            auto ex = std::dynamic_pointer_cast<Tarvo::Data::ProChallengeDataEx>(row);
            if (!ex || !ex->recSample) {
                engine::log::warning("RecMediator: the picked item has no recording");
                return;
            }
            imp->loadOneRec(ex->recSample);
        });
        // Started after the handler is in place, so a pick finds it set.
        importer->loadAsyncRecSample();
    } else if (name == UMessage::RecAll) {
        if (view_)
            view_->loadView(importer->allSnap());
    } else if (name == UMessage::RecOne) {
        // A refusal is logged by the replay start; the list stays.
        Screens::ReplayStart::start();
    } else if (name == UMessage::RecStart) {
        const std::string* path = note.BodyAs<std::string>();
        if (!path) {
            engine::log::warning("RecMediator: \"recs\" without a file path, ignored");
            return;
        }
        // Every failure in the reader arrives as an exception and ends here as a log line, so a
        // bad file does not stop the notification.
        try {
            const auto bytes = readScreenData(*path);
            engine::log::info("RecMediator: " + *path + " holds a match of " + std::to_string(bytes.size()) +
                              " bytes");
        } catch (const std::exception& e) {
            engine::log::error(std::string("RecMediator: ") + e.what());
        }
    }
}

// Returns the decoded match, never empty; each failing stage throws with the path in front of the
// reason.
std::vector<std::uint8_t> RecMediator::readScreenData(const std::string& path) {
    Tarvo::Util::ArchiveLimits limits;
    // The size limit is handed to the read itself, so a file above it yields no data to parse.
    limits.maxBytes = kMaxRecordFile;
    const auto whole = WatchMatchImporter::readWhole(path, limits);
    if (!whole)
        throw std::runtime_error(path + ": cannot be read (missing or too large)");
    RecordData data;
    try {
        data = RecordData::parse(std::string(whole->begin(), whole->end()));
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    std::string text = data.content;
    // Records below this version hold their content as plain text and skip the decompression.
    if (data.version >= RecordData::kCompressedFrom) {
        text = Tarvo::Util::GZip::Decompress(text);
        // An empty result counts as failure, as there would be nothing to search in.
        if (text.empty())
            throw std::runtime_error(path + ": the compressed content does not decompress");
    }
    const auto at = text.find(".so");
    if (at == std::string::npos)
        throw std::runtime_error(path + ": the content names no recording (no \".so\")");
    // The match is all the text after the first ".so", whose three characters are skipped:
    // "a.soQUJD" leaves "QUJD", which decodes to the three bytes of "ABC".
    const auto bytes = engine::io::Base64Decode(std::string_view(text).substr(at + 3));
    if (!bytes || bytes->empty())
        throw std::runtime_error(path + ": the match is not valid base64");
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}
