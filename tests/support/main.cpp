#include <gmock/gmock.h>

#include <QApplication>
#include <QStandardPaths>

#include <iostream>

namespace {

/// Without a display Qt remarks on every window that is raised or sized, which buries real warnings.
void PrintQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::cerr << text.toStdString() << '\n';
}

}  // namespace

// Qt is built without ThreadSanitizer, which therefore cannot see Qt's own locks and would report all that
// they guard.
extern "C" const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1";
}

int main(int argc, char** argv) {
    // Tests need no display. Name another platform in TALLYBOX_TEST_PLATFORM to watch one run.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TALLYBOX_TEST_PLATFORM", "offscreen").toUtf8());
    qInstallMessageHandler(PrintQtMessage);
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
