#include "app/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <wx/app.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "app/HandOver.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A UNIX socket path must fit sun_path (108 bytes with its NUL).
constexpr std::size_t kMaxSocketPath = 100;
// The longest message a sender may send: the data id and the data.
constexpr std::size_t kMaxMessage = 4 + HandOver::MaxData;
// How long the running instance waits for a sender's whole message: a
// sender that connects and sends nothing holds the hand-over up no longer.
constexpr int kReceivePatienceMs = 1000;
// The answers: the message was taken, or it was not a valid hand-over.
constexpr char kTaken = 1, kRefused = 0;

bool FillAddress(const fs::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    if (text.size() >= sizeof address.sun_path) return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int MsLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// Waits until `fd` is ready for `events` or `until` has passed; every wait
// of the hand-over, on either side, ends by then.
bool WaitReady(int fd, short events, Clock::time_point until) {
    for (;;) {
        pollfd one{fd, events, 0};
        const int n = ::poll(&one, 1, MsLeft(until));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Connects without blocking: a peer that takes no more connections (a full
// queue of a stopped instance) is no answer.
int ConnectTo(const sockaddr_un& address, Clock::time_point until) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (errno == EINPROGRESS && WaitReady(fd, POLLOUT, until)) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) return fd;
    }
    ::close(fd);
    return -1;
}

bool SendAll(int fd, const char* data, std::size_t size, Clock::time_point until) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitReady(fd, POLLOUT, until)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// One byte from `fd`; nullopt when none came by `until` or the peer closed.
std::optional<char> ReceiveByte(int fd, Clock::time_point until) {
    while (WaitReady(fd, POLLIN, until)) {
        char byte = 0;
        const ssize_t n = ::recv(fd, &byte, 1, 0);
        if (n == 1) return byte;
        if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// The running instance's side: a thread that takes one sender at a time,
// reads its message (the sender ends it by closing its side), answers at
// once and hands the path to the user-interface thread, where the document
// work (which may ask the user) runs afterwards.
class HandOverServer {
  public:
    HandOverServer(int listening, std::function<void(const std::string&)> receive)
        : listening_(listening), receive_(std::move(receive)) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        wakeRead_ = ends[0];
        wakeWrite_ = ends[1];
        thread_ = std::thread([this] { Run(); });
    }
    ~HandOverServer() {
        if (thread_.joinable()) {
            const char stop = 0;
            [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &stop, 1);
            thread_.join();
        }
        for (int fd : {listening_, wakeRead_, wakeWrite_})
            if (fd >= 0) ::close(fd);
    }
    HandOverServer(const HandOverServer&) = delete;
    HandOverServer& operator=(const HandOverServer&) = delete;

    bool Running() const { return thread_.joinable(); }

  private:
    void Run() {
        for (;;) {
            pollfd both[2] = {{listening_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
            if (::poll(both, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (both[1].revents) return;
            if (!(both[0].revents & POLLIN)) continue;
            const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) continue;
            Serve(fd);
            ::close(fd);
        }
    }

    void Serve(int fd) {
        const auto until = Clock::now() + std::chrono::milliseconds(kReceivePatienceMs);
        std::string message;
        char buffer[256];
        bool whole = false;
        while (message.size() <= kMaxMessage && WaitReady(fd, POLLIN, until)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n == 0) {
                whole = true;
                break;
            }
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
                break;
            }
            message.append(buffer, static_cast<std::size_t>(n));
        }
        // A message cut off, too long or not valid is refused, and answered.
        const auto path = whole && message.size() <= kMaxMessage
                              ? HandOver::Decode(message.data(), message.size())
                              : std::nullopt;
        const char answer = path ? kTaken : kRefused;
        [[maybe_unused]] const ssize_t sent = ::send(fd, &answer, 1, MSG_NOSIGNAL);
        if (path && wxTheApp) wxTheApp->CallAfter([receive = receive_, p = *path] { receive(p); });
    }

    int listening_ = -1, wakeRead_ = -1, wakeWrite_ = -1;
    std::function<void(const std::string&)> receive_;
    std::thread thread_;
};

SingleInstance::SingleInstance(std::string name, fs::path folder)
    : name_(std::move(name)), folder_(std::move(folder)) {}

SingleInstance::~SingleInstance() {
    StopListening();
    Unlock();
}

void SingleInstance::StopListening() {
    if (!server_) return;
    server_.reset();
    // The socket goes with its instance, unless another has taken its name.
    struct stat named {};
    if (::stat(SocketPath().c_str(), &named) == 0 && named.st_dev == socketDev_ && named.st_ino == socketIno_)
        ::unlink(SocketPath().c_str());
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

long SingleInstance::HolderProcessId() const {
    const int fd = ::open(LockPath().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return 0;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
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
    sockaddr_un address{};
    if (!FillAddress(SocketPath(), address)) return false;
    // Every step (the connection, the message, the answer) ends by the same
    // moment, whatever the other side does or fails to do. The running
    // instance may still be starting: a refused connection is tried again.
    const auto until = Clock::now() + std::chrono::milliseconds(patienceMs);
    do {
        const int fd = ConnectTo(address, until);
        if (fd >= 0) {
            const bool sent = SendAll(fd, message.data(), message.size(), until) && ::shutdown(fd, SHUT_WR) == 0;
            const std::optional<char> answer = sent ? ReceiveByte(fd, until) : std::nullopt;
            ::close(fd);
            // An instance that answers is alive, whether it took the file or
            // not; one that closed without a word may be ending.
            if (answer) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(100, MsLeft(until))));
    } while (Clock::now() < until);
    return false;
}

bool SingleInstance::Listen(std::function<void(const std::string&)> receive) {
    StopListening();
    const fs::path path = SocketPath();
    sockaddr_un address{};
    if (!FillAddress(path, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Only the holder of the lock listens: a socket left there is an ended
    // or replaced instance's.
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    struct stat bound {};
    if (::stat(path.c_str(), &bound) == 0) {
        socketDev_ = bound.st_dev;
        socketIno_ = bound.st_ino;
    }
    server_ = std::make_unique<HandOverServer>(fd, std::move(receive));
    if (server_->Running()) return true;
    server_.reset();
    return false;
}
