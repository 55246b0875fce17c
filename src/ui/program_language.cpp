/*
 * Loads translation catalogs into the running application. Both entry points go through one helper
 * that makes a translator owned by the application object, and Russian gets one more small
 * translator on top of Qt's own catalog. Qt asks the translator installed last first, so the order
 * of the installs decides whose text wins.
 */
#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Qt's Russian texts keep "OK" in Latin letters; a Russian window says «ОК».
class RussianOk : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        // A null string means "no translation here", so Qt goes on to the translators installed
        // earlier.
        return {};
    }
};

// The translators live as long as the application.
void InstallCatalog(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder)) QCoreApplication::installTranslator(translator);
}

}  // namespace

void InstallProgramTexts(Language language) {
    InstallCatalog(u"quadcards_"_s + LanguageCode(language).toString(), u":/i18n"_s);
}

void InstallQtTexts(Language language) {
    if (language != Language::Russian) return;
    InstallCatalog(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(
        new RussianOk(QCoreApplication::instance()));  // asked first
}
