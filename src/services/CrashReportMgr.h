#pragma once
// Starts crash reporting when its object is created: the reporting client
// with the game's application id (a setting; never logged), then its
// handlers of unhandled exceptions and fatal signals. Once per run.

#include <string>

#include "engine/scene/Component.h"

class CrashReportMgr : public engine::Behaviour {
public:
    // The reporting client's application id.
    static inline std::string ApplicationId = "b3f09a7d41";

    void onCreate() override { initCrashReport(); }
    static void initCrashReport();
};
