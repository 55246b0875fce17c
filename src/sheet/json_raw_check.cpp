#include "sheet/json_raw_check.h"

#include <QSet>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// One open object or array.
struct Container {
    bool isObject = false;
    QSet<QString> keys;   // of an object, so far
    QString key;          // of an object: the key of the current value
    qsizetype index = 0;  // of an array: the index of the current item
};

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

bool MarkAt(QByteArrayView json, qsizetype i) {
    return json.sliced(i).startsWith(kByteOrderMark);
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return 0;
}

// What an escape such as \n stands for; \" \\ and \/ stand for themselves.
char16_t Unescaped(char escaped) {
    constexpr std::string_view kLetters = "bfnrt";
    constexpr std::string_view kMeanings = "\b\f\n\r\t";
    const std::size_t k = kLetters.find(escaped);
    return static_cast<char16_t>(k == std::string_view::npos ? escaped : kMeanings[k]);
}

// The string starting after its opening quote at i, decoded as the parser
// decodes it; i ends after the closing quote, or at a byte order mark in it,
// which sets markAt. A UTF-8 run never holds a backslash or a quote byte, so
// runs between escapes decode on their own; the two halves of an escaped
// surrogate pair join in the QString.
QString ReadString(QByteArrayView json, qsizetype& i, std::optional<qsizetype>& markAt) {
    QString text;
    qsizetype run = i;
    while (i < json.size() && json[i] != '"') {
        if (MarkAt(json, i)) {
            markAt = i;
            return text;
        }
        if (json[i] != '\\') {
            ++i;
            continue;
        }
        text += QString::fromUtf8(json.sliced(run, i - run));
        const char escaped = i + 1 < json.size() ? json[i + 1] : '"';
        i = std::min(i + 2, json.size());
        if (escaped == 'u') {
            char16_t unit = 0;
            for (int k = 0; k < 4 && i < json.size(); ++k, ++i)
                unit = static_cast<char16_t>(unit * 16 + HexDigit(json[i]));
            text += QChar(unit);
        } else {
            text += QChar(Unescaped(escaped));
        }
        run = i;
    }
    text += QString::fromUtf8(json.sliced(run, i - run));
    ++i;
    return text;
}

QStringList PathOf(const std::vector<Container>& open) {
    QStringList path;
    for (std::size_t k = 0; k + 1 < open.size(); ++k)
        path << (open[k].isObject ? open[k].key : QString::number(open[k].index));
    return path;
}

}  // namespace

std::optional<RawJsonProblem> FindRawProblem(QByteArrayView json) {
    std::vector<Container> open;
    bool expectKey = false;
    const auto mark = [&](qsizetype at) {
        return RawJsonProblem{RawJsonProblem::Kind::ByteOrderMark, {}, PathOf(open), at};
    };
    for (qsizetype i = 0; i < json.size();) {
        if (MarkAt(json, i)) return mark(i);
        const char ch = json[i];
        switch (ch) {
            case '{':
            case '[':
                open.push_back({ch == '{', {}, {}, 0});
                expectKey = ch == '{';
                ++i;
                break;
            case '}':
            case ']':
                if (!open.empty()) open.pop_back();
                expectKey = false;
                ++i;
                break;
            case ',':
                if (!open.empty()) {
                    expectKey = open.back().isObject;
                    if (!expectKey) ++open.back().index;
                }
                ++i;
                break;
            case '"': {
                const qsizetype start = i;
                ++i;
                std::optional<qsizetype> markAt;
                const QString text = ReadString(json, i, markAt);
                if (markAt) return mark(*markAt);
                if (expectKey && !open.empty()) {
                    Container& object = open.back();
                    if (object.keys.contains(text))
                        return RawJsonProblem{RawJsonProblem::Kind::DuplicateKey, text,
                                              PathOf(open), start};
                    object.keys.insert(text);
                    object.key = text;
                    expectKey = false;
                }
                break;
            }
            default:  // blanks, the colon, numbers, true, false, null
                ++i;
                break;
        }
    }
    return std::nullopt;
}
