#pragma once

#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

#include "sheet/class_set.h"
#include "ui/preview_icons.h"
#include "ui/preview_printer.h"

class QAction;
class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QStatusBar;
class QToolBar;
class Session;

// The print preview of the session's pages, drawn exactly as they print,
// with zoom, page keys, printer setup, printing, saving and loading, and
// class sets. Not modal, so the main window stays usable while it is open.
class PreviewWindow : public QWidget {
    Q_OBJECT
  public:
    // What closing does: the window deletes itself (Qt::WA_DeleteOnClose;
    // hold it in a QPointer), or it only hides, kept for its next showing,
    // which opens it as a new window would open.
    enum class OnClose { Delete, Keep };
    // Its size where it is not maximised (shown maximised, it is where no
    // window manager maximises it).
    static constexpr QSize kRestoredSize{900, 700};

    // printer: the one printer object of the run; it and the session must
    // outlive this window.
    PreviewWindow(QPrinter& printer, Session& session, OnClose onClose = OnClose::Delete,
                  QWidget* parent = nullptr);
    // The same with its tool icons made before (see MakePreviewIcons).
    PreviewWindow(QPrinter& printer, Session& session, const PreviewIcons& icons, OnClose onClose,
                  QWidget* parent = nullptr);

    // Asks for a file name: save is true for "Save Report" (*filter holds the
    // preselected filter and receives the chosen one), false for "Load
    // Report". An empty result means the user gave up.
    using FileChooser = std::function<QString(bool save, QString* filter)>;
    // Tests answer in place of the user; without one (or with an empty one)
    // the real dialogs ask.
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void SetMessenger(PreviewPrinter::Messenger messenger) { tell_ = std::move(messenger); }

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
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Zoom { Fit, Actual, Width };

    void AddTools(const PreviewIcons& icons);
    void AddSetTool(QToolBar* bar);
    void AddPrintPartBox(QToolBar* bar);
    // «только ключ» only for a set with a key.
    void FollowKey();
    // A kept window, closed: what its next showing starts from.
    void ForgetViewing();
    void PaintPreview(QPrinter* printer);
    void ShowNewPages();
    void FollowOrientation(PageOrientation orientation);
    void ApplyZoom();
    void FitWidth();
    void ScheduleZoom();
    void UpdateStatus();
    // While the print server is asked, printing and its setup wait.
    void SetAsking(bool asking, bool tell = true);
    QString ChooseFile(bool save, QString* filter);
    void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    Session& session_;
    PreviewPrinter printing_;
    OnClose onClose_;
    // What the pages last painted showed: the same again need no new painting.
    std::optional<ClassSet> painted_;
    Zoom zoom_ = Zoom::Width;
    bool zoomPending_ = false;
    bool asking_ = false;
    QString lastFolder_;
    FileChooser chooseFile_;
    PreviewPrinter::Messenger tell_;

    QToolBar* toolBar_;
    QPrintPreviewWidget* preview_;
    QStatusBar* statusBar_;
    QLabel* progressPanel_;
    QLabel* pagePanel_;
    QLabel* jobPanel_;  // what the last print did
    QAction* printerSetup_ = nullptr;
    QAction* print_ = nullptr;
    QComboBox* printPart_ = nullptr;  // «Печатать:» what "Print" takes of the pages
};
