#include "sheet/page_text.h"

#include <QTranslator>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Loaded once for the run; QTranslator::translate reads and never writes,
// so every thread may ask at once. The Russian catalog holds the plural
// forms only.
class PageCatalogs {
  public:
    PageCatalogs() {
        for (std::size_t k = 0; k < catalogs_.size(); ++k)
            (void)catalogs_[k].load(
                u"quadcards_"_s + LanguageCode(static_cast<Language>(k)).toString(), u":/i18n"_s);
    }
    const QTranslator& Of(Language language) const {
        return catalogs_[static_cast<std::size_t>(language)];
    }

  private:
    std::array<QTranslator, 2> catalogs_;
};

const PageCatalogs& Catalogs() {
    static const PageCatalogs catalogs;
    return catalogs;
}

// Every "%n" as n's digits.
QString WithCount(QString text, int n) {
    return text.replace(u"%n"_s, QString::number(n));
}

}  // namespace

QString PageText(Language language, const char* context, const char* source) {
    if (language == Language::Russian) return QString::fromUtf8(source);
    const QString text = Catalogs().Of(language).translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString PageText(Language language, const char* context, const char* source, int n) {
    const QString text = Catalogs().Of(language).translate(context, source, nullptr, n);
    return WithCount(text.isEmpty() ? QString::fromUtf8(source) : text, n);
}
