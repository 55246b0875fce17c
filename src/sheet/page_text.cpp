#include "sheet/page_text.h"

#include <QTranslator>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Loaded once for the run; QTranslator::translate reads and never writes,
// so every thread may ask at once.
class PageCatalogs {
  public:
    PageCatalogs() {
        for (std::size_t k = 0; k < catalogs_.size(); ++k) {
            const auto language = static_cast<Language>(k);
            if (language != Language::Russian)
                (void)catalogs_[k].load(u"quadcards_"_s + LanguageCode(language).toString(),
                                        u":/i18n"_s);
        }
    }
    const QTranslator& Of(Language language) const {
        return catalogs_[static_cast<std::size_t>(language)];
    }

  private:
    std::array<QTranslator, 2> catalogs_;
};

}  // namespace

QString PageText(Language language, const char* context, const char* source) {
    if (language == Language::Russian) return QString::fromUtf8(source);
    static const PageCatalogs catalogs;
    const QString text = catalogs.Of(language).translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
