#pragma once

// What poppler's tools read from a PDF, for the suites that print.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

inline QString PdfInfo(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<pdfinfo failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's "Page size: W x H pts (A4)", with W > H.
inline std::optional<bool> IsWideA4(const QString& info) {
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)"))
            .match(info);
    if (!size.hasMatch()) return std::nullopt;
    return size.captured(1).toDouble() > size.captured(2).toDouble();
}

struct PdfWord {
    QString text;
    QRectF box;  // in points from the page's top-left corner
};

// Every word of the PDF with its box, as pdftotext -bbox gives them; of
// one page only when page (from 1) is given.
inline std::vector<PdfWord> PdfWords(const QString& path, int page = 0) {
    QStringList arguments{QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
    std::vector<PdfWord> words;
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>"));
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}
