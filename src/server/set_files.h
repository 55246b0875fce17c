#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

#include "sheet/class_set.h"

// What the server makes of a set: the same bytes the command line writes for
// the same options under a Russian locale, but for the creation date, which
// is fixed, so that every instance gives the same bytes on any day.

// The date every file of the server says it was made: the query says no
// date, so one date stands for all.
QDateTime ServedFilesDate();

// Makes the pages write their dates as the page's Russian writes them
// (25.12.2026), whatever the server's own locale: once, before any render.
void UseServedPagesLocale();

// The set of the request, its answers with a decimal comma as the page's
// Russian has it; none when the ranges admit no equation of its kind.
std::optional<ClassSet> ServedSet(const ClassSetRequest& request);

// The set as a PDF: its card pages and key pages, as they print.
QByteArray ServedPdf(const ClassSet& set);
// The set as an OpenDocument text; none, with the reason in *error, only
// when the package cannot be put together.
std::optional<QByteArray> ServedOdt(const ClassSet& set, QString* error);
// How many pages the set prints.
int ServedPageCount(const ClassSet& set);
// Page `page` (from 1) as a PNG at dpi dots per inch; none when the set has
// no such page.
std::optional<QByteArray> ServedPageImage(const ClassSet& set, int page, int dpi);

// What «Комплект…» says of the request's ranges, kind and sheets, as JSON:
// {"admits":true,"line":"131 разное уравнение; ...","pages":2}; pages is 0
// when the ranges admit nothing of the kind.
QByteArray ServedCount(const ClassSetRequest& request);
