#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

#include "sheet/page_orientation.h"

class QPrinter;
class QWidget;
class Session;

// The preview's printing: the printer kept on A4 with no margins, "Printer
// setup", "Print", and what the print server says about either.
class PreviewPrinter {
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
    // "Print": the pages shown. What the status bar then tells of the job;
    // empty when nothing was printed.
    QString Print();

  private:
    void KeepPageSetup();
    bool ReadyPrinter();

    QPrinter& printer_;
    Session& session_;
    QWidget& window_;
    Messenger tell_;
};
