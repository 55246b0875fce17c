/*
 * Checks the documents SetOdt writes by unpacking the ZIP, reading the XML back into blocks and
 * style tables, and comparing these with the records of the set that went in. The parameterized
 * tests get a freshly made and parsed document from the fixture for each case, and the key's
 * expected pages come from AnswerKeyPages, the printed side. The plain tests make their own
 * documents, to look at raw ZIP bytes, time stamps, fixed texts and escaping.
 */
#include <gtest/gtest.h>

#include "common/first_sheet.h"
#include "document/odt_cases.h"
#include "document/odt_reading.h"
#include "document/set_odt.h"
#include "generator/texts.h"
#include "sheet/answer_key.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMimeType = u"application/vnd.oasis.opendocument.text"_s;
const QStringList kXmlParts = {u"META-INF/manifest.xml"_s, u"content.xml"_s, u"styles.xml"_s,
                               u"meta.xml"_s};

// Plain tests pick cases by index: 0 for the package, the first sheet's texts and the escaping, 2
// for the creation date. Case 0 must stay a Russian set of two sheets, since the escaping test
// expects "лист 1 из 2" in its footer.
const SetCase kCases[] = {
    {"BesidePortrait", 2, {}, PageOrientation::Portrait},
    {"BesideLandscapeMarked", 1, {.setNumber = 3}, PageOrientation::Landscape},
    {"SeparateLandscapeMarked",
     5,
     {.setNumber = 17, .noRepeat = true, .answers = AnswerPlacement::Separate},
     PageOrientation::Landscape},
    {"WidestSeparatePortrait",
     4,
     {.noRepeat = true, .answers = AnswerPlacement::Separate},
     PageOrientation::Portrait,
     WidestRanges()},
    {"SeparatePortraitMarkedEnglish",
     2,
     {.setNumber = 5, .kind = EquationKind::Roots, .answers = AnswerPlacement::Separate},
     PageOrientation::Portrait,
     {},
     Language::English},
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString LayoutText(int element, Language language) {
    return PageText(language, "Card", SheetLayout()[static_cast<std::size_t>(element)].text);
}

// One written document with the set it came from. The content and styles members are the raw XML,
// for searches in the text; the tables and blocks are what was parsed out of them.
struct Document {
    ClassSet set;
    std::vector<ZipEntry> entries;
    QByteArray content;
    QByteArray styles;
    StyleTable contentStyles;
    StyleTable namedStyles;
    std::vector<Block> blocks;
};

// Returns a value, so it can't use ASSERT, which needs a void function: a failure is recorded with
// EXPECT and the document comes back with its parts still empty. Tests then fail on their own
// checks too.
Document Make(const ClassSet& set, PageOrientation orientation) {
    Document d{set, {}, {}, {}, {}, {}, {}};
    QString error;
    const std::optional<QByteArray> bytes = SetOdt(set, orientation, &error);
    EXPECT_TRUE(bytes.has_value()) << error.toStdString();
    if (!bytes) return d;
    std::optional<std::vector<ZipEntry>> entries = ReadZip(*bytes);
    EXPECT_TRUE(entries.has_value());
    if (!entries) return d;
    d.entries = *entries;
    // A missing entry reads as empty bytes here; EveryXmlPartIsWellFormedAndInTheManifest is the
    // test that names the missing part.
    const auto part = [&](const QString& name) {
        const ZipEntry* entry = FindEntry(d.entries, name);
        return entry ? entry->bytes : QByteArray();
    };
    d.content = part(u"content.xml"_s);
    d.styles = part(u"styles.xml"_s);
    d.contentStyles = Styles(d.content);
    d.namedStyles = Styles(d.styles);
    d.blocks = BodyBlocks(d.content);
    return d;
}

class OdtDocument : public testing::TestWithParam<SetCase> {
  protected:
    void SetUp() override { doc_ = Make(MakeSet(GetParam()), GetParam().orientation); }
    const ClassSet& Set() const { return doc_.set; }
    // Counted from the printed key, not from the document, so the tests hold the document to the
    // printed key's page breaks. The page's orientation matters to the count; any placement but
    // Separate gives 0.
    int KeyPages() const {
        return Set().answers == AnswerPlacement::Separate
                   ? static_cast<int>(
                         AnswerKeyPages(Set(), PagePixels(GetParam().orientation)).size())
                   : 0;
    }
    Document doc_;
};

}  // namespace

