#include <gmock/gmock.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    // Tests need no display. Name another platform in TALLYBOX_TEST_PLATFORM to watch one run.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TALLYBOX_TEST_PLATFORM", "offscreen").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
