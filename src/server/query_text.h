#pragma once

#include <QString>

#include <string_view>
#include <variant>
#include <vector>

// One parameter of a query string as its name and value read.
struct QueryPair {
    QString name;
    QString value;
};

// Why a query string cannot be read at all: the piece that breaks it, as
// shown, and what is wrong with it.
struct QueryTextFault {
    enum class Reason { BrokenEscape, NotUtf8 };
    Reason reason;
    QString piece;
};

// Splits a URL's query string (what follows "?") on "&" and each piece on
// its first "=", and decodes both parts as a form sends them: "+" is a
// space, "%XX" a byte, the bytes UTF-8. Empty pieces ("a=1&&b=2") are
// skipped. A "%" without two hexadecimal digits after it, or bytes that are
// not UTF-8, refuse the whole query.
std::variant<std::vector<QueryPair>, QueryTextFault> SplitQuery(std::string_view query);

// Outside text as a message about the query shows it: control characters
// as "?", and cut after a few dozen characters, so that a long value cannot
// fill the answer.
QString ShownValue(const QString& value);
