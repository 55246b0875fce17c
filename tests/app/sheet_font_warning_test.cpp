// The windows start on a system without the sheet's font: a message box
// over the main window says which font is missing and which package
// brings it. The process runs with an empty fontconfig, set before Qt
// reads it.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/sheet_font_warning.h"
#include "common/modal.h"

class SheetFontWarningTest : public QObject {
    Q_OBJECT

  private slots:
    void aMissingFontIsToldOverTheWindow() {
        QWidget window;
        window.show();
        QString told;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->parentWidget(), &window);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            told = box->text();
            box->accept();
        });
        WarnOfMissingSheetFont(&window, Language::Russian);
        QVERIFY2(told.contains(QStringLiteral("Liberation Serif")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("fonts-liberation2")), qPrintable(told));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    // The font cache of this process stays out of the user's.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.path()));
    QApplication app(argc, argv);
    SheetFontWarningTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sheet_font_warning_test.moc"
