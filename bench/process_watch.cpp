// Starts a program and watches it from outside, as a user and the system
// see it; nothing inside the program takes part.
//
//   process_watch window PROGRAM [ARGS...]
//       On the X server of DISPLAY, with no window manager: from the spawn
//       to the server's MapNotify of the program's first top-level window
//       (a client of this program's own selects the root window's
//       substructure events), then one second later the program's peak
//       memory as the kernel counts it (VmHWM, so libraries the program
//       loads once its window is up count too). Prints "mapped-ms N" and
//       "peak-rss-kb N", then ends the program.
//   process_watch run PROGRAM [ARGS...]
//       The program run to its end: prints "wall-ms N", "cpu-ms N" (user and
//       system time) and "peak-rss-kb N" (its largest resident set); exits
//       as the program did.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::seconds(1);
constexpr auto kGiveUp = std::chrono::seconds(15);

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t Spawn(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    if (pid < 0) std::perror("fork");
    return pid;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The _NET_WM_PID a client set on its window; -1 when it set none.
long WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return -1;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

int WatchWindow(char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("process_watch: cannot connect to the X server of DISPLAY\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the selection is in place before the program starts.
    if (const Reply<xcb_generic_error_t> error(xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &events)));
        error) {
        std::fputs("process_watch: cannot watch the root window\n", stderr);
        return 1;
    }
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv);
    if (pid < 0) return 1;
    double mappedMs = -1;
    pollfd server{xcb_get_file_descriptor(c), POLLIN, 0};
    while (mappedMs < 0 && Clock::now() - start < kGiveUp) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fputs("process_watch: the program ended before its window was mapped\n", stderr);
            return 1;
        }
        poll(&server, 1, 10);
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const double ms = MsSince(start);
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (mappedMs < 0 && !map->override_redirect &&
                WindowPid(c, map->window, pidAtom) == pid)
                mappedMs = ms;
        }
        if (xcb_connection_has_error(c)) break;
    }
    xcb_disconnect(c);
    if (mappedMs < 0) {
        std::fputs("process_watch: no window of the program was mapped\n", stderr);
        End(pid);
        return 1;
    }
    std::this_thread::sleep_for(kSettle);
    const long peakKb = PeakResidentKb(pid);
    End(pid);
    std::printf("mapped-ms %.1f\npeak-rss-kb %ld\n", mappedMs, peakKb);
    return 0;
}

int Run(char** argv) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv);
    if (pid < 0) return 1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    std::printf("wall-ms %.1f\ncpu-ms %.1f\npeak-rss-kb %ld\n", MsSince(start),
                ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "window") == 0) return WatchWindow(argv + 2);
    if (argc >= 3 && std::strcmp(argv[1], "run") == 0) return Run(argv + 2);
    std::fputs("usage: process_watch window|run PROGRAM [ARGS...]\n", stderr);
    return 2;
}
