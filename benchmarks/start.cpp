// What the size of the data costs when the real program starts.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "tests/journeys/desktop.h"

namespace {

struct Start {
    double seconds;
    double peakBytes;
};

// Linux keeps the peak of resident memory as VmHWM, in kB: 2048 kB gives 2,097,152 bytes. The
// program must still be running, since its entry in /proc goes away with it. Without a match the
// result is 0.
double PeakResidentBytes(const QProcess& program) {
    QFile status("/proc/" + QString::number(program.processId()) + "/status");
    Require(status.open(QFile::ReadOnly), "reading the program's memory use");
    return QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() * 1024;
}

/// The window is usable once it has answered a key.
Start StartOn(Desktop& desktop, const ZEBString& folder) {
    QElapsedTimer timer;
    timer.start();
    const auto program = desktop.launch({"--data", folder});
    desktop.waitForActive("Tallybox");
    desktop.press("ctrl+f");
    desktop.waitForActive("Find");
    // Braces are evaluated from left to right, so the time is taken before the memory is read.
    const Start start{timer.nsecsElapsed() / 1e9, PeakResidentBytes(*program)};

    // The Find window is in front, so the main window is brought back to receive the key that
    // quits.
    desktop.activate("Tallybox");
    desktop.press("ctrl+q");
    Require(ExitCodeOf(*program) == 0, "quitting");
    return start;
}

// Sorts its own copy. The list must not be empty; of an even number it takes the upper middle
// value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

Figures Growth(double Start::*figure, Figures::Unit unit) {
    constexpr int rounds = 9;
    const QTemporaryDir root(QCoreApplication::applicationDirPath() + "/../bench-start-XXXXXX");
    MakePeopleFolder(root.filePath("full"), fullSize);
    MakePeopleFolder(root.filePath("empty"), 0);

    Desktop desktop;
    std::vector<double> full, empty;
    // Full and empty take turns, so that a machine growing slower or faster affects both medians
    // alike.
    for (int round = 0; round < rounds; ++round) {
        full.push_back(StartOn(desktop, root.filePath("full")).*figure);
        empty.push_back(StartOn(desktop, root.filePath("empty")).*figure);
    }
    return {Median(full), Median(empty), unit};
}

const BenchCase startGrowth("start-growth", [] { return Growth(&Start::seconds, Figures::Unit::seconds); });
const BenchCase memoryGrowth("memory-growth", [] { return Growth(&Start::peakBytes, Figures::Unit::bytes); });

}  // namespace
