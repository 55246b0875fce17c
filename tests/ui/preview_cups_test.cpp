// Printing from the preview on a print server of the test's own: a real job
// through cupsd and cups-pdf, and what the preview says when the queue
// refuses jobs, when the server has stopped or hangs, and when it has no
// printer. Skipped where no such server can run (not root, no cupsd).

#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "common/modal.h"
#include "pdf_tools.h"
#include "preview_fixture.h"
#include "print/print_service.h"
#include "private_cupsd.h"
#include "sheet/page_painter.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PageSelection::Part)

namespace {

// Every word of the exported page, at its place, on the queue's page (both
// from 1; 0 for every page), or of its words only those in ASCII. Ghostscript,
// the queue's last filter, embeds the fonts again with boxes of their own and
// cuts some words apart (x1 = -1,5) or joins them: so what the queue has
// across a word's box, on its line, holds the word. Of a job of many pages it
// puts some Cyrillic letters into a font that keeps no text, which pdftotext
// then cannot read; the numbers and the equations it keeps, enough to tell
// every page of a set from the others. The words missing.
QStringList MissingWords(const QString& exported, int exportedPage, const QString& printed,
                         int printedPage, bool asciiOnly = false) {
    std::vector<PdfWord> expected = PdfWords(exported, exportedPage);
    if (asciiOnly)
        std::erase_if(expected, [](const PdfWord& word) {
            return std::ranges::any_of(word.text, [](QChar c) { return c.unicode() > 127; });
        });
    const std::vector<PdfWord> got = PdfWords(printed, printedPage);
    if (expected.size() < 100) return {u"only %1 words exported"_s.arg(expected.size())};
    constexpr double kSameLine = 3.0;  // points; the closest lines lie 12 apart
    constexpr double kSlack = 1.0;     // points at either side
    QStringList missing;
    for (const PdfWord& word : expected) {
        QString there;
        for (const PdfWord& other : got) {
            if (qAbs(other.box.center().y() - word.box.center().y()) < kSameLine &&
                other.box.right() > word.box.left() - kSlack &&
                other.box.left() < word.box.right() + kSlack)
                there += other.text;
        }
        if (!there.contains(word.text))
            missing << u"%1 at (%2, %3)"_s.arg(word.text).arg(word.box.left()).arg(word.box.top());
    }
    return missing;
}

// Answers the next "Printer setup" with pages from to to (none: all pages),
// copies and collation, in the dialog's own fields.
void AnswerSetup(int from, int to, int copies, bool collate) {
    AnswerNextModal<QPrintDialog>([=](QPrintDialog* dialog) {
        auto* range = dialog->findChild<QRadioButton*>(u"printRange"_s);
        auto* all = dialog->findChild<QRadioButton*>(u"printAll"_s);
        auto* first = dialog->findChild<QSpinBox*>(u"from"_s);
        auto* last = dialog->findChild<QSpinBox*>(u"to"_s);
        auto* count = dialog->findChild<QSpinBox*>(u"copies"_s);
        auto* together = dialog->findChild<QCheckBox*>(u"collate"_s);
        QVERIFY(range && all && first && last && count && together);
        if (from > 0) {
            range->click();
            first->setValue(from);
            last->setValue(to);
        } else {
            all->click();
        }
        count->setValue(copies);
        together->setChecked(collate);
        AcceptButton(dialog)->click();
    });
}

}  // namespace

class PreviewCupsTest : public PreviewFixture {
    Q_OBJECT

  private slots:
    void initTestCase();
    void printsOnTheQueue();
    void printsTheChosenPagesOnTheQueue_data();
    void printsTheChosenPagesOnTheQueue();
    void refusedJobSaysSo_data();
    void refusedJobSaysSo();
    void stoppedServerSaysSo_data();
    void stoppedServerSaysSo();
    void frozenServerSaysSo();
    void printWithoutPrinterSaysSo();

  private:
    // The server running, its queue there and taking jobs, whatever the last
    // test did to it.
    void Restore();
    // The one message of a print, which must say this.
    void ExpectOneMessage(QMessageBox::Icon icon, const QString& text);

    std::unique_ptr<PrivateCupsd> server_;
    QTemporaryDir home_;
};

