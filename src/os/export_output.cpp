#include "os/export_output.h"

#include <QCoreApplication>

#include <cerrno>

#include "os/system_reason.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

// errorNumber: the errno of the failed call, or 0 for Qt's reason.
bool StreamFailed(const QFile& stream, int errorNumber, const QString& what, QString* error) {
    QString reason = SystemReason(errorNumber, stream.errorString());
    while (reason.endsWith(u'.')) reason.chop(1);
    if (error != nullptr) *error = Message::tr("Не удалось записать %1: %2.").arg(what, reason);
    return false;
}

}  // namespace

ExportOutput::ExportOutput(const QString& path) : file_(path) {}

ExportOutput::ExportOutput(int descriptor, const QString& what)
    : file_(QString()), descriptor_(descriptor), streamWhat_(what) {}

bool ExportOutput::Open(QString* error) {
    if (descriptor_ < 0) return file_.Open(error);
    errno = 0;
    if (!stream_.open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return StreamFailed(stream_, errno, streamWhat_, error);
    return true;
}

QIODevice& ExportOutput::Device() {
    if (descriptor_ < 0) return file_;
    return stream_;
}

bool ExportOutput::Finish(QString* error) {
    if (descriptor_ < 0) return file_.Commit(error);
    if (stream_.error() == QFileDevice::NoError && stream_.flush()) return true;
    if (stream_.WriteErrorNumber() != 0)
        return StreamFailed(stream_, stream_.WriteErrorNumber(), streamWhat_, error);
    // A flush cut short gives no reason; writing the rest once more does.
    stream_.unsetError();
    errno = 0;
    stream_.flush();
    return StreamFailed(stream_, errno, streamWhat_, error);
}
