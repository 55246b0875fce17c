/*
 * Picks the page's language from the query first and from the browser's header only when the query
 * names none.
 */
#include "server/page_language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

#include "server/query_text.h"

namespace {

std::optional<Language> NamedByQuery(std::string_view query) {
    const auto split = SplitQuery(query);
    const auto* pairs = std::get_if<std::vector<QueryPair>>(&split);
    if (!pairs) return std::nullopt;
    for (const QueryPair& pair : *pairs)
        if (pair.name == QLatin1StringView("lang")) return LanguageNamed(pair.value);
    return std::nullopt;
}

// "en-GB;q=0.8": the language of its tag's first part and its weight.
struct Range {
    std::optional<Language> language;
    double weight = 1;
};

Range RangeOf(const QString& item) {
    // "en-GB;q=0.8" is cut to "en-GB", then to "en".
    const QString tag = item.section(u';', 0, 0).trimmed().section(u'-', 0, 0).toLower();
    Range range{LanguageNamed(tag)};
    for (const QString& parameter : item.section(u';', 1).split(u';')) {
        const QString trimmed = parameter.trimmed();
        if (!trimmed.startsWith(u"q=")) continue;
        bool ok = false;
        const double weight = trimmed.mid(2).toDouble(&ok);
        // A weight that cannot be read counts as 0, so the range is never chosen; without a q the
        // weight stays 1.
        range.weight = ok ? weight : 0;
    }
    return range;
}

}  // namespace

Language PageLanguage(std::string_view query, std::string_view acceptLanguage) {
    if (const std::optional<Language> named = NamedByQuery(query)) return *named;
    // Starts at weight 0 and asks for strictly more: "q=0" never wins, and of equal weights the
    // earlier one does, so "en;q=0.8, ru;q=0.8" gives English.
    Range best{Language::Russian, 0};
    const QString header =
        QString::fromLatin1(acceptLanguage.data(), static_cast<qsizetype>(acceptLanguage.size()));
    for (const QString& item : header.split(u',')) {
        const Range range = RangeOf(item);
        if (range.language && range.weight > best.weight) best = range;
    }
    return *best.language;
}
