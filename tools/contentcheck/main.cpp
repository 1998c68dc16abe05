// contentcheck: the build's check that the default content is whole. Reads
// the staged streaming folder (its compiled tables), the staged built-in
// resources and the packed bundle fields, prints each problem on one line
// and exits 1 when there is an error (warnings alone pass).
//
//   contentcheck <streaming folder> <resources folder> <bundles folder> [<stamp to touch on success>]

#include <cstdio>
#include <fstream>

#include "engine/base/Log.h"
#include "tools/contentcheck/Content.h"
#include "tools/contentcheck/Rules.h"

int main(int argc, char** argv) {
    using namespace tools::contentcheck;
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: contentcheck <streaming> <resources> <bundles> [<stamp>]\n");
        return 2;
    }
    Report report;
    const auto content = Content::load(argv[1], argv[2], argv[3], report);
    checkTables(*content, report);
    checkNames(*content, report);
    checkTemplates(*content, report);
    checkSafety(*content, report);
    for (const std::string& w : report.warnings())
        std::fprintf(stderr, "warning: %s\n", w.c_str());
    for (const std::string& e : report.errors())
        std::fprintf(stderr, "%s\n", e.c_str());
    if (!report.errors().empty()) {
        std::fprintf(stderr, "contentcheck: %zu problem(s) in the content\n", report.errors().size());
        return 1;
    }
    if (argc == 5)
        std::ofstream(argv[4]) << "ok\n";
    return 0;
}
