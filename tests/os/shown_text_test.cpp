/*
 * Checks that text meant for showing keeps its letters, spaces and punctuation while each control
 * character, C0, delete or C1, becomes one "?", and that a path is cleaned the same way.
 */
#include "os/shown_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ShownText, ControlCharactersBecomeQuestionMarks) {
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"plain", u"sheet.json"_s, u"sheet.json"_s},
        {"Cyrillic and spaces", u"Мои листы/класс 8.pdf"_s, u"Мои листы/класс 8.pdf"_s},
        {"a colour escape", u"a\x1b[31mred"_s, u"a?[31mred"_s},
        {"a newline and a carriage return", u"one\ntwo\r"_s, u"one?two?"_s},
        {"a tab, a bell, delete", u"\t\a\x7f"_s, u"???"_s},
        {"C1 controls", u"\u009b2J\u0085"_s, u"?2J?"_s},
        {"nothing", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownText(c.text), c.shown);
    }
    // The slashes stay; only the newline in the name changes.
    EXPECT_EQ(ShownPath(u"/tmp/a\nb.pdf"_s), u"/tmp/a?b.pdf"_s);
}
