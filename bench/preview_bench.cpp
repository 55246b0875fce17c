// The print preview in process, under a real X server: the time from the
// request to the first frame of the page on screen.
//
//   preview_bench floor   Qt's own QPrintPreviewDialog on a bare QPrinter over
//                         the bare window of bench/bare_window, painting the
//                         drawing calls of the program's page (the main
//                         window's sheet at start, recorded before the clock
//                         runs) through QPainter alone, in a window of the
//                         size of the program's preview
//   preview_bench ours    «Напечатать карточки» in the program's main window
//
// Prints
//   first-ms      the first opening in the process
//   later-ms      the median of the later openings of the same page: the
//                 floor a new dialog each time, ours the preview kept
//   new-sheet-ms  ours only: a later opening after «Создать карточки», the
//                 page painted anew
//   set-ms        100 sheets shown in the open preview: ours a class set made
//                 and shown as «Комплект…» shows it, the floor the same pages
//                 painted anew (updatePreview)
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "app/main_windows.h"
#include "bare_window.h"
#include "call_recorder.h"
#include "session/session.h"
#include "sheet/page_painter.h"
#include "ui/preview_window.h"
#include "ui/program_language.h"
#include "ui/program_look.h"

namespace {

constexpr int kLaterOpenings = 5;
constexpr int kSetSheets = 100;

void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits for the next paint of a preview's page view (the viewport of a
// QGraphicsView), then for the event loop, as the start-up probe does, so
// that the whole frame is painted and flushed.
class PageFrame : public QObject {
  public:
    explicit PageFrame(QEventLoop& loop) : loop_(loop) { qApp->installEventFilter(this); }
    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* view = qobject_cast<QGraphicsView*>(watched->parent());
            if (view != nullptr && view->viewport() == watched) {
                painted = true;
                QTimer::singleShot(0, &loop_, &QEventLoop::quit);
            }
        }
        return false;
    }

  private:
    QEventLoop& loop_;
};

double MsUntilPageFrame(const std::function<void()>& request) {
    QEventLoop loop;
    PageFrame frame(loop);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a frame that never comes
    QElapsedTimer clock;
    clock.start();
    request();
    loop.exec();
    return frame.painted ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* name, double ms) {
    std::printf("%s %.2f\n", name, ms);
}

// What bench/bare_window shows: a maximised window with four push buttons.
void ShowBareWindow(QWidget& window) {
    BuildBareWindow(window);
    window.showMaximized();
}

int Floor() {
    // The page the program's first preview shows, as drawing calls.
    Session session(",");
    session.ShowSheet();
    CallRecorder sheetPage;
    PagePainter sheetPages = session.Pages();
    sheetPage.AddPage([&sheetPages](QPainter& painter, const QPaintDevice& device) {
        sheetPages.Paint(painter, device, 0);
    });
    QWidget window;
    ShowBareWindow(window);
    Idle(300);
    // Made by the first opening, as the program makes its own.
    std::optional<QPrinter> printer;
    // The sheet's page, or the pages of a set once they are asked for.
    std::optional<ClassSet> set;
    const auto paint = [&set, &sheetPage](QPrinter* device) {
        QPainter painter(device);
        if (!set) {
            ReplayPage(painter, *device, sheetPage.Pages(), 0);
            return;
        }
        PagePainter pages(*set, PageOrientation::Portrait);
        for (int k = 0; k < pages.Count(); ++k) {
            if (k > 0) device->newPage();
            pages.Paint(painter, *device, k);
        }
    };
    QPrintPreviewDialog* dialog = nullptr;
    const auto open = [&] {
        if (!printer) printer.emplace();
        dialog = new QPrintPreviewDialog(&*printer);
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, paint);
        // Shown as the program shows its preview: the same pixels to paint.
        dialog->resize(PreviewWindow::kRestoredSize);
        dialog->showMaximized();
    };
    const double first = MsUntilPageFrame(open);
    std::vector<double> later;
    for (int k = 0; k < kLaterOpenings; ++k) {
        delete dialog;
        Idle(100);
        later.push_back(MsUntilPageFrame(open));
    }
    Idle(100);
    set = MakeClassSet({GeneratorSettings{}, kSetSheets, {}}, ",");
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    const double shown = MsUntilPageFrame([preview] { preview->updatePreview(); });
    Report("first-ms", first);
    Report("later-ms", Median(later));
    Report("set-ms", shown);
    delete dialog;
    return 0;
}

int Ours() {
    ApplyProgramLook(Language::Russian);
    MainWindows windows;
    windows.form1.showMaximized();
    Idle(300);  // as a user's first click comes: the print server was asked meanwhile
    const auto print = [&windows] { windows.form1.Button2->click(); };
    const double first = MsUntilPageFrame(print);
    std::vector<double> later;
    std::vector<double> newSheet;
    for (int k = 0; k < kLaterOpenings; ++k) {
        windows.form1.Preview()->close();
        Idle(100);
        later.push_back(MsUntilPageFrame(print));
        windows.form1.Preview()->close();
        windows.form1.Button1->click();
        Idle(100);
        newSheet.push_back(MsUntilPageFrame(print));
    }
    Idle(100);
    const double shown = MsUntilPageFrame([&windows] {
        windows.session.ShowClassSet({windows.session.Settings(), kSetSheets, {}});
    });
    Report("first-ms", first);
    Report("later-ms", Median(later));
    Report("new-sheet-ms", Median(newSheet));
    Report("set-ms", shown);
    windows.form1.Preview()->close();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 || (std::strcmp(argv[1], "floor") != 0 && std::strcmp(argv[1], "ours") != 0)) {
        std::fputs("usage: preview_bench floor|ours\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    return std::strcmp(argv[1], "floor") == 0 ? Floor() : Ours();
}