// Readers tell the type from the first entry's bytes alone: its name and
// contents right after the first local header, uncompressed, no extra field.
TEST(OdtPackage, MimetypeComesFirstStoredAndPlain) {
    const std::optional<QByteArray> bytes =
        SetOdt(MakeSet(kCases[0]), PageOrientation::Portrait, nullptr);
    ASSERT_TRUE(bytes.has_value());
    // The name starts after the 30 fixed bytes of a local header and takes 8, so the contents
    // start at 38. With the type's 39 characters the file must be longer than 77 bytes, which
    // keeps every index below in range.
    ASSERT_GT(bytes->size(), 38 + kMimeType.size());
    EXPECT_EQ(bytes->left(4), "PK\x03\x04"_ba);
    // ZIP numbers are little-endian: bytes 08 00 read as 8 | 0 << 8 = 8. The casts stop a byte of
    // 0x80 or more from turning negative where char is signed.
    const auto le16 = [&](int at) {
        return static_cast<unsigned char>((*bytes)[at]) |
               static_cast<unsigned char>((*bytes)[at + 1]) << 8;
    };
    EXPECT_EQ(le16(8), 0) << "compression method";
    EXPECT_EQ(le16(26), 8) << "name length";
    // An extra field would sit between the name and the contents and move the contents away from
    // byte 38.
    EXPECT_EQ(le16(28), 0) << "extra field length";
    EXPECT_EQ(bytes->mid(30, 8), "mimetype"_ba);
    EXPECT_EQ(bytes->mid(38, kMimeType.size()), kMimeType.toLatin1());

    const std::optional<std::vector<ZipEntry>> entries = ReadZip(*bytes);
    ASSERT_TRUE(entries.has_value());
    ASSERT_FALSE(entries->empty());
    EXPECT_EQ(entries->front().name, u"mimetype"_s);
    EXPECT_TRUE(entries->front().stored);
    QStringList names;
    for (const ZipEntry& entry : *entries) names << entry.name;
    // Compares whole lists, so the order of the entries counts, and an additional entry fails as
    // well.
    EXPECT_EQ(names, QStringList{u"mimetype"_s} + kXmlParts);
}

