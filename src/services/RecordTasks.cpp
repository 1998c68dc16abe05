/*
 * Binds the recorder's three hooks to the game's own worker, main-thread queue and folder. The
 * Core pointers are read when a job is sent, not when the set is made.
 */
#include "src/services/RecordTasks.h"

#include "engine/base/Log.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/MonoAsyncTask.h"
#include "src/services/DeviceInfo.h"
#include "src/services/WatchMatchImporter.h"

namespace Tarvo::Record {

RecordTasks RecordTasks::game() {
    RecordTasks tasks;
    tasks.worker = [](Job job) {
        auto* worker = TarvoCore::Core::ThreadTask;
        // Without a worker the job is not run and the caller gets false.
        return worker && worker->RunAsync(std::move(job));
    };
    tasks.mainThread = [](Job job) {
        if (auto* main = TarvoCore::Core::MonoTask)
            main->QueueOnMainThread(std::move(job));
        else
            engine::log::error("RecordTasks: no main-thread queue; a recording job is dropped");
    };
    tasks.folder = [] { return DeviceInfo::PersisitFullPath(WatchMatchImporter::LoadFolder); };
    return tasks;
}

} // namespace Tarvo::Record
