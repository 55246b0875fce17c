#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "generator/settings.h"
#include "sheet/card_sheet.h"
#include "sheet/class_set.h"

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QStatusBar;
class QToolBar;
class TSetDialog;

// The print preview: one A4 page of the sheet, drawn exactly as it prints,
// with zoom, page keys, printer setup, printing, and saving and loading of
// the sheet. Not modal, so the main window stays usable while it is open.
// It deletes itself when closed (Qt::WA_DeleteOnClose); hold it in a QPointer.
class TPreviewWindow : public QWidget {
    Q_OBJECT
  public:
    // printer: the one printer object of the run, owned by the main window.
    // It must outlive this window.
    explicit TPreviewWindow(QPrinter& printer, QWidget* parent = nullptr);

    // A4, full page, no margins, portrait: the sheet's own coordinates are
    // the paper's. Call once on a new printer. The constructor and "Printer
    // setup" hold A4, full page and no margins too, and leave the other
    // choices (printer, copies, output file) alone.
    static void PreparePrinter(QPrinter& printer);

    // Shows a copy of this sheet (taken now; later fills of the main sheet
    // don't reach it) in its orientation.
    void SetSheet(const CardSheet& sheet);
    const CardSheet& Sheet() const { return sheet_; }

    // Where "Комплект…" takes the ranges, the next card and the decimal
    // separator in effect; both belong to the main window and outlive this one.
    void SetSetSource(const GeneratorSettings& settings, const std::string& decimalSeparator);
    // The class set shown instead of the one sheet, if any.
    const std::optional<ClassSet>& Set() const { return set_; }
    // Shows the set's pages from the first, as "Комплект…" does after "ОК".
    void ShowSet(ClassSet set);
    // Tests answer the set dialog in place of the user: called once it is set up.
    using SetDialogHook = std::function<void(TSetDialog&)>;
    void SetSetDialogHook(SetDialogHook hook) { setDialogHook_ = std::move(hook); }

    // Asks for a file name: save is true for "Save Report" (*filter holds the
    // preselected filter and receives the chosen one), false for "Load
    // Report". An empty result means the user gave up.
    using FileChooser = std::function<QString(bool save, QString* filter)>;
    // Tells the user something: a warning or a piece of information.
    using Messenger =
        std::function<void(QMessageBox::Icon icon, const QString& title, const QString& text)>;
    // Tests answer in place of the user; without one (or with an empty one)
    // the real dialogs ask.
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void SetMessenger(Messenger messenger) { tell_ = std::move(messenger); }

    // The filters offered by "Save Report" and "Load Report".
    static QString PdfFilter();
    static QString SheetFileFilter();

  signals:
    // The user chose this orientation in "Printer setup": the main window
    // turns its sheet.
    void OrientationChosen(PageOrientation orientation);

  public slots:
    void ZoomToFit();
    void ZoomTo100();
    void ZoomToWidth();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void PrinterSetup();
    void Print();
    void SaveReport();
    void LoadReport();
    void MakeSet();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Zoom { Fit, Actual, Width };

    void AddTools();
    void AddSetTool(QToolBar* bar);
    void PaintPreview(QPrinter* printer);
    void ApplyZoom();
    void ScheduleZoom();
    void UpdateStatus();
    void SetPrinterOrientation(PageOrientation orientation);
    PageOrientation PrinterOrientation() const;
    void KeepPageSetup();
    bool ReadyPrinter();
    QString ChooseFile(bool save, QString* filter);
    void Tell(QMessageBox::Icon icon, const QString& title, const QString& text);

    QPrinter& printer_;
    CardSheet sheet_;
    std::optional<ClassSet> set_;
    const GeneratorSettings* settings_ = nullptr;
    const std::string* decimalSeparator_ = nullptr;
    SetDialogHook setDialogHook_;
    Zoom zoom_ = Zoom::Width;
    bool zoomPending_ = false;
    QString lastFolder_;
    FileChooser chooseFile_;
    Messenger tell_;

    QToolBar* toolBar_;
    QPrintPreviewWidget* preview_;
    QStatusBar* statusBar_;
    QLabel* progressPanel_;
    QLabel* pagePanel_;
    QLabel* jobPanel_;  // what the last print did
    QAction* printerSetup_ = nullptr;
    QAction* print_ = nullptr;
};
