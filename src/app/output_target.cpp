#include "app/output_target.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

#include <algorithm>

#include "os/shown_text.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(Output)
};

}  // namespace

std::optional<int> StreamDescriptor(const QString& path) {
    if (path == u"-"_s) return STDOUT_FILENO;
    const QString clean = QDir::cleanPath(path);
    if (clean == u"/dev/stdout"_s) return STDOUT_FILENO;
    if (clean == u"/dev/stderr"_s) return STDERR_FILENO;
    // /dev/fd/N and /proc/self/fd/N, N of at most nine ASCII digits. Read by
    // hand: every start parses the command line, and a regular expression
    // would cost the window its compiler and the memory of its JIT.
    for (const QStringView folder : {u"/dev/fd/", u"/proc/self/fd/"}) {
        if (!clean.startsWith(folder)) continue;
        const QStringView number = QStringView(clean).sliced(folder.size());
        const bool digits = !number.isEmpty() && number.size() <= 9 &&
                            std::all_of(number.begin(), number.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits ? std::optional<int>(number.toInt()) : std::nullopt;
    }
    return std::nullopt;
}

std::unique_ptr<ExportOutput> OutputFor(const QString& path, const QString& what) {
    const std::optional<int> descriptor = StreamDescriptor(path);
    if (!descriptor) return std::make_unique<ExportOutput>(path);
    const QString stream = path == u"-"_s ? Message::tr("%1 на стандартный вывод").arg(what)
                                          : Message::tr("файл «%1»").arg(ShownPath(path));
    return std::make_unique<ExportOutput>(*descriptor, stream);
}
