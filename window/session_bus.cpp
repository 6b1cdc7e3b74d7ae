#include "window/session_bus.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessimo {

namespace {

using Clock = std::chrono::steady_clock;

// An address of a kind libdbus does not know: connecting fails at once, and
// nothing is launched.
constexpr const char* kNoBus = "disabled:";

// A Unix socket to knock at: a path, or an abstract name (leading NUL).
struct UnixSocket {
    sockaddr_un address{};
    socklen_t length = 0;
};

std::optional<UnixSocket> SocketAt(std::string_view name, bool abstract) {
    UnixSocket s;
    s.address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (name.empty() || name.size() + offset >= sizeof s.address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(s.address.sun_path + offset, name.data(), name.size());
    s.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                      (abstract ? 0 : 1));
    return s;
}

int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// A value of a D-Bus address with its %XX escapes undone.
std::string Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int high = i + 2 < value.size() ? HexDigit(value[i + 1]) : -1;
        const int low = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
        if (value[i] == '%' && high >= 0 && low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// What the first entry of a bus address is: a Unix socket, "autolaunch:", or
// another kind (TCP, a launched program, ...) that is left to libdbus.
struct Entry {
    std::optional<UnixSocket> socket;
    bool autolaunch = false;
};

Entry FirstEntry(std::string_view address) {
    const std::string_view entry = address.substr(0, address.find(';'));
    const std::size_t colon = entry.find(':');
    Entry e;
    e.autolaunch = entry.substr(0, colon) == "autolaunch";
    if (colon == std::string_view::npos || entry.substr(0, colon) != "unix") {
        return e;
    }
    std::string_view rest = entry.substr(colon + 1);
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        if (equals != std::string_view::npos && (key == "path" || key == "abstract")) {
            e.socket = SocketAt(Unescaped(pair.substr(equals + 1)), key == "abstract");
        }
    }
    return e;
}

// Where libdbus looks when no address is given: $XDG_RUNTIME_DIR/bus, if that
// is a socket of this user's.
std::optional<UnixSocket> RuntimeDirBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return std::nullopt;
    }
    const std::string path = std::string(runtime) + "/bus";
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != getuid()) {
        return std::nullopt;
    }
    return SocketAt(path, false);
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, events, 0};
        const int n = poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (n > 0) {
            return (p.revents & events) != 0;
        }
        if (n == 0 || errno != EINTR) {
            return false;
        }
    }
}

// Whether the bus answers the first line of the D-Bus handshake (the client's
// AUTH) in time. Any answer will do: a bus that speaks at all is alive.
bool Answers(const UnixSocket& bus, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    bool answered = false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&bus.address), bus.length) == 0 ||
        ((errno == EINPROGRESS || errno == EAGAIN) && WaitFor(fd, POLLOUT, deadline))) {
        std::string uid;
        for (char digit : std::to_string(getuid())) {
            static constexpr char kHex[] = "0123456789abcdef";
            uid += kHex[static_cast<unsigned char>(digit) >> 4];
            uid += kHex[static_cast<unsigned char>(digit) & 0xf];
        }
        const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        char reply[64];
        answered = send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) ==
                       static_cast<ssize_t>(hello.size()) &&
                   WaitFor(fd, POLLIN, deadline) && recv(fd, reply, sizeof reply, 0) > 0;
    }
    close(fd);
    return answered;
}

} // namespace

void KeepOnlyAnAnsweringSessionBus(std::chrono::milliseconds patience) {
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::optional<UnixSocket> bus;
    if (given != nullptr && *given != '\0') {
        const Entry entry = FirstEntry(given);
        if (!entry.socket && !entry.autolaunch) {
            return; // a kind of bus not knocked at here
        }
        bus = entry.socket;
    } else {
        bus = RuntimeDirBus();
    }
    if (!bus || !Answers(*bus, patience)) {
        setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    }
}

} // namespace tessimo
