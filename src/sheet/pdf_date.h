#pragma once

#include <QByteArray>
#include <QDateTime>

// Qt writes the time of writing as a PDF's creation date. A document that
// must come out as the same bytes every time gets another date in its
// place, written in UTC ("D:20000101000000Z"). The entry keeps its length,
// spaces after the date making up for a shorter one, so that no offset in
// the file moves. False, changing nothing, when the document has no such
// date or the new one would not fit.
bool SetPdfCreationDate(QByteArray& pdf, const QDateTime& date);
