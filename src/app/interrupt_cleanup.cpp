#include "app/interrupt_cleanup.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <iterator>

#include <limits.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler may touch: a name fixed before arming, and a flag.
char g_path[PATH_MAX];
volatile std::sig_atomic_t g_armed = 0;

void RemoveAndDie(int signal) {
    if (g_armed != 0) unlink(g_path);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

sigset_t SignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kSignals) sigaddset(&set, s);
    return set;
}

// What was in place before, to restore; a signal the program was started
// to ignore (nohup, a background job) stays ignored.
struct sigaction g_before[std::size(kSignals)];
sigset_t g_maskBefore;

}  // namespace

InterruptCleanup::InterruptCleanup() {
    const sigset_t set = SignalSet();
    sigprocmask(SIG_BLOCK, &set, &g_maskBefore);
    struct sigaction action {};
    action.sa_handler = RemoveAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        sigaction(kSignals[k], nullptr, &g_before[k]);
        if (g_before[k].sa_handler != SIG_IGN) sigaction(kSignals[k], &action, nullptr);
    }
}

InterruptCleanup::~InterruptCleanup() {
    Disarm();
    for (std::size_t k = 0; k < std::size(kSignals); ++k)
        sigaction(kSignals[k], &g_before[k], nullptr);
    sigprocmask(SIG_SETMASK, &g_maskBefore, nullptr);
}

void InterruptCleanup::Arm(const QString& temporaryFile) {
    const QByteArray name = QFile::encodeName(temporaryFile);
    if (!name.isEmpty() && static_cast<std::size_t>(name.size()) < sizeof g_path) {
        std::memcpy(g_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
        g_armed = 1;
    }
    sigprocmask(SIG_SETMASK, &g_maskBefore, nullptr);
}

void InterruptCleanup::Disarm() {
    g_armed = 0;
}
