#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

// Every test binary runs under one QApplication on the offscreen platform, so screen
// models, painting and view smoke tests all work without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