// A document that must be the same bytes every time says when it was made
// and carries that moment, never the time of packing, in every entry.
TEST(OdtPackage, AGivenCreationDateIsTheDocumentsOnlyTime) {
    // The moment is in UTC, as the Z in meta.xml says, so the expected stamp doesn't hang on the
    // machine's time zone. DOS dates count years from 1980: 2001 gives 21, and the date word is 21
    // << 9 | 2 << 5 | 3 = 10819. The seconds are even, so the two-second steps lose nothing.
    const QDateTime created(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // MS-DOS time in two-second steps: 04:05:06 is 4 << 11 | 5 << 5 | 3.
    const DosStamp stamp{4 << 11 | 5 << 5 | 3, (2001 - 1980) << 9 | 2 << 5 | 3};
    const ClassSet set = MakeSet(kCases[2]);
    const std::optional<QByteArray> dated =
        SetOdt(set, PageOrientation::Portrait, nullptr, {}, created);
    ASSERT_TRUE(dated.has_value());
    const std::optional<std::vector<EntryStamps>> times = EntryTimes(*dated);
    ASSERT_TRUE(times.has_value());
    // The four XML parts and the mimetype entry: five in all.
    ASSERT_EQ(times->size(), kXmlParts.size() + 1);
    for (const EntryStamps& entry : *times) {
        // ZIP keeps an entry's time twice, in its local header and in the central directory, and
        // readers may use either.
        EXPECT_EQ(entry.local, stamp);
        EXPECT_EQ(entry.central, stamp);
    }
    const std::optional<std::vector<ZipEntry>> entries = ReadZip(*dated);
    ASSERT_TRUE(entries.has_value());
    const ZipEntry* meta = FindEntry(*entries, u"meta.xml"_s);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(XmlError(meta->bytes), QString());
    EXPECT_TRUE(
        meta->bytes.contains("<meta:creation-date>2001-02-03T04:05:06Z</meta:creation-date>"))
        << meta->bytes.toStdString();

    // Without one the document says no date, as it always has.
    const std::optional<QByteArray> plain = SetOdt(set, PageOrientation::Portrait, nullptr);
    ASSERT_TRUE(plain.has_value());
    const std::optional<std::vector<ZipEntry>> plainEntries = ReadZip(*plain);
    ASSERT_TRUE(plainEntries.has_value());
    const ZipEntry* plainMeta = FindEntry(*plainEntries, u"meta.xml"_s);
    ASSERT_NE(plainMeta, nullptr);
    EXPECT_FALSE(plainMeta->bytes.contains("creation-date"));
    const std::optional<std::vector<EntryStamps>> packed = EntryTimes(*plain);
    ASSERT_TRUE(packed.has_value());
    // Only tells the stamp apart from the 2001 one; its value is not pinned, so the test doesn't
    // depend on when it runs.
    EXPECT_NE(packed->front().local, stamp);
}

TEST_P(OdtDocument, EveryXmlPartIsWellFormedAndInTheManifest) {
    const ZipEntry* manifest = FindEntry(doc_.entries, u"META-INF/manifest.xml"_s);
    ASSERT_NE(manifest, nullptr);
    for (const QString& name : kXmlParts) {
        const ZipEntry* part = FindEntry(doc_.entries, name);
        ASSERT_NE(part, nullptr) << name.toStdString();
        EXPECT_EQ(XmlError(part->bytes), QString()) << name.toStdString();
        // The manifest has to be well-formed like the others but need not list itself.
        if (name != manifest->name) {
            EXPECT_TRUE(manifest->bytes.contains(u"manifest:full-path=\"%1\""_s.arg(name).toUtf8()))
                << name.toStdString();
        }
    }
    // The path "/" stands for the package as a whole. This is a search in the raw bytes, so the
    // two attributes must stay in this order with one space between them.
    EXPECT_TRUE(manifest->bytes.contains(
        u"manifest:full-path=\"/\" manifest:media-type=\"%1\""_s.arg(kMimeType).toUtf8()));
}

// Four framed tables a sheet, the first starting the sheet's page: the
// headers, five equations of the program's texts for their A, B and C with
// the square a superscript, and the strip beside with its answers or blank.
TEST_P(OdtDocument, EachSheetIsFourCardTablesOfFiveEquations) {
    const std::vector<Table> tables = TablesOf(doc_.blocks);
    const std::size_t cards = 4 * Set().sheets.size();
    // The card tables come first, four to a sheet, then one table for each key page. The loop
    // below stops at the card tables; the key's have another shape.
    ASSERT_EQ(tables.size(), cards + static_cast<std::size_t>(KeyPages()));
    const bool beside = Set().answers == AnswerPlacement::Beside;
    const QString square = u"Square"_s;
    EXPECT_TRUE(
        doc_.namedStyles[square][u"text-properties style:text-position"_s].startsWith(u"super "_s));
    for (std::size_t t = 0; t < cards; ++t) {
        SCOPED_TRACE("card table " + std::to_string(t));
        // Tables run through the sheets in order, and through each sheet's cards in the order of
        // CardSlots: table 6 is card 2 of sheet 1, both counted from 0.
        const CardRecord& card = Set().sheets[t / 4].cards[t % 4];
        const CardSlot& slot = CardSlots()[t % 4];
        const Table& table = tables[t];
        const QString number = QString::number(card.number);
        // A header row and five equations. These are ASSERTs because the fixed row and column
        // indexes below rely on them.
        ASSERT_EQ(table.rows.size(), 6u);
        for (const auto& row : table.rows) ASSERT_EQ(row.size(), 2u);
        // A cell with no paragraph or with several gives an empty one, which can't match a header
        // or an equation, so a stray second paragraph there is not overlooked.
        const auto only = [](const Cell& cell) {
            return cell.paragraphs.size() == 1 ? cell.paragraphs[0] : Paragraph{};
        };
        EXPECT_EQ(only(table.rows[0][0]).text,
                  LayoutText(slot.header, Set().language) + u' ' + number);
        EXPECT_EQ(only(table.rows[0][1]).text,
                  LayoutText(slot.answerHeader, Set().language) + u' ' + number);
        for (std::size_t r = 0; r < 5; ++r) {
            const RowRecord& row = card.rows[r];
            const Paragraph equation = only(table.rows[r + 1][0]);
            // The paragraph's text includes that of its spans, so the square shows up as a plain 2
            // before the tab. The checks after this one make sure that the 2, and nothing else, is
            // in a span, and that the span has the superscript style.
            EXPECT_EQ(equation.text, Q(FormatATerm(row.a)) + u"2\t"_s +
                                         Q(FormatBTerm(row.b) + FormatCTerm(row.c)));
            ASSERT_EQ(equation.spans.size(), 1u);
            EXPECT_EQ(equation.spans[0].text, u"2"_s);
            EXPECT_EQ(equation.spans[0].style, square);
            // Qt holds a null QString equal to an empty one, so a blank paragraph passes when the
            // answers are not beside the cards.
            EXPECT_EQ(only(table.rows[r + 1][1]).text, beside ? row.answer : QString());
        }
        // A table style that names a master page starts a new page. Tables 0, 4, 8 and so on must
        // name one; on any other table it would tear a sheet's cards apart.
        const bool startsPage = t % 4 == 0;
        EXPECT_EQ(doc_.contentStyles[table.style].contains(u"style:master-page-name"_s),
                  startsPage);
    }
}

// The texts as the program writes them, spaces and all, as a reader keeps them.
TEST(OdtDocumentTexts, TheFirstSheetReadsAsTheProgramWritesIt) {
    const Document doc = Make(MakeSet(kCases[0]), PageOrientation::Portrait);
    const std::vector<Table> tables = TablesOf(doc.blocks);
    ASSERT_GE(tables.size(), 4u);
    for (std::size_t k = 0; k < kFirstSheet.size(); ++k) {
        const ExpectedRow& expected = kFirstSheet[k];
        // The expected rows are one flat list, five to a card, and the + 1 steps over the header
        // row: k = 7 is table 1, row 3.
        const auto& row = tables[k / 5].rows[k % 5 + 1];
        ASSERT_EQ(row.size(), 2u);
        ASSERT_EQ(row[0].paragraphs.size(), 1u);
        EXPECT_EQ(row[0].paragraphs[0].text,
                  QString::fromUtf8(expected.lead) + u"2\t"_s + QString::fromUtf8(expected.tail));
        ASSERT_EQ(row[1].paragraphs.size(), 1u);
        EXPECT_EQ(row[1].paragraphs[0].text, QString::fromUtf8(expected.answer));
    }
}

// After the cards, each key page: its title, then a table of the printed
// key's headers and answers in its order, down the first column, then the
// next. Only an empty line ends the text.
TEST_P(OdtDocument, KeyPagesHoldThePrintedKeysTexts) {
    const std::size_t cards = 4 * Set().sheets.size();
    const std::size_t keyPages = static_cast<std::size_t>(KeyPages());
    // Each key page adds two blocks, a title and a table, and the closing paragraph adds one: two
    // sheets with one key page would make 8 + 2 + 1 = 11 blocks.
    ASSERT_EQ(doc_.blocks.size(), cards + 2 * keyPages + 1);
    const auto* end = std::get_if<Paragraph>(&doc_.blocks.back());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->text, QString());
    const QSize page = PagePixels(GetParam().orientation);
    const KeyGrid grid = KeyGridFor(page);
    for (std::size_t k = 0; k < keyPages; ++k) {
        SCOPED_TRACE("key page " + std::to_string(k));
        const auto* title = std::get_if<Paragraph>(&doc_.blocks[cards + 2 * k]);
        const auto* key = std::get_if<Table>(&doc_.blocks[cards + 2 * k + 1]);
        ASSERT_TRUE(title != nullptr && key != nullptr);
        const std::vector<PlacedText> texts = TextsOf(AnswerKeyPages(Set(), page)[k]);
        EXPECT_EQ(title->text, texts.front().text);
        std::vector<QString> read;
        // The document stores a table row by row, while the printed key runs down its columns, so
        // the outer loop is over columns. With two columns and two rows, the cells are read as
        // first column top and bottom, then second column top and bottom.
        for (int column = 0; column < grid.columns; ++column)
            for (const auto& row : key->rows) {
                ASSERT_EQ(row.size(), static_cast<std::size_t>(grid.columns));
                for (const Paragraph& p : row[static_cast<std::size_t>(column)].paragraphs)
                    read.push_back(p.text);
            }
        std::vector<QString> printed;
        // The first printed text is the title, already compared with the paragraph before the
        // table.
        for (auto text = texts.begin() + 1; text != texts.end(); ++text)
            printed.push_back(text->text);
        EXPECT_EQ(read, printed);
    }
}

