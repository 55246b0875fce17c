#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>

#include "document/odt_cases.h"
#include "document/set_odt.h"
#include "sheet/key_page.h"
#include "sheet/page_painter.h"
#include "sheet/textbook_page.h"

using namespace Qt::StringLiterals;

// A real reader: LibreOffice turns the document into a PDF, whose pages
// poppler's tools read back.

namespace {

constexpr int kConvertMs = 240000;
constexpr double kPointsPerMm = 72.0 / 25.4;

const SetCase kCases[] = {
    {"TwoSheetsBeside", 2, {}, PageOrientation::Portrait},
    {"EightSheetsSeparateMarked",
     8,
     {.setNumber = 17, .answers = AnswerPlacement::Separate},
     PageOrientation::Portrait},
    {"TwoSheetsSeparateLandscape",
     2,
     {.answers = AnswerPlacement::Separate},
     PageOrientation::Landscape},
    // The longest answers in the narrower strip, and a mark line.
    {"WidestBeside", 2, {.noRepeat = true}, PageOrientation::Portrait, WidestRanges()},
    // Worked solutions of every route, and the name line on the cards.
    {"FourSheetsOfRootsSolutionsNameLine",
     4,
     {.kind = EquationKind::Roots, .answers = AnswerPlacement::Solutions, .nameLine = true},
     PageOrientation::Portrait},
    {"TwoSheetsOfRootsSolutionsNameLineEnglish",
     2,
     {.kind = EquationKind::Roots, .answers = AnswerPlacement::Solutions, .nameLine = true},
     PageOrientation::Portrait,
     {},
     Language::English},
};

// What the pages say around their equations, squeezed, in the set's language.
struct PageWords {
    QString card;     // "Карточка%1"
    QString answers;  // "Ответыккарточке%1"
    QString name;     // the name line's first words
    QString sheet;    // "%1;лист%2из%3": the set's line, the page's place
    QString key;      // "%1;%2,страница%3из%4", %2 "ответы" or "решения"
    QString answersKey;
    QString solutionsKey;
};

PageWords WordsOf(Language language) {
    if (language == Language::English)
        return {u"Card%1"_s,           u"Answerstocard%1"_s, u"Name"_s,     u"%1;sheet%2of%3"_s,
                u"%1;%2,page%3of%4"_s, u"answers"_s,         u"solutions"_s};
    return {u"Карточка%1"_s,    u"Ответыккарточке%1"_s,    u"Фамилия,имя"_s,
            u"%1;лист%2из%3"_s, u"%1;%2,страница%3из%4"_s, u"ответы"_s,
            u"решения"_s};
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return u"<%1 failed>"_s.arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return Run(u"pdftotext"_s,
               {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
}

// Text with no white space at all: a PDF's spacing is the reader's own.
QString Squeezed(QString text) {
    return text.remove(QRegularExpression(u"\\s"_s));
}

struct PageWord {
    QString text;
    double height;
    double bottom;  // in points from the page's top
};

struct WordsOnPage {
    double pageHeight = 0;
    std::vector<PageWord> words;
};

WordsOnPage Words(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString html = Run(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number,
                                              u"-l"_s, number, pdf, u"-"_s});
    WordsOnPage result;
    const QRegularExpressionMatch size =
        QRegularExpression(u"<page width=\"[0-9.]+\" height=\"([0-9.]+)\""_s).match(html);
    result.pageHeight = size.captured(1).toDouble();
    static const QRegularExpression word(
        u"<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>"_s);
    for (const QRegularExpressionMatch& m : word.globalMatch(html))
        result.words.push_back({m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble(),
                                m.captured(2).toDouble()});
    return result;
}

// pdfinfo's "Page    3 size: 595.3 x 841.9 pts (A4)" for every page.
std::vector<QSizeF> PageSizes(const QString& pdf, int pages) {
    const QString info = Run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, QString::number(pages), pdf});
    static const QRegularExpression line(
        u"Page +[0-9]+ size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)"_s);
    std::vector<QSizeF> sizes;
    for (const QRegularExpressionMatch& m : line.globalMatch(info))
        sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    return sizes;
}

