#include "app/SingleInstance.h"

#include <fcntl.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/ipc.h>
#include <wx/log.h>

#include <cerrno>

#include <chrono>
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
    if (lockFd_ < 0) return;
    std::error_code ec;
    fs::remove(lockPath_, ec);
    close(lockFd_);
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
    if (lockFd_ >= 0) return false;
    // The running instance holds a write lock on the file, which ends with
    // its process however that ends: a file left by a crash locks nothing.
    // The file names the holder's process for the tools that look; it is
    // never flushed to the disk, which would hold up every start.
    lockPath_ = folder_ / ("." + name_ + ".lock");
    const int fd = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &whole) != 0) {
        const bool held = errno == EACCES || errno == EAGAIN;
        close(fd);
        return held;
    }
    lockFd_ = fd;
    const std::string pid = std::to_string(getpid());
    // The lock is what counts; the process id is only a courtesy.
    [[maybe_unused]] const bool noted =
        ftruncate(fd, 0) == 0 && write(fd, pid.c_str(), pid.size() + 1) > 0;
    return false;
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
