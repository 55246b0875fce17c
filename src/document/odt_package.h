#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The parts of a text document packed as ODF wants them: "mimetype" first
// and stored, then the manifest naming every part, then the parts. All in
// memory; the reason of a failure in *error. Every entry carries the time
// given (in UTC), or when none is valid the time of packing.
struct OdtParts {
    QByteArray content;
    QByteArray styles;
    QByteArray meta;
};

std::optional<QByteArray> PackOdt(const OdtParts& parts, QString* error,
                                  const QDateTime& entriesTime = QDateTime());