int PageCount(const QString& pdf) {
    const QRegularExpressionMatch pages =
        QRegularExpression(u"Pages: +([0-9]+)"_s).match(Run(u"pdfinfo"_s, {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

const char* const kNoSoffice =
    "soffice is missing (Debian's libreoffice-writer-nogui; scripts/setup.sh installs it with "
    "the test packages)";

// The document of these pages of the set as LibreOffice turns it into a PDF
// in dir: the PDF's path, or empty with *failure saying why.
QString ConvertedPdf(const ClassSet& set, PageOrientation orientation, PageSpan pages,
                     const QTemporaryDir& dir, std::string* failure) {
    QString error;
    const std::optional<QByteArray> odt = SetOdt(set, orientation, &error, pages);
    QFile file(dir.filePath(u"set.odt"_s));
    if (!odt || !file.open(QIODevice::WriteOnly) || file.write(*odt) != odt->size()) {
        *failure = "no document written: " + error.toStdString();
        return {};
    }
    file.close();

    // A profile and a home of its own: nothing of the user's is touched,
    // and no other LibreOffice running takes the job.
    QDir().mkpath(dir.filePath(u"home"_s));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, dir.filePath(u"home"_s));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        QStandardPaths::findExecutable(u"soffice"_s),
        {u"-env:UserInstallation="_s + QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString(),
         u"--headless"_s, u"--norestore"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, dir.path(),
         file.fileName()});
    if (!process.waitForFinished(kConvertMs)) {
        *failure = "soffice took too long";
        return {};
    }
    const QString pdf = dir.filePath(u"set.pdf"_s);
    if (process.exitCode() != 0 || !QFile::exists(pdf)) {
        *failure = process.readAll().toStdString();
        return {};
    }
    return pdf;
}

class OdtInLibreOffice : public testing::TestWithParam<SetCase> {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) GTEST_SKIP() << kNoSoffice;
        ASSERT_TRUE(dir_.isValid());
        set_ = MakeSet(GetParam());
        std::string failure;
        pdf_ = ConvertedPdf(set_, GetParam().orientation, {}, dir_, &failure);
        ASSERT_FALSE(pdf_.isEmpty()) << failure;
    }

    bool Marked() const { return !set_.mark.isEmpty(); }
    bool Beside() const { return set_.answers == AnswerPlacement::Beside; }

    QTemporaryDir dir_;
    ClassSet set_;
    QString pdf_;
};

}  // namespace

// One A4 page to a sheet in the orientation asked for, then the key's pages
// as the printed set has them.
TEST_P(OdtInLibreOffice, PagesAreTheSheetsThenTheKey) {
    const PagePainter printed(set_, GetParam().orientation);
    const int pages = PageCount(pdf_);
    ASSERT_EQ(pages, printed.Count());
    const std::vector<QSizeF> sizes = PageSizes(pdf_, pages);
    ASSERT_EQ(sizes.size(), static_cast<std::size_t>(pages)) << "every page A4";
    for (const QSizeF& size : sizes)
        EXPECT_EQ(size.width() > size.height(),
                  GetParam().orientation == PageOrientation::Landscape);
}

// Each card page reads its four cards: headers, the equations with the
// square between lead and tail, the answers or none, and the mark line.
TEST_P(OdtInLibreOffice, EachCardPageHoldsItsCards) {
    for (std::size_t s = 0; s < set_.sheets.size(); ++s) {
        SCOPED_TRACE("sheet " + std::to_string(s + 1));
        const QString text = Squeezed(PageText(pdf_, static_cast<int>(s) + 1));
        const PageWords words = WordsOf(set_.language);
        for (const CardRecord& card : set_.sheets[s].cards) {
            EXPECT_TRUE(text.contains(words.card.arg(card.number)));
            EXPECT_TRUE(text.contains(words.answers.arg(card.number)));
            EXPECT_EQ(text.count(words.name) > 0, set_.NameLineShown());
            for (const RowRecord& row : card.rows) {
                EXPECT_TRUE(text.contains(Squeezed(row.lead + u'2' + row.tail)))
                    << (row.lead + u'2' + row.tail).toStdString();
                EXPECT_EQ(text.contains(Squeezed(row.answer)), Beside())
                    << row.answer.toStdString();
            }
        }
        const QString mark =
            words.sheet.arg(Squeezed(set_.mark)).arg(s + 1).arg(set_.sheets.size());
        EXPECT_TRUE(!Marked() || text.contains(mark)) << mark.toStdString();
    }
}

// Above the footer, each card page's small words "2" are its twenty squares.
TEST_P(OdtInLibreOffice, TheSquaresAreSuperscripts) {
    for (std::size_t s = 0; s < set_.sheets.size(); ++s) {
        SCOPED_TRACE("sheet " + std::to_string(s + 1));
        const WordsOnPage page = Words(pdf_, static_cast<int>(s) + 1);
        double tallest = 0;
        for (const PageWord& word : page.words) tallest = std::max(tallest, word.height);
        const double bodyEnd = page.pageHeight - 10 * kPointsPerMm;
        const auto squares =
            std::count_if(page.words.begin(), page.words.end(), [&](const PageWord& w) {
                return w.text == u"2"_s && w.height < 0.75 * tallest && w.bottom < bodyEnd;
            });
        EXPECT_EQ(squares, 20);
    }
}

