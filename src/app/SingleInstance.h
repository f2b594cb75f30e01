#pragma once
// One running instance per program file: a lock held by the first instance
// and a local socket over which a second start hands its file over. The lock
// is the system's lock on the file ".<name>.lock", which goes with the
// process that holds it, however that process ends: a lock file left behind
// by an instance that was killed, naming a process id the system has given
// to another program since, holds nothing. Every wait of the hand-over ends
// within the sender's patience, whatever the other side does (a stopped
// instance, or anything else listening on the socket).
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class HandOverServer;

class SingleInstance {
  public:
    // `name`: the program's name; `folder`: where the lock and the socket lie.
    SingleInstance(std::string name, std::filesystem::path folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance holds the lock; false when this one has
    // taken it (or the folder allows no lock, as on a read-only medium).
    bool AnotherIsRunning();
    // Second instance: sends `fileName` (made absolute here) to the running
    // instance; false when none answered within `patienceMs`, which bounds
    // the whole exchange.
    bool SendToRunning(const std::string& fileName, int patienceMs = DefaultPatienceMs);
    static constexpr int DefaultPatienceMs = 3000;
    // The process id the holder of the lock wrote into its lock file; 0 when
    // there is none to read. For people only: the lock itself decides.
    long HolderProcessId() const;
    // A holder that does not answer is hung or ending: its lock file is
    // removed (the holder keeps its lock on a file no start opens again) and
    // this instance locks a new one. False when no lock could be taken.
    bool TakeOver();

    std::filesystem::path LockPath() const;
    // First instance: listens for hand-overs; `receive` gets each valid path
    // on the user-interface thread. A sender that sends nothing holds the
    // listener up for a second at most.
    bool Listen(std::function<void(const std::string&)> receive);

    std::filesystem::path SocketPath() const;

  private:
    enum class Lock { Taken, Held, Unavailable };
    Lock TryLock();
    void Unlock();
    void StopListening();

    std::string name_;
    std::filesystem::path folder_;
    int lockFd_ = -1;
    std::unique_ptr<HandOverServer> server_;
    dev_t socketDev_ = 0;
    ino_t socketIno_ = 0;
};