// Key titles are found as the non-empty paragraphs outside tables, which passes over the closing
// empty line. The first title switches to the Key master page and sets the page number to 1, so
// the key doesn't count on from the cards; later titles need only a page break to keep that count
// going.
TEST_P(OdtDocument, KeyPagesStartTheirOwnNumbering) {
    const bool keyMaster = doc_.styles.contains(R"(<style:master-page style:name="Key")");
    EXPECT_EQ(keyMaster, KeyPages() > 0);
    int titles = 0;
    for (const Block& block : doc_.blocks) {
        const auto* paragraph = std::get_if<Paragraph>(&block);
        if (paragraph == nullptr || paragraph->text.isEmpty()) continue;
        const auto& style = doc_.contentStyles[paragraph->style];
        if (titles++ == 0) {
            EXPECT_EQ(style[u"style:master-page-name"_s], u"Key"_s);
            EXPECT_EQ(style[u"paragraph-properties style:page-number"_s], u"1"_s);
        } else {
            EXPECT_EQ(style[u"paragraph-properties fo:break-before"_s], u"page"_s);
        }
    }
    // Also catches a set without a key: no title may be found when KeyPages is 0.
    EXPECT_EQ(titles, KeyPages());
}

// A4 either way round with the sheet's 10 mm margins; a mark line takes the
// lower part of the bottom margin.
TEST_P(OdtDocument, PagesAreA4WithTheSheetsMargins) {
    const auto& layout = doc_.namedStyles[u"A4"_s];
    const bool portrait = GetParam().orientation == PageOrientation::Portrait;
    const QString p = u"page-layout-properties "_s;
    EXPECT_EQ(layout[p + u"fo:page-width"_s], portrait ? u"210.00mm"_s : u"297.00mm"_s);
    EXPECT_EQ(layout[p + u"fo:page-height"_s], portrait ? u"297.00mm"_s : u"210.00mm"_s);
    EXPECT_EQ(layout[p + u"style:print-orientation"_s], portrait ? u"portrait"_s : u"landscape"_s);
    for (const char* side : {"top", "left", "right"})
        EXPECT_EQ(layout[p + u"fo:margin-"_s + QLatin1StringView(side)], u"10.00mm"_s) << side;
    // With a mark line the 10 mm are split into a 4 mm margin and a footer of at least 6 mm, so
    // the cards keep the same height as without one. An unmarked set must have no footer height at
    // all.
    const bool marked = !Set().mark.isEmpty();
    EXPECT_EQ(layout[p + u"fo:margin-bottom"_s], marked ? u"4.00mm"_s : u"10.00mm"_s);
    EXPECT_EQ(layout[u"header-footer-properties fo:min-height"_s],
              marked ? u"6.00mm"_s : QString());
}

