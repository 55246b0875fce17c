/*
 * Reads arbitrary bytes as a web query and tests both outcomes of ParseSetQuery. A refusal must
 * carry a clean one-line message; an accepted request goes through CheckRequest, and then its
 * canonical text is parsed again and must give the same canonical text. CheckSetQuery does this
 * for each use in turn and stops at the first broken rule, whose description it returns.
 */
#include <algorithm>
#include <variant>
#include <vector>

#include "fuzz_checks.h"
#include "generator/settings.h"
#include "server/set_query.h"
#include "sheet/card_title.h"

namespace {

using namespace settings_limits;

bool InRange(int v, int min, int max) {
    return v >= min && v <= max;
}

// A request the server could render: every value in its range.
std::string CheckRequest(const SetQuery& query, int maxSheets) {
    const ClassSetRequest& r = query.request;
    for (const int lower : {r.settings.AMin, r.settings.BMin, r.settings.CMin})
        if (!InRange(lower, kLowerMin, kLowerMax)) return "lower setting out of range";
    for (const int upper : {r.settings.AMax, r.settings.BMax, r.settings.CMax})
        if (!InRange(upper, kUpperMin, kUpperMax)) return "upper setting out of range";
    if (!InRange(r.settings.CardCounter + 1, kFirstCardMin, kFirstCardMax))
        return "first card out of range";
    if (!InRange(r.sheets, 1, maxSheets)) return "sheets out of range";
    // Unlike the sheet count, the set number may be 0.
    if (!InRange(r.choices.setNumber, 0, class_set_limits::kSetNumberMax))
        return "set number out of range";
    if (r.choices.nameLine && r.choices.answers == AnswerPlacement::Beside)
        return "the name line beside the answers";
    // An empty mix means a single kind. Otherwise it has at least two kinds and starts with the
    // request's own kind, so the two fields cannot disagree.
    const std::vector<EquationKind>& mix = r.choices.mix;
    if (!mix.empty() &&
        (mix.size() < 2 || mix.size() > kMaxMixedKinds || mix.front() != r.choices.kind))
        return "a mix the command line refuses";
    // Each kind is sought only among those after it, which compares every pair once; for the last
    // kind the search range is empty.
    for (auto kind = mix.begin(); kind != mix.end(); ++kind)
        if (std::find(kind + 1, mix.end(), *kind) != mix.end()) return "a kind twice in a mix";
    if (r.choices.exam != ExamAnswer::None && NotExamAnswerable(KindsOf(r.choices)))
        return "the exam's answer of rows without one number";
    const CardStyle& style = r.choices.style;
    if (HasTasks(r.choices.kind, mix) && style.look != CardLook::Textbook)
        return "tasks without the textbook look";
    // Title, date and a font size other than normal belong to the textbook look alone, so with
    // another look they must be at their defaults.
    if (style.look != CardLook::Textbook &&
        (!style.title.isEmpty() || style.date.isValid() || style.fontSize != CardFontSize::Normal))
        return "the textbook's heading or print without its look";
    if (!style.title.isEmpty() && TitleFault(style.title))
        return "a title the command line refuses";
    if (!InRange(query.dpi, query_limits::kDpiMin, query_limits::kDpiMax))
        return "resolution out of range";
    return {};
}

}  // namespace

std::string CheckSetQuery(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The uses are independent: a query refused for one is still tried for the next.
    for (const QueryUse use : {QueryUse::SetFile, QueryUse::PageImage, QueryUse::Count}) {
        const int maxSheets = query_limits::kDefaultMaxSheets;
        const auto read = ParseSetQuery(text, use, maxSheets);
        if (const auto* refusal = std::get_if<QueryRefusal>(&read)) {
            // One line of plain text, whatever the query held.
            const QString& message = refusal->message;
            if (message.isEmpty()) return "a refusal without a message";
            // Line breaks and tabs are control characters too, so this also proves that the
            // message is one line.
            for (const QChar c : message)
                if (c.category() == QChar::Other_Control) return "a control character in a refusal";
            continue;
        }
        const SetQuery& query = std::get<SetQuery>(read);
        if (std::string problem = CheckRequest(query, maxSheets); !problem.empty()) return problem;
        // The canonical text reads back as the same request.
        const auto again = ParseSetQuery(query.canonical, use, maxSheets);
        if (!std::holds_alternative<SetQuery>(again)) return "the canonical text is refused";
        // Comparing canonical texts stands in for comparing the requests field by field.
        if (std::get<SetQuery>(again).canonical != query.canonical)
            return "the canonical text reads as another request";
    }
    return {};
}
