#pragma once

#include <QString>

#include "output/set_output.h"

class QWidget;

// The filters offered by "Save Report" and "Load Report".
QString PdfFilter();
QString OdtFilter();
QString SheetFileFilter();

// Asks for a file name in the folder: save is true for "Save Report"
// (*filter holds the preselected filter and receives the chosen one), false
// for "Load Report". An empty result means the user gave up.
QString AskReportFile(QWidget* parent, const QString& folder, bool save, QString* filter);

// What "Save Report" writes: a known suffix decides; otherwise the chosen
// filter does and lends its suffix to *path.
SetFormat SavedFormat(QString* path, const QString& filter);