TEST_P(OdtDocument, TheMarkLineIsTheFooterWithThePagesPlace) {
    const std::optional<Paragraph> cards = FooterOf(doc_.styles, u"Cards"_s);
    const std::optional<Paragraph> key = FooterOf(doc_.styles, u"Key"_s);
    if (Set().mark.isEmpty()) {
        EXPECT_FALSE(cards.has_value());
        EXPECT_FALSE(key.has_value());
        return;
    }
    ASSERT_TRUE(cards.has_value());
    const bool russian = Set().language == Language::Russian;
    // The 1 is the text stored inside the page-number field, so it is the same whatever page shows
    // the footer. The check of the fields makes sure that it is a live field and not a typed
    // digit; the total is plain text.
    EXPECT_EQ(cards->text, (russian ? u"%1; лист 1 из %2"_s : u"%1; sheet 1 of %2"_s)
                               .arg(Set().mark)
                               .arg(Set().sheets.size()));
    EXPECT_EQ(cards->fields, QStringList{u"page-number"_s});
    ASSERT_EQ(key.has_value(), KeyPages() > 0);
    // A marked set with its answers beside the cards has no key footer and ends here.
    if (!key) return;
    EXPECT_EQ(key->text,
              (russian ? u"%1; ответы, страница 1 из %2"_s : u"%1; answers, page 1 of %2"_s)
                  .arg(Set().mark)
                  .arg(KeyPages()));
    EXPECT_EQ(key->fields, QStringList{u"page-number"_s});
}

