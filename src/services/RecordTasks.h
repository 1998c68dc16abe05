#pragma once
// Where the recorder and the importer send their work: the worker thread, the
// main-thread queue and the recordings folder. The game's set uses the
// game's worker (AsyncTask), its main-thread queue (MonoAsyncTask) and "Rec"
// under the persistent root; tests pass their own to step every stage.

#include <functional>
#include <string>

namespace Tarvo::Record {

using Job = std::function<void()>;

struct RecordTasks {
    // Hands a job to the worker; false when it was not taken.
    std::function<bool(Job)> worker;
    // Queues a job for the main thread.
    std::function<void(Job)> mainThread;
    // The recordings folder.
    std::function<std::string()> folder;

    static RecordTasks game();
};

} // namespace Tarvo::Record
