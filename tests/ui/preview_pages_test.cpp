// Which pages "Print" takes: the part chosen in «Печатать:», within the pages
// chosen in "Printer setup", as many copies as chosen there, collated or not;
// and what it says when that leaves nothing to print. Printed to a PDF file,
// which makes no copies of its own: every page printed is a page of it.

#include <QComboBox>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>

#include "pdf_tools.h"
#include "preview_fixture.h"
#include "print/print_service.h"
#include "sheet/page_painter.h"
#include "sheet/page_selection.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PageSelection::Part)

namespace {

// The words of the PDF's page (from 1) with their places.
QStringList PageWords(const QString& pdf, int page) {
    QStringList words;
    for (const PdfWord& word : PdfWords(pdf, page))
        words << u"%1 (%2, %3)"_s.arg(word.text).arg(word.box.left()).arg(word.box.top());
    return words;
}

// A set of 4 sheets with separate answers: 4 card pages, then 2 key pages.
ClassSetRequest FourSheetsAndTheirKey() {
    return {{}, 4, {.answers = AnswerPlacement::Separate}};
}

}  // namespace

class PreviewPagesTest : public PreviewFixture {
    Q_OBJECT

  private slots:
    void printsThePagesAsked_data();
    void printsThePagesAsked();
    void nothingToPrintSaysWhy_data();
    void nothingToPrintSaysWhy();
    void onlyTheKeyOnlyWithAKey();

  private:
    QComboBox* PrintPart() { return Window().findChild<QComboBox*>(u"PrintPartBox"_s); }
    void ChoosePart(PageSelection::Part part) {
        QVERIFY(PrintPart() != nullptr);
        PrintPart()->setCurrentIndex(PrintPart()->findData(QVariant::fromValue(part)));
    }
    // What "Printer setup" stores of a range of pages; from 0: all pages.
    void ChooseRange(int from, int to) {
        printer_->setPrintRange(from > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        printer_->setFromTo(from, to);
    }
};

void PreviewPagesTest::printsThePagesAsked_data() {
    QTest::addColumn<PageSelection::Part>("part");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("pages");  // of the set, from 1, as printed

    using enum PageSelection::Part;
    QTest::newRow("all") << All << 0 << 0 << 1 << true << QList{1, 2, 3, 4, 5, 6};
    QTest::newRow("pages 2 to 3") << All << 2 << 3 << 1 << true << QList{2, 3};
    QTest::newRow("pages 2 to 3, twice, collated")
        << All << 2 << 3 << 2 << true << QList{2, 3, 2, 3};
    QTest::newRow("pages 2 to 3, twice, not collated")
        << All << 2 << 3 << 2 << false << QList{2, 2, 3, 3};
    QTest::newRow("only the cards") << Cards << 0 << 0 << 1 << true << QList{1, 2, 3, 4};
    QTest::newRow("only the key") << Key << 0 << 0 << 1 << true << QList{5, 6};
    QTest::newRow("the cards of pages 3 to 6") << Cards << 3 << 6 << 1 << true << QList{3, 4};
    QTest::newRow("the key of pages 3 to 5, three times, not collated")
        << Key << 3 << 5 << 3 << false << QList{5, 5, 5};
    QTest::newRow("the key, twice, collated") << Key << 0 << 0 << 2 << true << QList{5, 6, 5, 6};
}

void PreviewPagesTest::printsThePagesAsked() {
    QFETCH(PageSelection::Part, part);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, pages);
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are missing");
    QVERIFY(Run().ShowClassSet(FourSheetsAndTheirKey()));
    ShowWindow();
    const QString printed = TempPath(u"pages.pdf"_s);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(printed);
    QVERIFY(!printer_->supportsMultipleCopies());
    ChooseRange(from, to);
    printer_->setCopyCount(copies);
    printer_->setCollateCopies(collate);
    ChoosePart(part);
    Tool("Print")->trigger();

