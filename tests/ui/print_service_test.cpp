// The preview's questions to the print server, on a socket of this suite's
// own: nothing there, then a server that takes connections and never
// answers; and the count of pages in the words of the status bar.

#include <QAction>
#include <QDir>
#include <QLocalServer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "app/main_windows.h"
#include "preview_fixture.h"
#include "print/print_service.h"
#include "sheet/page_selection.h"
#include "ui/preview_printer.h"
#include "ui/preview_window.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PrintService)

class PrintServiceTest : public PreviewFixture {
    Q_OBJECT

  private slots:
    void initTestCase();
    void pagesText_data();
    void pagesText();
    void serverNotRunning_data();
    void serverNotRunning();
    void frozenServerDoesNotFreezeThePreview();
    void closedWhileAskingTheServer_data();
    void closedWhileAskingTheServer();
    void frozenServerDoesNotFreezeTheFirstPreview();
    void pressedAgainDuringTheFirstWaitOnePreview();

  private:
    QString Socket() const { return socketDir_.filePath(u"cups.sock"_s); }
    QTemporaryDir socketDir_;
};

void PrintServiceTest::initTestCase() {
    QVERIFY(socketDir_.isValid());
    // Before the first call of libcups, which keeps the server it found.
    qputenv("CUPS_SERVER", QFile::encodeName(Socket()));
}

void PrintServiceTest::pagesText_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    const std::pair<int, const char16_t*> cases[] = {
        {1, u"1 страница"},    {2, u"2 страницы"},    {4, u"4 страницы"},
        {5, u"5 страниц"},     {10, u"10 страниц"},   {11, u"11 страниц"},
        {12, u"12 страниц"},   {14, u"14 страниц"},   {21, u"21 страница"},
        {22, u"22 страницы"},  {25, u"25 страниц"},   {101, u"101 страница"},
        {111, u"111 страниц"}, {112, u"112 страниц"}, {1004, u"1004 страницы"},
    };
    for (const auto& [count, text] : cases)
        QTest::addRow("%d", count) << count << QString::fromUtf16(text);
}

// The count of a sent job as Russian agrees it, by the catalog's plural forms.
void PrintServiceTest::pagesText() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(
        PreviewPrinter::tr("Отправлено на принтер «%1»: %n страниц", nullptr, count).arg(u"PDF"_s),
        u"Отправлено на принтер «PDF»: "_s + text);
}

void PrintServiceTest::serverNotRunning_data() {
    QTest::addColumn<QString>("printer");

    QTest::newRow("the server's default") << QString();
    QTest::newRow("a printer by name") << u"PDF"_s;
}

// CUPS_SERVER names a server, so nothing there is a server not running,
// not a machine without printers.
void PrintServiceTest::serverNotRunning() {
    QFETCH(QString, printer);
    const PrinterCheck check = CheckPrinter(printer);
    QCOMPARE(check.service, PrintService::NotRunning);
    QCOMPARE(check.printer, printer);
    QVERIFY(PrintProblemText(check).startsWith(u"Служба печати не отвечает"_s));
    QVERIFY(PrintProblemText({PrintService::Ready, printer}).isEmpty());
}

// The suite's timeout stops a hang.
void PrintServiceTest::frozenServerDoesNotFreezeThePreview() {
    ShowWindow();
    QLocalServer frozen;  // listens, and never reads a question
    QVERIFY2(frozen.listen(Socket()), qPrintable(frozen.errorString()));
    QCOMPARE(CheckPrinter(QString(), std::chrono::milliseconds(100)).service,
             PrintService::NotAnswering);

    // The window goes on while the server is asked: its timers fire, it says
    // what it waits for, and printing waits.
    QStringList seen;
    QTimer during;
    connect(&during, &QTimer::timeout, this,
            [&] { seen << JobStatus() + (Tool("Print")->isEnabled() ? u" +"_s : u" -"_s); });
    during.start(50);
    Tool("Print")->trigger();
    during.stop();
    QVERIFY(!seen.isEmpty());
    QVERIFY2(seen.constFirst() == u"Проверка принтера… -"_s, qPrintable(seen.join(u", "_s)));
    QVERIFY(Tool("Print")->isEnabled());
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].text, PrintProblemText({PrintService::NotAnswering, {}}));
    // Qt's print dialog would wait for the server without end: not opened.
    Tool("PrinterSetup")->trigger();
    QCOMPARE(messages_.size(), std::size_t{2});
    QCOMPARE(messages_[1].text, messages_[0].text);
    QVERIFY(JobStatus().isEmpty());
}

void PrintServiceTest::closedWhileAskingTheServer_data() {
    QTest::addColumn<QString>("tool");
    QTest::newRow("print") << u"Print"_s;
    QTest::newRow("printer setup") << u"PrinterSetup"_s;
}

// Closing the preview ends the wait: the window goes, and nothing is said or printed.
void PrintServiceTest::closedWhileAskingTheServer() {
    QFETCH(QString, tool);
    ShowWindow();
    QLocalServer frozen;
    QVERIFY2(frozen.listen(Socket()), qPrintable(frozen.errorString()));
    QTimer::singleShot(100, window_, [this] { Tool("Close")->trigger(); });
    window_->findChild<QAction*>(tool)->trigger();
    QTRY_VERIFY(window_.isNull());
    QVERIFY(messages_.empty());
    QVERIFY(QDir(dir_->path()).isEmpty());
}

// The main window's first preview makes the printer, for which Qt asks the
// server's default printer without a time limit: with a server that never
// answers, the preview still opens, and a print says why it cannot go.
void PrintServiceTest::frozenServerDoesNotFreezeTheFirstPreview() {
    QLocalServer frozen;
    QVERIFY2(frozen.listen(Socket()), qPrintable(frozen.errorString()));
    MainWindows windows;
    windows.form1.show();
    QTest::mouseClick(windows.form1.Button2, Qt::LeftButton);
    PreviewWindow* preview = windows.form1.Preview();
    QVERIFY(preview != nullptr);
    QVERIFY(preview->isVisible());
    std::vector<QString> told;
    preview->SetMessenger(
        [&told](QMessageBox::Icon, const QString&, const QString& text) { told.push_back(text); });
    preview->findChild<QAction*>(u"Print"_s)->trigger();
    QCOMPARE(told, std::vector<QString>{PrintProblemText({PrintService::NotAnswering, {}})});
}

// The first preview waits a moment for the server with the main window
// responsive: pressed again meanwhile, «Напечатать карточки» opens no second
// preview.
void PrintServiceTest::pressedAgainDuringTheFirstWaitOnePreview() {
    QLocalServer frozen;
    QVERIFY2(frozen.listen(Socket()), qPrintable(frozen.errorString()));
    MainWindows windows;
    windows.form1.show();
    bool pressedAgain = false;
    QTimer::singleShot(50, &windows.form1, [&] {
        pressedAgain = windows.form1.Preview() == nullptr;
        QTest::mouseClick(windows.form1.Button2, Qt::LeftButton);
    });
    QTest::mouseClick(windows.form1.Button2, Qt::LeftButton);
    QVERIFY(pressedAgain);
    QVERIFY(windows.form1.Preview() != nullptr);
    const QWidgetList windowsNow = QApplication::topLevelWidgets();
    QCOMPARE(std::ranges::count_if(windowsNow,
                                   [this](QWidget* w) {
                                       return qobject_cast<PreviewWindow*>(w) != nullptr &&
                                              w != &Window();  // the suite's own
                                   }),
             1);
}

QTEST_MAIN(PrintServiceTest)
#include "print_service_test.moc"
