#pragma once
// The radiosim program as a user starts it, from the build or from an
// installed tree: its first printed line is the port of the radio it plays.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BuildPaths.h"

extern char** environ;

class RadiosimProcess {
  public:
    explicit RadiosimProcess(const std::vector<std::string>& args, std::string exe = BuildPaths::RadiosimExe()) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> all{exe};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[512];
        if (out_ && std::fgets(line, sizeof line, out_)) {
            port = line;
            while (!port.empty() && (port.back() == '\n' || port.back() == '\r')) port.pop_back();
        }
    }
    ~RadiosimProcess() {
        Stop();
        if (out_) std::fclose(out_);
    }
    RadiosimProcess(const RadiosimProcess&) = delete;
    RadiosimProcess& operator=(const RadiosimProcess&) = delete;

    // The exit status once it ended by itself.
    int Wait() {
        int status = 0;
        if (pid_ > 0 && exitStatus_ < 0 && waitpid(pid_, &status, 0) == pid_)
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitStatus_;
    }
    // Stopped as Ctrl+C stops it; its exit status.
    int Stop() {
        if (pid_ > 0 && exitStatus_ < 0) kill(pid_, SIGINT);
        return Wait();
    }

    std::string port;

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    int exitStatus_ = -1;
};