TEST_P(OdtInLibreOffice, KeyPagesHoldEveryCardsAnswers) {
    const int cardPages = static_cast<int>(set_.sheets.size());
    const int keyPages = PagePainter(set_, GetParam().orientation).Count() - cardPages;
    EXPECT_EQ(keyPages > 0, !Beside());
    const QSize page = PagePixels(GetParam().orientation);
    const bool solutions = set_.answers == AnswerPlacement::Solutions;
    const std::vector<KeyPage> keys = KeyPagesOf(set_, page, QFontMetrics(SheetFont()));
    for (int k = 0; k < keyPages; ++k) {
        SCOPED_TRACE("key page " + std::to_string(k + 1));
        const QString text = Squeezed(PageText(pdf_, cardPages + k + 1));
        for (const PlacedText& placed : TextsOf(keys[static_cast<std::size_t>(k)]))
            EXPECT_TRUE(text.contains(Squeezed(placed.text))) << placed.text.toStdString();
        const PageWords words = WordsOf(set_.language);
        const QString mark = words.key.arg(Squeezed(set_.mark))
                                 .arg(solutions ? words.solutionsKey : words.answersKey)
                                 .arg(k + 1)
                                 .arg(keyPages);
        EXPECT_TRUE(!Marked() || text.contains(mark)) << mark.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, OdtInLibreOffice, testing::ValuesIn(kCases), SetCaseName);

// Pages 5 to 10 of a set of 8 sheets and 3 key pages: the reader's pages are
// those, each footer with the page's place in the whole set.
TEST(OdtPagesInLibreOffice, ThePagesKeepTheirPlacesInTheSet) {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) GTEST_SKIP() << kNoSoffice;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ClassSet set =
        MakeSet({"Marked", 8, {.setNumber = 17, .answers = AnswerPlacement::Separate}, {}});
    std::string failure;
    const QString pdf = ConvertedPdf(set, PageOrientation::Portrait, {4, 9}, dir, &failure);
    ASSERT_FALSE(pdf.isEmpty()) << failure;
    ASSERT_EQ(PageCount(pdf), 6);
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const QString text = Squeezed(PageText(pdf, page));
        const int sheet = page + 4;  // of the set
        const QString place =
            sheet <= 8 ? u"лист%1из8"_s.arg(sheet) : u"ответы,страница%1из3"_s.arg(sheet - 8);
        EXPECT_TRUE(text.contains(Squeezed(set.mark) + u';' + place)) << text.toStdString();
        EXPECT_EQ(text.contains(u"Карточка%1"_s.arg(4 * sheet - 3)), sheet <= 8);
    }
}

// The textbook look as LibreOffice lays it out: four cards to a page in
// either orientation and size, with the widest ranges, the heading and the
// name line, each card's variant and equations as the printed page sets them.
TEST(OdtTextbookInLibreOffice, FourCardsToAPageAsPrinted) {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) GTEST_SKIP() << kNoSoffice;
    // Tasks' sentences too, which take lines of their own.
    for (const auto& [orientation, size, kind] :
         {std::tuple{PageOrientation::Portrait, CardFontSize::Normal, EquationKind::All},
          std::tuple{PageOrientation::Landscape, CardFontSize::Normal, EquationKind::All},
          std::tuple{PageOrientation::Portrait, CardFontSize::Large, EquationKind::All},
          std::tuple{PageOrientation::Landscape, CardFontSize::Large, EquationKind::All},
          std::tuple{PageOrientation::Portrait, CardFontSize::Normal, EquationKind::VietaOther},
          std::tuple{PageOrientation::Landscape, CardFontSize::Large, EquationKind::VietaSum}}) {
        SCOPED_TRACE(
            std::string(orientation == PageOrientation::Portrait ? "portrait" : "landscape") +
            (size == CardFontSize::Large ? ", large " : " ") + std::string(NamesOf(kind).option));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        SetChoices choices{.kind = kind, .answers = AnswerPlacement::Solutions, .nameLine = true};
        choices.style = {CardLook::Textbook, u"Самостоятельная работа"_s, QDate(2026, 12, 25),
                         size};
        const ClassSet set = MakeSet({"Textbook", 2, choices, orientation, WidestRanges()});
        std::string failure;
        const QString pdf = ConvertedPdf(set, orientation, {}, dir, &failure);
        ASSERT_FALSE(pdf.isEmpty()) << failure;
        ASSERT_EQ(PageCount(pdf), PagePainter(set, orientation).Count());
        for (std::size_t s = 0; s < set.sheets.size(); ++s) {
            const QString text = Squeezed(PageText(pdf, static_cast<int>(s) + 1));
            const TextbookPage page = TextbookPageOf(set, set.sheets[s], PagePixels(orientation));
            for (const TextbookCard& card : page.cards) {
                EXPECT_TRUE(text.contains(Squeezed(card.variant.text)))
                    << card.variant.text.toStdString();
                for (const PlacedText& equation : card.equations)
                    EXPECT_TRUE(text.contains(Squeezed(equation.text)))
                        << equation.text.toStdString();
            }
            EXPECT_EQ(text.count(u"Самостоятельнаяработа"_s), 4);
        }
    }
}
