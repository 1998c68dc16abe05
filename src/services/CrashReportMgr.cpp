#include "src/services/CrashReportMgr.h"

#include "engine/base/Log.h"
#include "engine/device/CrashReporter.h"

void CrashReportMgr::initCrashReport() {
    using engine::device::CrashReporter;
    if (CrashReporter::Initialized())
        return;
    CrashReporter::Settings settings;
    settings.applicationId = ApplicationId;
    CrashReporter::Initialize(std::move(settings));
    CrashReporter::InstallHandlers();
    engine::log::info("device: crash reporting started");
}
