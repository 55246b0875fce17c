/*
 * Checks how a page's {{...}} placeholders are filled for a language. One test runs small
 * fragments through FilledPage and compares the bytes. The other fills the real page from the
 * program's resources in English and searches the result for leftover Cyrillic.
 */
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

#include "server/page_words.h"

using namespace Qt::StringLiterals;

TEST(PageWords, PlaceholdersBecomeTheLanguagesTexts) {
    const struct {
        const char* page;
        Language language;
        // No value means the whole page is refused: for a text or an @ name that is not known, or
        // for a {{ that is never closed.
        std::optional<const char*> filled;
    } cases[] = {
        {"<html lang=\"{{@lang}}\">", Language::English, "<html lang=\"en\">"},
        {"<h2>{{Комплект}}</h2>", Language::Russian, "<h2>Комплект</h2>"},
        {"<h2>{{Комплект}}</h2>", Language::English, "<h2>Class set</h2>"},
        // A kind is named as the windows name it.
        {"<option>{{приведённые (A = 1)}}</option>", Language::English,
         "<option>reduced (a = 1)</option>"},
        {"<option value=\"ru\"{{@selected:ru}}><option value=\"en\"{{@selected:en}}>",
         Language::English, "<option value=\"ru\"><option value=\"en\" selected>"},
        {"<p>{{Страница %1 из %2}}</p>", Language::English, "<p>Page %1 of %2</p>"},
        {"<p>{{Неизвестный текст}}</p>", Language::Russian, std::nullopt},
        {"<p>{{@colour}}</p>", Language::English, std::nullopt},
        {"<p>{{Комплект</p>", Language::Russian, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const std::optional<QByteArray> filled = FilledPage(c.page, c.language);
        // Stops here on a mismatch, so that c.filled surely has a value where it is dereferenced
        // below.
        ASSERT_EQ(filled.has_value(), c.filled.has_value());
        if (filled) {
            EXPECT_EQ(*filled, QByteArray(*c.filled));
        }
    }
}

// Every sentence of the page is marked: the English page has no Cyrillic
// letter but in the name of the Russian language.
TEST(PageWords, TheEnglishPageHasNoRussianText) {
    QFile file(u":/web/page.html"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> english = FilledPage(file.readAll(), Language::English);
    ASSERT_TRUE(english.has_value());
    QString text = QString::fromUtf8(*english);
    // Counted before the removal, which takes out every occurrence and would hide a second one.
    EXPECT_EQ(text.count(u"русский"_s), 1);
    text.remove(u"русский"_s);
    // Takes up to 30 characters on each side, so that a failure shows where the letter stands.
    const QRegularExpressionMatch cyrillic =
        QRegularExpression(u".{0,30}\\p{Cyrillic}.{0,30}"_s).match(text);
    EXPECT_FALSE(cyrillic.hasMatch()) << cyrillic.captured().toStdString();
}
