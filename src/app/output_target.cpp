#include "app/output_target.h"

#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

#include "os/shown_text.h"

using namespace Qt::StringLiterals;

std::optional<int> StreamDescriptor(const QString& path) {
    if (path == u"-"_s) return STDOUT_FILENO;
    const QString clean = QDir::cleanPath(path);
    if (clean == u"/dev/stdout"_s) return STDOUT_FILENO;
    if (clean == u"/dev/stderr"_s) return STDERR_FILENO;
    static const QRegularExpression numbered(u"^/(?:dev|proc/self)/fd/(\\d{1,9})$"_s);
    const QRegularExpressionMatch match = numbered.match(clean);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

std::unique_ptr<ExportOutput> OutputFor(const QString& path, const QString& what) {
    const std::optional<int> descriptor = StreamDescriptor(path);
    if (!descriptor) return std::make_unique<ExportOutput>(path);
    const QString stream = path == u"-"_s ? u"%1 на стандартный вывод"_s.arg(what)
                                          : u"файл «%1»"_s.arg(ShownPath(path));
    return std::make_unique<ExportOutput>(*descriptor, stream);
}
