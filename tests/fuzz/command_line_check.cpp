/*
 * Feeds arbitrary bytes to ParseCommandLine and tests the result against what its action allows.
 * CheckCommandLine builds the argument list, parses it once and switches on the action;
 * CheckSettings covers the generator's numbers for an export. The first broken rule ends the check
 * with its description, and an empty string means that none was broken.
 */
#include <QString>
#include <QStringList>

#include "app/command_line.h"
#include "fuzz_checks.h"
#include "generator/settings.h"
#include "sheet/set_limits.h"

namespace {

using namespace settings_limits;

// Both ends belong to the range.
bool InRange(int v, int min, int max) {
    return v >= min && v <= max;
}

std::string CheckSettings(const GeneratorSettings& s) {
    for (const int lower : {s.AMin, s.BMin, s.CMin})
        if (!InRange(lower, kLowerMin, kLowerMax)) return "lower setting out of range";
    for (const int upper : {s.AMax, s.BMax, s.CMax})
        if (!InRange(upper, kUpperMin, kUpperMax)) return "upper setting out of range";
    // The counter is one less than the first card's number, so a counter of 0 is checked as card
    // 1.
    if (!InRange(s.CardCounter + 1, kFirstCardMin, kFirstCardMax)) return "first card out of range";
    return {};
}

}  // namespace

std::string CheckCommandLine(const QByteArray& bytes) {
    QStringList arguments{QStringLiteral("quadcards")};
    // Empty pieces are kept, so "a", two NULs and "b" give three arguments, the middle one empty.
    // Empty input gives one empty argument.
    for (const QByteArray& piece : bytes.split('\0')) arguments << QString::fromLocal8Bit(piece);
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::Error:
            // One line on standard error, unless it quotes an argument that
            // itself holds a line break.
            if (line.text.isEmpty()) return "an error without a message";
            if (!bytes.contains('\n') && !bytes.contains('\r') &&
                (line.text.contains(u'\n') || line.text.contains(u'\r')))
                return "an error message of more than one line";
            return {};
        case CommandLine::Action::Help:
            if (!line.text.contains(QStringLiteral("--pdf"))) return "help without the options";
            return {};
        case CommandLine::Action::Version:
            return {};
        case CommandLine::Action::Windows:
            if (!line.pdfPath.isEmpty() || line.json) return "windows with an export";
            // Opening the windows takes no settings, so these must still be the defaults.
            if (!(line.settings == GeneratorSettings{}) || line.sheets != 1)
                return "windows with settings of an export";
            return {};
        case CommandLine::Action::Export:
            if (line.pdfPath.isEmpty() && !line.json) return "an export to nowhere";
            if (!InRange(line.sheets, 1, set_limits::kMaxSheets)) return "sheet count out of range";
            // The numbers count only when pages are chosen by number. Requiring 1 <= first <= last
            // bounds the last page from below too: 3 to 2 fails.
            if (line.pages.part == PageSelection::Part::Numbers &&
                (line.pages.firstNumber < 1 || line.pages.firstNumber > line.pages.lastNumber))
                return "pages out of order";
            return CheckSettings(line.settings);
        case CommandLine::Action::Serve:
            if (!line.pdfPath.isEmpty() || !line.odtPath.isEmpty() || line.json)
                return "a server with an export";
            // Port 0 is allowed; by socket convention it asks the system for a free port.
            if (line.serve.host.empty() || !InRange(line.serve.port, 0, 65535))
                return "a server without an address";
            if (!InRange(line.serveMaxSheets, 1, set_limits::kMaxSheets))
                return "a server's sheet limit out of range";
            return {};
    }
    // Each case above returns, so only a value without a case gets here.
    return "an unknown action";
}
