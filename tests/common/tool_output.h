#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a tool (pdftotext, pdfinfo) prints on standard output, as UTF-8.
inline QString ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
