#include "app/display_start.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "os/shown_text.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages while the application object is made, and the handler that
// was in place before.
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        g_held.push_back({type, context.category, text});
        return;
    }
    // Qt's fatal text only says that no plugin started; the message before
    // it says why ("could not connect to display :7").
    const QString why = g_held.empty() ? text : g_held.front().text;
    std::fputs(("quadcards: " + NoDisplayMessage(why) + "\n").toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt 6.4 looks in the session's runtime folder whether it runs in a sandbox
// while it starts, whatever the platform, and without a session (cron, sudo,
// a container) says on standard error that there is none.
void DropNoRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previous != nullptr) g_previous(type, context, text);
}

}  // namespace

QString NoDisplayMessage(const QString& why) {
    return QCoreApplication::translate(
               "DisplayStart",
               "нет графического дисплея (%1). Запустите программу в графическом сеансе или "
               "выгрузите листы без окна: quadcards --pdf FILE")
        .arg(ShownText(why));
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    g_previous = qInstallMessageHandler(HoldDuringStart);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& message : std::exchange(g_held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

std::unique_ptr<QGuiApplication> StartExportApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_previous = qInstallMessageHandler(DropNoRuntimeFolder);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(g_previous);
    return app;
}
