#pragma once

#include <QString>

#include <memory>

class QApplication;
class QGuiApplication;

// "нет графического дисплея (why). Запустите программу ...": why the windows
// cannot open, and what to do instead.
QString NoDisplayMessage(const QString& why);

// Makes the application object. Qt ends the process with an abort and a
// core dump when no platform plugin starts (a garbage QT_QPA_PLATFORM, a
// DISPLAY nobody answers); here that prints NoDisplayMessage with Qt's own
// reason on standard error and exits with status 1 instead. Qt's messages
// from a start that works are passed on as they would have been.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Makes the application object of an export, which needs no window system:
// off screen, and with nothing on standard error for a session without a
// runtime folder, so that a script sees a successful export say nothing.
std::unique_ptr<QGuiApplication> StartExportApplication(int& argc, char** argv);
