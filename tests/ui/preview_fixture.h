#pragma once

// What the preview's suites share: a preview window of its own printer, with
// its messages and file questions answered by the test, and a temporary
// folder for what it writes.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "common/shown_sheet.h"
#include "session/session.h"
#include "sheet/card_sheet.h"
#include "sheet/layout.h"
#include "ui/preview_window.h"
#include "ui/program_language.h"

struct Message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

inline std::vector<QString> Texts(const CardSheet& sheet) {
    std::vector<QString> texts;
    for (std::size_t i = 0; i < SheetLayout().size(); ++i)
        texts.push_back(sheet.Text(static_cast<int>(i)));
    return texts;
}

// The graphics view inside the preview and the one page on it, in view pixels.
struct PageView {
    QGraphicsView* view = nullptr;
    QRect page;
};

inline PageView ViewOfPage(PreviewWindow& window) {
    PageView result;
    result.view = window.findChild<QGraphicsView*>();
    if (result.view == nullptr) return result;
    const QList<QGraphicsItem*> items = result.view->scene()->items();
    for (QGraphicsItem* item : items) {
        if (item->parentItem() != nullptr) continue;
        result.page = result.view->mapFromScene(item->sceneBoundingRect()).boundingRect();
    }
    return result;
}

// The button that accepts a dialog: "OK", or "Print" in Qt's print dialog.
inline QAbstractButton* AcceptButton(QDialog* dialog) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    if (box == nullptr) return nullptr;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) return button;
    return nullptr;
}

// The base of the preview's suites; Qt Test runs its init() and cleanup()
// around each of their test functions.
class PreviewFixture : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // The program's texts as a Russian run has them, once for the suite.
        [[maybe_unused]] static const bool texts = (InstallProgramTexts(Language::Russian), true);
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PreviewPrinter::PreparePrinter(*printer_);
        session_ = std::make_unique<Session>(",");
        messages_.clear();
        fileQuestions_.clear();
        chosenPath_.clear();
        chosenFilter_.clear();
        window_ = new PreviewWindow(*printer_, *session_);
        window_->SetMessenger(
            [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
                messages_.push_back({icon, title, text});
            });
        window_->SetFileChooser([this](bool save, QString* filter) {
            fileQuestions_.push_back(save);
            if (!chosenFilter_.isEmpty()) *filter = chosenFilter_;
            return chosenPath_;
        });
    }

    void cleanup() {
        delete window_;
        session_.reset();
        printer_.reset();
        dir_.reset();
    }

  protected:
    PreviewWindow& Window() { return *window_; }
    Session& Run() { return *session_; }

    // "Создать карточки" on the session's main sheet, numbered from the counter.
    void Fill() { QVERIFY(session_->FillNextSheet()); }
    CardSheet Shown() const { return ShownSheet(*session_); }

    void ShowWindow() {
        window_->resize(1000, 800);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QApplication::setActiveWindow(window_);
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QCoreApplication::processEvents();  // the zoom that follows the size
    }

    // The next file dialog answers with this path and filter.
    void AnswerFile(const QString& path, const QString& filter = {}) {
        chosenPath_ = path;
        chosenFilter_ = filter;
    }

    QString TempPath(const QString& name) const { return dir_->filePath(name); }
    QAction* Tool(const char* name) { return window_->findChild<QAction*>(QLatin1String(name)); }
    // What the status bar says the last print did.
    QString JobStatus() { return window_->findChild<QLabel*>(QStringLiteral("JobPanel"))->text(); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<Session> session_;
    QPointer<PreviewWindow> window_;
    std::vector<Message> messages_;
    QString chosenPath_;
    QString chosenFilter_;
    std::vector<bool> fileQuestions_;  // true: a save question
};
