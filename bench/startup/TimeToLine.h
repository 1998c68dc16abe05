#pragma once
// Whole-run timings of the executable: the wall time from starting it to the
// first line of its output that holds a given text.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace benchrun {

// Milliseconds from starting `args` (args[0] the program) to its first output
// line holding `needle`, or a negative number when it never came or the run
// failed. The program is stopped (SIGTERM, the game's quit road) once the
// line is seen.
inline double timeToLine(const std::vector<std::string>& args, const std::string& needle) {
    using Clock = std::chrono::steady_clock;
    int out[2];
    if (::pipe(out) != 0)
        return -1.0;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDERR_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return -1.0;
    }
    double ms = -1.0;
    FILE* in = ::fdopen(out[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        if (ms < 0.0 && std::string(line).find(needle) != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ::kill(pid, SIGTERM);
        }
    }
    std::fclose(in);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the run ended with status %d\n", status);
        return -1.0;
    }
    return ms;
}

} // namespace benchrun
