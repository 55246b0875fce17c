#include "app/interrupt_cleanup.h"

#include <QFile>

#include <atomic>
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

// What was in place before, to restore; a signal the program was started
// to ignore (nohup, a background job) stays ignored.
struct sigaction g_before[std::size(kSignals)];

}  // namespace

InterruptCleanup::InterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = RemoveAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        sigaction(kSignals[k], nullptr, &g_before[k]);
        if (g_before[k].sa_handler != SIG_IGN) sigaction(kSignals[k], &action, nullptr);
    }
}

InterruptCleanup::~InterruptCleanup() {
    g_armed = 0;
    for (std::size_t k = 0; k < std::size(kSignals); ++k)
        sigaction(kSignals[k], &g_before[k], nullptr);
}

void InterruptCleanup::Arm(const QString& temporaryFile) {
    // A signal meanwhile finds nothing armed rather than half a name.
    g_armed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const QByteArray name = QFile::encodeName(temporaryFile);
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof g_path) return;
    std::memcpy(g_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_armed = 1;
}