    QVERIFY(messages_.empty());
    // The table prints 2 to 6 pages.
    QCOMPARE(JobStatus(), u"Напечатано в файл «pages.pdf»: %1 %2"_s.arg(pages.size())
                              .arg(pages.size() < 5 ? u"страницы"_s : u"страниц"_s));
    const QString info = PdfInfo(printed);
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages.size()))),
             qPrintable(info));
    // Each page as the whole set's PDF has it.
    const QString whole = TempPath(u"whole.pdf"_s);
    QString error;
    QVERIFY2(WritePagesPdf(whole, Run().Shown(), Run().Orientation(), &error), qPrintable(error));
    for (int k = 0; k < pages.size(); ++k) {
        const QStringList expected = PageWords(whole, pages[k]);
        QVERIFY(expected.size() > 100);
        QCOMPARE(PageWords(printed, k + 1), expected);
    }
}

void PreviewPagesTest::nothingToPrintSaysWhy_data() {
    QTest::addColumn<bool>("key");  // the set has key pages
    QTest::addColumn<PageSelection::Part>("part");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("message");

    using enum PageSelection::Part;
    QTest::newRow("pages past the set")
        << true << All << 5 << 7
        << u"Страницы с 5 по 7, выбранные в «Printer setup», выходят за комплект: в нём "
           "6 страниц. Выберите в «Printer setup» другие страницы."_s;
    QTest::newRow("no key among the pages")
        << true << Key << 1 << 4
        << u"Среди страниц с 1 по 4, выбранных в «Printer setup», нет страниц ключа."_s;
    QTest::newRow("no cards among the pages")
        << true << Cards << 5 << 6
        << u"Среди страниц с 5 по 6, выбранных в «Printer setup», нет карточек."_s;
    QTest::newRow("the key of a set without one")
        << false << Key << 0 << 0
        << u"У этого комплекта нет страниц ключа: ответы стоят рядом с карточками."_s;
}

// Nothing is printed, and the print server is not asked either.
void PreviewPagesTest::nothingToPrintSaysWhy() {
    QFETCH(bool, key);
    QFETCH(PageSelection::Part, part);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, message);
    ClassSetRequest request = FourSheetsAndTheirKey();
    if (!key) request.choices.answers = AnswerPlacement::Beside;
    QVERIFY(Run().ShowClassSet(request));
    ShowWindow();
    const QString printed = TempPath(u"nothing.pdf"_s);
    printer_->setOutputFileName(printed);
    ChooseRange(from, to);
    ChoosePart(part);  // a row the box disables can still be set by a program
    Tool("Print")->trigger();

    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].title, u"Печать"_s);
    QCOMPARE(messages_[0].text, message);
    QVERIFY(!QFile::exists(printed));
    QVERIFY(JobStatus().isEmpty());
}

// «только ключ» is offered while the pages shown have a key, and gives way
// to «всё» when new pages have none; a preview opened again prints all.
void PreviewPagesTest::onlyTheKeyOnlyWithAKey() {
    Fill();
    Run().ShowSheet();
    ShowWindow();
    QComboBox* box = PrintPart();
    QVERIFY(box != nullptr);
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), u"всё"_s);
    QCOMPARE(box->itemText(1), u"только карточки"_s);
    QCOMPARE(box->itemText(2), u"только ключ"_s);
    const auto keyOffered = [box] {
        return qobject_cast<QStandardItemModel*>(box->model())->item(2)->isEnabled();
    };
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(!keyOffered());

    QVERIFY(Run().ShowClassSet(FourSheetsAndTheirKey()));
    QVERIFY(keyOffered());
    box->setCurrentIndex(2);
    QVERIFY(Run().ShowClassSet({{}, 4, {.answers = AnswerPlacement::Solutions}}));
    QCOMPARE(box->currentIndex(), 2);  // a key again: the choice stays
    Run().ShowSheet();
    QVERIFY(!keyOffered());
    QCOMPARE(box->currentIndex(), 0);

    PreviewWindow kept(*printer_, Run(), PreviewWindow::OnClose::Keep);
    auto* keptBox = kept.findChild<QComboBox*>(u"PrintPartBox"_s);
    kept.show();
    keptBox->setCurrentIndex(1);
    kept.close();
    kept.show();
    QCOMPARE(keptBox->currentIndex(), 0);
}

QTEST_MAIN(PreviewPagesTest)
#include "preview_pages_test.moc"
