#include "app/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// The process start as the kernel recorded it: field 22 of /proc/self/stat,
// in clock ticks since boot. The comm field before it may hold spaces and
// parentheses, so counting starts after its last ')', which ends field 2.
double ProcessStartTicks() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number)
        if (number == 22) return std::stod(field);
    return -1;
}

// The start time counts on the boot clock, so CLOCK_BOOTTIME is its "now".
// It is truncated to a whole tick (10 ms at the usual 100 Hz): half a tick is
// added, which keeps a single reading within half a tick either way and
// makes the error zero on average.
double MillisecondsSinceProcessStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    const double tickMs = 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double startTicks = ProcessStartTicks();
    if (startTicks < 0) return -1;
    return nowMs - (startTicks + 0.5) * tickMs;
}

long PeakResidentKb() {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Watches every event of the application, as children paint too; only the
// first exposure of the window and the first paint inside it count. The
// report waits for the event loop, so that the whole first frame is painted
// and flushed before the clock is read.
class FirstPaintProbe : public QObject {
  public:
    explicit FirstPaintProbe(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (mappedMs_ < 0 && event->type() == QEvent::Expose && watched->isWindowType() &&
            watched == window_->windowHandle() && static_cast<QWindow*>(watched)->isExposed())
            mappedMs_ = MillisecondsSinceProcessStart();
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, this, &FirstPaintProbe::Report);
        }
        return false;
    }

  private:
    void Report() {
        const double ms = MillisecondsSinceProcessStart();
        std::printf("mapped-ms %.1f\nfirst-paint-ms %.1f\npeak-rss-kb %ld\n", mappedMs_, ms,
                    PeakResidentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget* window_;
    double mappedMs_ = -1;
    bool seen_ = false;
};

}  // namespace

void InstallFirstPaintProbe(QWidget* window) {
    if (!qEnvironmentVariableIsSet("QUADCARDS_FIRST_PAINT_PROBE")) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(window));
}
