#pragma once
// The recorded-match list's mediator: "wready" installs the pick (load the
// picked item's recording) and lists the recordings folder; "reca" fills
// the list; "reco" starts the replay of the loaded recording; "recs" reads
// a shared record file and logs what it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
namespace Tarvo::Record {
class WatchMatchImporter;
}
class RecView;

class RecMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "RecMediator";
    static constexpr std::size_t kMaxRecordFile = 16u << 20;

    RecMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;

    // The match bytes of a shared record file. Throws std::runtime_error
    // naming the file when it is missing, too large, not a record, has no
    // ".so" piece or bad base64.
    static std::vector<std::uint8_t> readScreenData(const std::string& path);

    RecView* view() const { return view_.get(); }
    int32_t curVersion = -1;
    Tarvo::Record::WatchMatchImporter* importer = nullptr;

private:
    engine::Ref<RecView> view_;
};