// Every text is the sheet's font, which LibreOffice takes by the first name
// of the list; the second names what it stands in for.
TEST_P(OdtDocument, TextIsInTheSheetsFont) {
    auto& defaults = doc_.namedStyles[u"default paragraph"_s];
    // The style holds only the name of a font declaration; the families themselves are found by
    // looking that name up in the same table.
    const QString font = defaults[u"text-properties style:font-name"_s];
    EXPECT_EQ(font, u"Liberation Serif"_s);
    EXPECT_EQ(defaults[u"text-properties fo:font-size"_s], u"14pt"_s);
    EXPECT_EQ(doc_.namedStyles[font][u"svg:font-family"_s],
              u"'Liberation Serif', 'Times New Roman'"_s);
}

// Runs each TEST_P of the fixture once for every case, under names such as
// Sets/OdtDocument.TextIsInTheSheetsFont/BesidePortrait.
INSTANTIATE_TEST_SUITE_P(Sets, OdtDocument, testing::ValuesIn(kCases), SetCaseName);

// Texts reach the XML escaped: a mark of any characters reads back as it was.
TEST(OdtDocumentTexts, MarkupInTextsIsEscaped) {
    ClassSet set = MakeSet(kCases[0]);
    // Put straight into the finished set, so these characters reach SetOdt just as written.
    // Besides the markup and both kinds of quotes there is ]]>, which XML forbids in plain text,
    // and letters outside ASCII.
    set.mark = u"<b>A & B</b> \"q\" 'a' ]]> — конец"_s;
    const Document doc = Make(set, PageOrientation::Portrait);
    EXPECT_EQ(XmlError(doc.styles), QString());
    const std::optional<Paragraph> footer = FooterOf(doc.styles, u"Cards"_s);
    ASSERT_TRUE(footer.has_value());
    EXPECT_EQ(footer->text, set.mark + u"; лист 1 из 2"_s);
}
