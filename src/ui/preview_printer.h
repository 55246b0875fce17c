#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "sheet/page_orientation.h"
#include "sheet/page_painter.h"
#include "sheet/page_selection.h"

class QPrinter;
class QWidget;
class Session;

// The preview's printing: the printer kept on A4 with no margins, "Printer
// setup", "Print", and what the print server says about either.
class PreviewPrinter {
    Q_DECLARE_TR_FUNCTIONS(PreviewPrinter)

  public:
    // Tells the user something: a warning or a piece of information.
    using Messenger =
        std::function<void(QMessageBox::Icon icon, const QString& title, const QString& text)>;

    // printer: the one printer object of the run; it, the session and the
    // window (the parent of the dialogs) must outlive this.
    PreviewPrinter(QPrinter& printer, Session& session, QWidget& window, Messenger tell);

    // A4, full page, no margins, portrait: the sheet's own coordinates are
    // the paper's. Call once on a new printer. The preview and "Printer
    // setup" hold A4, full page and no margins too, and leave the other
    // choices (printer, copies, output file) alone.
    static void PreparePrinter(QPrinter& printer);

    void FollowOrientation(PageOrientation orientation);
    // Whether "Print" asks the print server: not when it prints to a file.
    bool AsksPrintService() const;
    // Both ask the print server first, with the window responsive; when the
    // window is closed meanwhile they return at once, touching nothing.
    // "Printer setup": stores the choices for the next print, prints nothing;
    // an orientation chosen there turns the session's pages. False when the
    // user gave up or the print server does not answer.
    bool Setup(int pageCount);
    // "Print": of the pages shown the part given, within the pages chosen in
    // "Printer setup", as many copies as chosen there, collated or not. What
    // the status bar then tells of the job; empty when nothing was printed.
    QString Print(PageSelection::Part part);

  private:
    void KeepPageSetup();
    bool ReadyPrinter();
    // The pages of the part within the range chosen; none, the user told
    // why, when there are none such.
    std::optional<PageSpan> PrintedPages(const PagePainter& pages, PageSelection::Part part);
    // The pages in the order they go to the printer, copies included where it
    // makes none of its own.
    std::vector<int> PrintOrder(PageSpan span) const;

    QPrinter& printer_;
    Session& session_;
    QWidget& window_;
    Messenger tell_;
};
