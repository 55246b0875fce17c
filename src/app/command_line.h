#pragma once

#include <QString>
#include <QStringList>

#include "generator/settings.h"
#include "server/listen_address.h"
#include "server/set_query.h"
#include "sheet/class_set.h"

inline constexpr int kDefaultExportSheets = 1;

// What the command line asks for. With no option the windows open; --pdf and
// --json export sheets without any window, drawn or loaded with --load;
// --serve answers browsers instead.
struct CommandLine {
    enum class Action { Windows, Export, Serve, Help, Version, Error };
    Action action = Action::Windows;
    QString pdfPath;    // empty: no PDF; "-" standard output
    QString odtPath;    // empty: no document; "-" standard output
    QString loadPath;   // a saved sheet file to export; empty: sheets are drawn
    bool json = false;  // sheets as JSON on standard output
    int sheets = kDefaultExportSheets;
    GeneratorSettings settings;
    SetChoices set;       // --set, --no-repeat, --answers, --name-line
    ListenAddress serve;  // --serve
    int serveMaxSheets = query_limits::kDefaultMaxSheets;
    QString text;  // the help text, or the error line
};

CommandLine ParseCommandLine(const QStringList& arguments);
