/*
 * Hands the table load to the worker, which then queues the finishing notification for the main
 * thread.
 */
#include "src/data/ReadCfgCommand.h"

#include "engine/base/Log.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/VexaFacade.h"
#include "src/data/DataCore.h"

namespace Tarvo::Data {

using TarvoCore::Core;

void ReadCfgCommand::Execute(const engine::mvc::Notification&) {
    // Both queues are tested up front because the task uses MonoTask without a test of its own.
    if (!Core::ThreadTask || !Core::MonoTask) {
        engine::log::error("startup: the worker or the main-thread queue is missing; the tables stay unread");
        return;
    }
    Core::ThreadTask->RunAsync([] {
        if (Core::DCore)
            Core::DCore->ReadLocalFile();
        else
            engine::log::error("startup: no data core; the tables stay unread");
        // Queued on both branches, so listeners hear the end even without a data core.
        Core::MonoTask->QueueOnMainThread([] { VexaFacade::Instance()->SendNotification(kCred); });
    });
}

} // namespace Tarvo::Data