void PreviewCupsTest::initTestCase() {
    const QString whyNot = PrivateCupsd::WhyNot();
    if (!whyNot.isEmpty()) QSKIP(qPrintable(whyNot));
    server_ = std::make_unique<PrivateCupsd>();
    QString error;
    QVERIFY2(server_->Start(&error), qPrintable(error));
    // Before the first call of libcups, which keeps the server it found. No
    // default printer or server of the user's may stand in.
    qputenv("CUPS_SERVER", QFile::encodeName(server_->Socket()));
    qputenv("HOME", QFile::encodeName(home_.path()));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

void PreviewCupsTest::Restore() {
    server_->Thaw();
    QString error;
    QVERIFY2(server_->Start(&error), qPrintable(error));
    QVERIFY2(server_->Queue(u"accept"_s, &error), qPrintable(error));
}

void PreviewCupsTest::ExpectOneMessage(QMessageBox::Icon icon, const QString& text) {
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, icon);
    QCOMPARE(messages_[0].title, u"Печать"_s);
    QCOMPARE(messages_[0].text, text);
    QVERIFY(JobStatus().isEmpty());
}

void PreviewCupsTest::printsOnTheQueue() {
    Fill();
    Run().ShowSheet();
    ShowWindow();
    QString shownPrinter;
    AnswerNextModal<QPrintDialog>([&shownPrinter](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
        QVERIFY(printers != nullptr);
        shownPrinter = printers->currentText();
        AcceptButton(dialog)->click();
    });
    Tool("PrinterSetup")->trigger();
    QCOMPARE(shownPrinter, u"PDF"_s);

    const int before = server_->LastJob();
    QVERIFY(before >= 0);
    Tool("Print")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(JobStatus(), u"Отправлено на принтер «PDF»: 1 страница"_s);
    QString error;
    const QString printed = server_->WaitForJob(before + 1, &error);
    QVERIFY2(!printed.isEmpty(), qPrintable(error));

    const QString info = PdfInfo(printed);
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    QCOMPARE(IsWideA4(info), false);
    const QString exported = dir_->filePath(u"export.pdf"_s);
    QVERIFY2(WritePagesPdf(exported, Run().Shown(), Run().Orientation(), &error),
             qPrintable(error));
    const QStringList missing = MissingWords(exported, 0, printed, 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"; "_s)));
}

void PreviewCupsTest::printsTheChosenPagesOnTheQueue_data() {
    QTest::addColumn<PageSelection::Part>("part");  // «Печатать:»
    QTest::addColumn<int>("from");                  // in "Printer setup"; 0 for all pages
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("pages");  // of the set, from 1, as they reach the queue
    QTest::addColumn<QString>("status");

    using enum PageSelection::Part;
    // 8 sheets with separate answers: 8 card pages, then 3 key pages.
    QTest::newRow("pages 5 to 10") << All << 5 << 10 << 1 << true << QList{5, 6, 7, 8, 9, 10}
                                   << u"Отправлено на принтер «PDF»: 6 страниц"_s;
    QTest::newRow("only the key") << Key << 0 << 0 << 1 << true << QList{9, 10, 11}
                                  << u"Отправлено на принтер «PDF»: 3 страницы"_s;
    QTest::newRow("only the cards of pages 7 to 10")
        << Cards << 7 << 10 << 1 << true << QList{7, 8}
        << u"Отправлено на принтер «PDF»: 2 страницы"_s;
    QTest::newRow("the key of pages 5 to 10, twice, collated")
        << Key << 5 << 10 << 2 << true << QList{9, 10, 9, 10}
        << u"Отправлено на принтер «PDF»: 4 страницы"_s;
    // Not collated, copies are the printer's (cups-pdf makes none): the
    // pages go once, in their order.
    QTest::newRow("pages 2 to 3, twice, not collated")
        << All << 2 << 3 << 2 << false << QList{2, 3}
        << u"Отправлено на принтер «PDF»: 4 страницы"_s;
}

// What reaches the queue is the pages asked for in "Printer setup" and
// «Печатать:», each as exported, copies and their order as asked.
void PreviewCupsTest::printsTheChosenPagesOnTheQueue() {
    QFETCH(PageSelection::Part, part);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, pages);
    QFETCH(QString, status);
    QVERIFY(Run().ShowClassSet({{}, 8, {.answers = AnswerPlacement::Separate}}));
    ShowWindow();
    AnswerSetup(from, to, copies, collate);
    Tool("PrinterSetup")->trigger();
    auto* printPart = Window().findChild<QComboBox*>(u"PrintPartBox"_s);
    QVERIFY(printPart != nullptr);
    printPart->setCurrentIndex(printPart->findData(QVariant::fromValue(part)));

    const int before = server_->LastJob();
    QVERIFY(before >= 0);
    Tool("Print")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(JobStatus(), status);
    QString error;
    const QString printed = server_->WaitForJob(before + 1, &error);
    QVERIFY2(!printed.isEmpty(), qPrintable(error));
    const QString info = PdfInfo(printed);
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages.size()))),
             qPrintable(info));

    const QString exported = dir_->filePath(u"export.pdf"_s);
    QVERIFY2(WritePagesPdf(exported, Run().Shown(), Run().Orientation(), &error),
             qPrintable(error));
    for (int k = 0; k < pages.size(); ++k) {
        const QStringList missing = MissingWords(exported, pages[k], printed, k + 1, true);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(u"page %1 of the set as page %2: %3"_s.arg(pages[k]).arg(k + 1).arg(
                     missing.join(u"; "_s))));
    }
}

