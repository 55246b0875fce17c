#pragma once

#include <QString>

#include "sheet/class_set.h"
#include "sheet/page_orientation.h"
#include "sheet/page_selection.h"

class ExportOutput;

// The one way a set's pages leave the program, for the windows' Save Report
// and the command line alike: as they print (PDF), as an editable document
// (ODT), or as the sheet file that loads them back.
enum class SetFormat { Pdf, Odt, SheetFile };

// The pages of the span in the format, into an output opened for them
// (whose Finish then tells whether every byte got through). False, with the
// reason, when there is nothing such to write.
bool WriteSet(ExportOutput& output, SetFormat format, const ClassSet& set,
              PageOrientation orientation, PageSpan pages, QString* error);

// The same into a file that appears only once complete. Empty when written,
// otherwise why not.
QString SaveSet(const QString& path, SetFormat format, const ClassSet& set,
                PageOrientation orientation, PageSpan pages = {});
