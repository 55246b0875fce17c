/*
 * Maps language codes to Language values and back through one table, and picks the language for
 * messages from the environment. SystemLanguage reduces each locale name to its code and looks it
 * up in that table, with Russian for whatever the table lacks.
 */
#include "os/language.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

struct Code {
    QStringView code;
    Language language;
};
// LanguageCode dereferences its search result, so each Language needs a row here.
constexpr Code kCodes[] = {{u"ru", Language::Russian}, {u"en", Language::English}};

// "en_GB.UTF-8@euro" speaks "en".
std::optional<Language> LanguageOfLocale(QStringView locale) {
    // Without a separator the search stops at the end and the whole name is the code.
    const auto end =
        std::ranges::find_if(locale, [](QChar c) { return c == u'_' || c == u'.' || c == u'@'; });
    return LanguageNamed(locale.first(end - locale.begin()));
}

bool IsPlainC(QStringView locale) {
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

}  // namespace

std::optional<Language> LanguageNamed(QStringView code) {
    for (const Code& entry : kCodes)
        if (code == entry.code) return entry.language;
    return std::nullopt;
}

QStringView LanguageCode(Language language) {
    return std::ranges::find(kCodes, language, &Code::language)->code;
}

Language SystemLanguage() {
    QString locale;
    // An empty variable counts as unset, and the first non-empty one decides.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) break;
    }
    // gettext looks at LANGUAGE only when the locale is not C.
    if (IsPlainC(locale)) return Language::Russian;
    const QString preferred = qEnvironmentVariable("LANGUAGE");
    if (preferred.isEmpty()) return LanguageOfLocale(locale).value_or(Language::Russian);
    // "de:en_US:ru" gives English: "de" has no row, "en" has.
    for (const QString& entry : preferred.split(u':', Qt::SkipEmptyParts))
        if (const auto language = LanguageOfLocale(entry)) return *language;
    return Language::Russian;
}