void PreviewCupsTest::refusedJobSaysSo_data() {
    QTest::addColumn<bool>("whilePrinting");

    QTest::newRow("refusing before the print") << false;
    QTest::newRow("refusing once the print has begun") << true;
}

// Whether the refusal is seen before printing or only in the job's answer,
// the user hears the same.
void PreviewCupsTest::refusedJobSaysSo() {
    QFETCH(bool, whilePrinting);
    const auto restore = qScopeGuard([this] { Restore(); });
    Run().ShowSheet();
    ShowWindow();
    QString error;
    const auto reject = [this] {
        QString rejectError;
        QVERIFY2(server_->Queue(u"reject"_s, &rejectError), qPrintable(rejectError));
    };
    if (whilePrinting) {
        // Runs while the progress window is up, after the check.
        QTimer::singleShot(0, qApp, reject);
    } else {
        reject();
    }
    const int before = server_->LastJob();
    Tool("Print")->trigger();
    ExpectOneMessage(QMessageBox::Warning, PrintProblemText({PrintService::Refusing, u"PDF"_s}));
    QVERIFY(messages_[0].text.startsWith(u"Принтер «PDF» отказался принять задание"_s));
    QCOMPARE(server_->LastJob(), before);
}

void PreviewCupsTest::stoppedServerSaysSo_data() {
    QTest::addColumn<bool>("whilePrinting");

    QTest::newRow("stopped before the print") << false;
    QTest::newRow("stopped once the print has begun") << true;
}

void PreviewCupsTest::stoppedServerSaysSo() {
    QFETCH(bool, whilePrinting);
    const auto restore = qScopeGuard([this] { Restore(); });
    Run().ShowSheet();
    ShowWindow();
    if (whilePrinting) {
        QTimer::singleShot(0, qApp, [this] { server_->Stop(); });
    } else {
        server_->Stop();
    }
    Tool("Print")->trigger();
    ExpectOneMessage(QMessageBox::Warning, PrintProblemText({PrintService::NotRunning, {}}));
    QVERIFY(messages_[0].text.startsWith(u"Служба печати не отвечает"_s));
    QVERIFY(messages_[0].text.contains(u"«Save Report»"_s));
}

// A server that takes the connection and never answers: the preview gives up
// after its time limit instead of hanging with the server (the suite's
// timeout stops a hang).
void PreviewCupsTest::frozenServerSaysSo() {
    const auto restore = qScopeGuard([this] { Restore(); });
    Run().ShowSheet();
    ShowWindow();
    server_->Freeze();
    Tool("Print")->trigger();
    ExpectOneMessage(QMessageBox::Warning, PrintProblemText({PrintService::NotAnswering, {}}));
    // Qt's print dialog would wait for the server without end: not opened.
    Tool("PrinterSetup")->trigger();
    QCOMPARE(messages_.size(), std::size_t{2});
    QCOMPARE(messages_[1].text, messages_[0].text);
    server_->Thaw();
}

void PreviewCupsTest::printWithoutPrinterSaysSo() {
    const auto restore = qScopeGuard([this] {
        QString error;
        QVERIFY2(server_->Queue(u"add"_s, &error), qPrintable(error));
    });
    QString error;
    QVERIFY2(server_->Queue(u"remove"_s, &error), qPrintable(error));
    Run().ShowSheet();
    ShowWindow();
    QVERIFY(printer_->outputFileName().isEmpty());
    Tool("Print")->trigger();
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Information);
    QCOMPARE(messages_[0].title, u"Печать"_s);
    QVERIFY2(messages_[0].text.contains(u"Принтер не установлен"_s), qPrintable(messages_[0].text));
    QVERIFY(messages_[0].text.contains(u"«Save Report»"_s));
    QVERIFY(QDir(dir_->path()).isEmpty());
    QVERIFY(JobStatus().isEmpty());
}

QTEST_MAIN(PreviewCupsTest)
#include "preview_cups_test.moc"
