#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/ipc.h>
#include <wx/log.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "app/HandOver.h"

namespace fs = std::filesystem;

namespace {

// A UNIX socket path must fit sun_path (108 bytes with its NUL).
constexpr std::size_t kMaxSocketPath = 100;

class HandOverConnection : public wxConnection {
  public:
    explicit HandOverConnection(std::function<void(const std::string&)> receive)
        : receive_(std::move(receive)) {}

    bool OnExecute(const wxString& /*topic*/, const void* data, size_t size,
                   wxIPCFormat /*format*/) override {
        const auto path = HandOver::Decode(data, size);
        if (!path) return false;
        // Answer the sender at once; the document work (which may ask the
        // user) runs afterwards on the user-interface thread.
        if (wxTheApp) wxTheApp->CallAfter([receive = receive_, p = *path] { receive(p); });
        return true;
    }

  private:
    std::function<void(const std::string&)> receive_;
};

}  // namespace

class HandOverServer : public wxServer {
  public:
    explicit HandOverServer(std::function<void(const std::string&)> receive) : receive_(std::move(receive)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
        if (topic != HandOver::Topic) return nullptr;
        return new HandOverConnection(receive_);
    }

  private:
    std::function<void(const std::string&)> receive_;
};

SingleInstance::SingleInstance(std::string name, fs::path folder)
    : name_(std::move(name)), folder_(std::move(folder)) {}

SingleInstance::~SingleInstance() {
    server_.reset();
    Unlock();
}

fs::path SingleInstance::LockPath() const {
    return folder_ / ("." + name_ + ".lock");
}

// An open-file-description lock: it conflicts with every other open of the
// file, in this process too, and the system drops it when the process ends.
// The process id written into the file only tells a reader who holds it;
// nothing here trusts it. The file is not flushed to disk: after a crash of
// the system no process holds a lock anyway.
SingleInstance::Lock SingleInstance::TryLock() {
    const fs::path path = LockPath();
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (fd < 0) return Lock::Unavailable;
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &whole) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EAGAIN || error == EACCES ? Lock::Held : Lock::Unavailable;
        }
        // The file may have been removed (by an ending instance or a take-
        // over) between the open and the lock: a lock counts only on the
        // file that has the name.
        struct stat locked {}, named {};
        if (::fstat(fd, &locked) != 0 || ::stat(path.c_str(), &named) != 0 || locked.st_dev != named.st_dev ||
            locked.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        // Only the lock counts; the text is for people.
        const std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const bool noted =
            ::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
        lockFd_ = fd;
        return Lock::Taken;
    }
    return Lock::Unavailable;
}

void SingleInstance::Unlock() {
    if (lockFd_ < 0) return;
    // Removed while still locked: a start that opened it in the meantime
    // finds the name gone once it has the lock, and tries again.
    ::unlink(LockPath().c_str());
    ::close(lockFd_);
    lockFd_ = -1;
}

fs::path SingleInstance::SocketPath() const {
    fs::path path = folder_ / ("." + name_ + ".ipc");
    if (path.string().size() <= kMaxSocketPath) return path;
    // A long folder name: a short name in the temporary folder that still
    // differs per folder and per user.
    const auto hash = std::hash<std::string>{}(folder_.string());
    return fs::temp_directory_path() /
           (name_ + "-" + std::to_string(::getuid()) + "-" + std::to_string(hash % 1000000007) + ".ipc");
}

bool SingleInstance::AnotherIsRunning() {
    Unlock();
    return TryLock() == Lock::Held;
}

bool SingleInstance::TakeOver() {
    Unlock();
    ::unlink(LockPath().c_str());
    return TryLock() == Lock::Taken;
}

bool SingleInstance::SendToRunning(const std::string& fileName, int patienceMs) {
    std::error_code ec;
    const auto message = HandOver::Encode(fileName, fs::current_path(ec).string());
    wxLogNull quiet;
    wxClient client;
    // The running instance may still be starting: try again for a while.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    do {
        std::unique_ptr<wxConnectionBase> connection(
            client.MakeConnection("localhost", SocketPath().string(), HandOver::Topic));
        if (connection) {
            const bool sent = connection->Execute(message.data(), message.size(), wxIPC_PRIVATE);
            connection->Disconnect();
            return sent;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

bool SingleInstance::Listen(std::function<void(const std::string&)> receive) {
    server_ = std::make_unique<HandOverServer>(std::move(receive));
    wxLogNull quiet;
    if (!server_->Create(SocketPath().string())) {
        server_.reset();
        return false;
    }
    return true;
}
