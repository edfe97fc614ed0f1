/*
 * Finds out whether a screen can be reached and, if so, makes the Qt display for the application.
 * The check reads environment variables, looks for a socket file or makes a trial connection that
 * is closed at once, all without Qt. CreateWindowDisplay runs it first: a failure returns null
 * with the sentence in reason, and otherwise the new display goes through the setup function,
 * which has to be set before that call to take effect.
 */
#include "ui/qt/WindowDisplay.h"

#include "app/WindowDisplay.h"
#include "ui/qt/QtDisplay.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tagprops::qt {
namespace {

// A static within the function is built on first use, so the setup can be stored even while other
// files' globals are being initialized.
std::function<void(QtDisplay&)>& Setup() {
    static std::function<void(QtDisplay&)> setup;
    return setup;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv answers null for an unset name, from which no string may be built; unset and empty
    // thus look the same to callers.
    return value ? value : "";
}

bool ConnectUnix(const std::string& path, bool abstract) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // One byte stays free for the zero that ends a file path. Where sun_path has 108 bytes, a file
    // path may have 107 and an abstract name 106, after its leading zero byte.
    if (path.size() + offset >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // Every byte within the length belongs to an abstract name, so the length stops at the last
    // one used; the whole structure's size would name another socket.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(fd);
    return ok;
}

bool ConnectTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return false;
    }
    bool ok = false;
    // A host can have several addresses, such as IPv6 and IPv4, and the server may listen on just
    // one, so they are tried until one connects.
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd >= 0) {
            ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
            ::close(fd);
        }
    }
    ::freeaddrinfo(found);
    return ok;
}

// Whether the X server of a DISPLAY value ("[host]:N[.S]") accepts connections.
bool XDisplayReachable(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    std::string host = display.substr(0, colon);
    // atoi stops at the dot, which drops the screen number: "localhost:10.0" gives display 10 and
    // so TCP port 6010.
    const int number = std::atoi(display.c_str() + colon + 1);
    if (host.empty() || host == "unix" || host.starts_with('/')) {
        // A launchd-style DISPLAY is the socket's path itself.
        if (host.starts_with('/')) {
            return ConnectUnix(display.substr(0, display.find_last_of(':')), false) ||
                   ConnectUnix(host, false);
        }
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        // A local server may listen on the socket file, on the abstract socket of the same name,
        // or on both.
        return ConnectUnix(path, false) || ConnectUnix(path, true);
    }
    return ConnectTcp(host, 6000 + number);
}

} // namespace

std::string WhyNoScreen() {
    std::string platform = Environment("QT_QPA_PLATFORM");
    // Options may follow the platform's name after a colon; without a colon, find gives npos and
    // the name stays whole.
    platform = platform.substr(0, platform.find(':'));
    if (!platform.empty() && platform != "xcb" && !platform.starts_with("wayland")) {
        return {}; // offscreen, vnc, ...: Qt draws without a desktop
    }
    if (platform.starts_with("wayland")) {
        const std::string socket = Environment("WAYLAND_DISPLAY");
        std::filesystem::path path = socket.empty() ? "wayland-0" : socket;
        // An absolute WAYLAND_DISPLAY is used as it is; a bare name such as "wayland-0" is a
        // socket in the runtime directory.
        if (path.is_relative()) {
            path = std::filesystem::path(Environment("XDG_RUNTIME_DIR")) / path;
        }
        std::error_code error;
        return std::filesystem::exists(path, error)
                   ? std::string()
                   : "the Wayland display " + path.string() + " cannot be reached";
    }
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        return "no display is available (DISPLAY is not set)";
    }
    if (!XDisplayReachable(display)) {
        return "the X display " + display + " cannot be reached";
    }
    return {};
}

void SetWindowDisplaySetup(std::function<void(QtDisplay&)> setup) {
    Setup() = std::move(setup);
}

} // namespace tagprops::qt

namespace tagprops::app {

std::unique_ptr<mfc::Display> CreateWindowDisplay(std::string& reason) {
    reason = qt::WhyNoScreen();
    if (!reason.empty()) {
        return nullptr;
    }
    auto display = std::make_unique<qt::QtDisplay>();
    // Calling an empty std::function throws, so a missing setup is skipped.
    if (qt::Setup()) {
        qt::Setup()(*display);
    }
    return display;
}

} // namespace tagprops::app
