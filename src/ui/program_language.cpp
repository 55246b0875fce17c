#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Catalog {
    QStringView code;
    Language language;
};
constexpr Catalog kCatalogs[] = {{u"ru", Language::Russian}, {u"en", Language::English}};

// "en_GB.UTF-8@euro" speaks "en".
std::optional<Language> LanguageOfLocale(QStringView locale) {
    const auto end =
        std::ranges::find_if(locale, [](QChar c) { return c == u'_' || c == u'.' || c == u'@'; });
    return LanguageNamed(locale.first(end - locale.begin()));
}

bool IsPlainC(QStringView locale) {
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

// Qt's Russian texts keep "OK" in Latin letters; a Russian window says «ОК».
class RussianOk : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        return {};
    }
};

// The translators live as long as the application.
void InstallCatalog(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder)) QCoreApplication::installTranslator(translator);
}

}  // namespace

std::optional<Language> LanguageNamed(QStringView code) {
    for (const Catalog& catalog : kCatalogs)
        if (code == catalog.code) return catalog.language;
    return std::nullopt;
}

Language SystemLanguage() {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) break;
    }
    // gettext looks at LANGUAGE only when the locale is not C.
    if (IsPlainC(locale)) return Language::Russian;
    const QString preferred = qEnvironmentVariable("LANGUAGE");
    if (preferred.isEmpty()) return LanguageOfLocale(locale).value_or(Language::Russian);
    for (const QString& entry : preferred.split(u':', Qt::SkipEmptyParts))
        if (const auto language = LanguageOfLocale(entry)) return *language;
    return Language::Russian;
}

void InstallProgramTexts(Language language) {
    const QString code =
        std::ranges::find(kCatalogs, language, &Catalog::language)->code.toString();
    InstallCatalog(u"quadcards_"_s + code, u":/i18n"_s);
}

void InstallQtTexts(Language language) {
    if (language != Language::Russian) return;
    InstallCatalog(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(
        new RussianOk(QCoreApplication::instance()));  // asked first
}
