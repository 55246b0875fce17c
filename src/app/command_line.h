#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "generator/settings.h"
#include "server/listen_address.h"
#include "server/set_query.h"
#include "sheet/class_set.h"
#include "sheet/page_selection.h"
#include "ui/program_language.h"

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
    SetChoices set;       // --set, --no-repeat, --answers, --name-line, --look, …
    PageSelection pages;  // which of the set's pages the PDF and the document hold
    QString text;         // the help text, or the error line
    // Whether --answers was given: with --load it places the answers anew.
    bool answersGiven = false;
    // --lang, when it names a language the program speaks.
    std::optional<Language> language;
    // Whether --look was given: with --load it sets the cards anew.
    bool lookGiven = false;
    ListenAddress serve;  // --serve
    int serveMaxSheets = query_limits::kDefaultMaxSheets;
};

CommandLine ParseCommandLine(const QStringList& arguments);
