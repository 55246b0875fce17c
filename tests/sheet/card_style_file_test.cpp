// A set's file keeps the look of its cards, and takes only a look the
// program could have written.
#include <gtest/gtest.h>

#include "sheet/class_set.h"
#include "sheet/sheet_file.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a set of two sheets on default settings with a decimal comma, so that only the style
// differs between cases. The result is dereferenced at once, which relies on those settings
// admitting a set.
ClassSet Make(const CardStyle& style) {
    SetChoices choices;
    choices.style = style;
    return *MakeClassSet({GeneratorSettings{}, 2, choices}, ",");
}

}  // namespace

TEST(CardStyleFile, ALoadedSetComesBackInItsLook) {
    // Holds quotes and a backslash, which JSON must escape, beside Cyrillic letters and
    // guillemets, which are expected in the file unescaped.
    const QString title = u"Самостоятельная работа «№ 3»: \"x\" \\ y"_s;
    const struct {
        CardStyle style;
        // The expected first bytes of the file, which fix the order look, title, date, fontSize,
        // sheets. Defaults are left out: an empty style writes no member before the sheets, and
        // normal print writes no fontSize.
        const char* start;
    } cases[] = {
        {{}, R"({"sheets":)"},
        {{CardLook::Textbook, {}, {}, CardFontSize::Normal}, R"({"look":"textbook","sheets":)"},
        {{CardLook::Textbook, title, QDate(2026, 12, 25), CardFontSize::Large},
         R"({"look":"textbook","title":"Самостоятельная работа «№ 3»: \"x\" \\ y",)"
         R"("date":"2026-12-25","fontSize":"large","sheets":)"},
        {{CardLook::Textbook, {}, QDate(2027, 1, 9), CardFontSize::Normal},
         R"({"look":"textbook","date":"2027-01-09","sheets":)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const ClassSet set = Make(c.style);
        // The look travels beside the sheets, not inside them, so it is passed separately here and
        // compared separately after parsing.
        const QByteArray json = SheetsToJson(set.sheets, LookOf(set));
        EXPECT_TRUE(json.startsWith(c.start)) << json.left(200).toStdString();
        const SheetSetFileResult loaded = ParseSheetSetFile(json);
        ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.look.style, c.style);
        EXPECT_EQ(loaded.sheets, set.sheets);
    }
}

TEST(CardStyleFile, RefusesALookItCouldNotHaveWritten) {
    const QByteArray json = SheetsToJson(Make({}).sheets);
    // Inserts members at the head of a valid file: "look":"modern" turns {"sheets": into
    // {"look":"modern","sheets":. This works because the default style writes nothing before the
    // sheets. The copy is needed since replace() changes its array in place.
    const auto with = [&](const QByteArray& members) {
        return QByteArray(json).replace("{\"sheets\"", "{" + members + ",\"sheets\"");
    };
    // Puts a valid look first, so that the member under test is the only thing wrong and the
    // refusal is not about a missing look.
    const auto textbook = [&](const QByteArray& member) {
        return with("\"look\":\"textbook\"," + member);
    };
    // Textbook is the only value accepted. The classic look is expressed by leaving the member
    // out, so even naming it is refused; normal print follows the same rule below.
    const QString notALook = u"Файл: «look» — не оформление: нужно textbook."_s;
    const QString notADate = u"Файл: «date» — не дата вида 2026-12-25."_s;
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"the classic look, said", with(R"("look":"classic")"), notALook},
        {"a look no set has", with(R"("look":"modern")"), notALook},
        {"a look not a text", with(R"("look":true)"), notALook},
        {"a title without the look", with(R"("title":"Работа")"),
         u"Файл: «title» бывает только с «look»: textbook."_s},
        {"a date without the look", with(R"("date":"2026-12-25")"),
         u"Файл: «date» бывает только с «look»: textbook."_s},
        {"large print without the look", with(R"("fontSize":"large")"),
         u"Файл: «fontSize» бывает только с «look»: textbook."_s},
        {"a title not a text", textbook(R"("title":1)"), u"Файл: «title» — не строка."_s},
        {"a blank title", textbook(R"("title":"  ")"), u"Файл: «title»: заголовок пуст."_s},
        {"a title too long", textbook("\"title\":\"" + QByteArray(81, 'x') + "\""),
         u"Файл: «title»: заголовок длиннее 80 символов."_s},
        {"a title with a newline", textbook(R"("title":"a\nb")"),
         u"Файл: «title»: в заголовке недопустимый символ U+000A."_s},
        {"a title turned around", textbook(R"("title":"a\u202Eb")"),
         u"Файл: «title»: в заголовке недопустимый символ U+202E."_s},
        {"a date of another form", textbook(R"("date":"25.12.2026")"), notADate},
        {"a date without its zeros", textbook(R"("date":"2026-1-9")"), notADate},
        {"a day no month has", textbook(R"("date":"2026-02-30")"), notADate},
        {"a date not a text", textbook(R"("date":20261225)"), notADate},
        {"normal print, said", textbook(R"("fontSize":"normal")"),
         u"Файл: «fontSize» — не размер шрифта: нужно large."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSetFileResult result = ParseSheetSetFile(c.bytes);
        // The sheets in these files are valid, yet none may come back: a bad look refuses the file
        // as a whole.
        EXPECT_TRUE(result.sheets.empty());
        EXPECT_EQ(result.error, c.error);
    }
    // 80 characters, of two bytes each in UTF-8, are not too long.
    const QByteArray eighty = QString(80, QChar(0x0416)).toUtf8();
    // The title takes 160 bytes, so a limit counted in bytes would refuse it. Together with the
    // case of 81 letters above, this fixes the limit from both sides.
    EXPECT_TRUE(ParseSheetSetFile(textbook("\"title\":\"" + eighty + "\"")).error.isEmpty());
}
