/*
 * Turns a kind into its marked Russian source text and looks that text up, either in a given page
 * language or through the application's own translation. Both lookups start from the same table
 * entry.
 */
#include "sheet/kind_name.h"

#include <QCoreApplication>

#include "sheet/page_text.h"

namespace {

// In the order of EquationKind.
constexpr const char* kKindWindowNames[] = {
    QT_TRANSLATE_NOOP("Kind", "все, как в основном окне"),
    QT_TRANSLATE_NOOP("Kind", "полные"),
    QT_TRANSLATE_NOOP("Kind", "неполные"),
    QT_TRANSLATE_NOOP("Kind", "приведённые (A = 1)"),
    QT_TRANSLATE_NOOP("Kind", "с чётным B (через D1)"),
    QT_TRANSLATE_NOOP("Kind", "сколько корней"),
    QT_TRANSLATE_NOOP("Kind", "Виет: сумма и произведение"),
    QT_TRANSLATE_NOOP("Kind", "Виет: уравнение по корням"),
    QT_TRANSLATE_NOOP("Kind", "Виет: корень и коэффициент"),
    QT_TRANSLATE_NOOP("Kind", "Виет: корни подбором"),
    QT_TRANSLATE_NOOP("Kind", "не в стандартном виде"),
};
// Catches a kind added to one table only. It compares counts, not order.
static_assert(std::size(kKindWindowNames) == kKindNames.size());

}  // namespace

const char* KindNameSource(EquationKind kind) {
    // The enum's value is the index, so entries must move together with the enumerators.
    return kKindWindowNames[static_cast<std::size_t>(kind)];
}

QString KindName(EquationKind kind, Language language) {
    return PageText(language, "Kind", KindNameSource(kind));
}

QString KindWindowName(EquationKind kind) {
    return QCoreApplication::translate("Kind", KindNameSource(kind));
}
