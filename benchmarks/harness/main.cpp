/*
 * Runs the benchmark cases named on the command line, or all of them, and prints a row of figures
 * for each; with --make-data it fills a folder instead. main prepares Qt and the handlers and then
 * creates the shared data, which has to exist before a case runs. Messages and failed checks do
 * not stop a job but are noted in `complaint`, which RunCase looks at afterwards. A failed case is
 * reported and the next one still runs, but the exit code tells of it.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

/// The first message or failed check of the job that is running.
ZEBString complaint;

void Complain(const ZEBString& text) {
    if (complaint.isEmpty()) complaint = text;
}

// Seconds are scaled to keep the number readable: 0.0025 becomes "2.50 ms" and 0.0004 becomes
// "400.00 us".
ZEBString FigureText(double figure, Figures::Unit unit) {
    constexpr double mebibyte = 1024 * 1024;
    if (unit == Figures::Unit::bytes) return ZEBString::asprintf("%.1f MiB", figure / mebibyte);
    if (figure >= 1) return ZEBString::asprintf("%.2f s", figure);
    if (figure >= 1e-3) return ZEBString::asprintf("%.2f ms", figure * 1e3);
    return ZEBString::asprintf("%.2f us", figure * 1e6);
}

bool Attempt(const ZEBString& name, const std::function<void()>& job) {
    // Cleared first, so that a job does not fail for what an earlier one complained of.
    complaint.clear();
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(name), error.what());
        if (!complaint.isEmpty()) std::fprintf(stderr, "  %s\n", qPrintable(complaint));
        return false;
    }
}

void RunCase(const ZEBString& name) {
    const Figures figures = BenchCase::all().at(name.toStdString())();
    // Events still waiting are handled now, so that a complaint they cause counts against this
    // case and not the next.
    QCoreApplication::sendPostedEvents();
    Require(complaint.isEmpty(), "the program complained");
    std::printf("%-20s %12s %12s %8.3f\n", qPrintable(name),
                qPrintable(FigureText(figures.ours, figures.unit)),
                qPrintable(FigureText(figures.baseline, figures.unit)), figures.ours / figures.baseline);
    // Output to a pipe is buffered, and the row should appear when its case is done.
    std::fflush(stdout);
}

bool Run(const QStringList& arguments) {
    // With any other number of arguments the option is taken for an unknown case, which prints the
    // usage.
    if (arguments.size() == 2 && arguments[0] == "--make-data")
        return Attempt(arguments[0], [&] { MakePeopleFolder(arguments[1], fullSize); });

    QStringList known;
    for (const auto& [name, run] : BenchCase::all()) known << ZEBString::fromStdString(name);
    // All names are checked before the first case runs, so a misspelt one is noticed at once.
    for (const ZEBString& name : arguments) {
        if (known.contains(name)) continue;
        std::fprintf(stderr, "Usage: scripts/bench [CASE...] | --make-data DIR\nCases: %s\n",
                     qPrintable(known.join(' ')));
        return false;
    }
    bool passed = true;
    // The &= does not short-circuit, so the remaining cases run after a failure.
    for (const ZEBString& name : arguments.isEmpty() ? known : arguments)
        passed &= Attempt(name, [&] { RunCase(name); });
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform while the application object is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns of what it lacks whenever a window opens, which would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Sends Qt's standard paths to test locations, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    const QApplication application(argc, argv);
    // Form cases drop their window between rounds, and by default the last window to close asks
    // the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // Google Benchmark sees only the program's name, so it does not try to read the case names as
    // its own options.
    int programNameOnly = 1;
    benchmark::Initialize(&programNameOnly, argv);

    ZEBMsg::setHandler([](const Message& message) {
        Complain(message.text);
        return MSG_CANCEL;
    });
    SetCheckHandler([](const FailedCheck& check) { Complain(check.expression + ' ' + check.message); });

    // Needs the application object for its path and must outlive the run, as every People reaches
    // it through BenchData::current().
    const BenchData data;
    return Run(QApplication::arguments().sliced(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
