#pragma once
// Runs a command line through the shell and keeps what it wrote: for tests
// that start the build's programs and scripts as a user would.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellCommand {
    int exitCode = -1;   // -1: not started, or ended by a signal
    std::string output;  // standard output and standard error

    static ShellCommand Run(const std::string& command) {
        ShellCommand result;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
        const int status = ::pclose(pipe);
        if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        return result;
    }
};
