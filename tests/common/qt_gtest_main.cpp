#include <QGuiApplication>

#include <gtest/gtest.h>

// GoogleTest with a Qt application for fonts and painting, off any screen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
