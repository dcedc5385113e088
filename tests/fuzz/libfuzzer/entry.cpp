/*
 * Connects libFuzzer to the function that FUZZ_TARGET names, silences Qt's messages and turns
 * every failed check into a failed requirement.
 */
#include <cstdint>

#include "tests/fuzz/targets.h"
#include "zebprog/core/check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    SetCheckHandler([](const FailedCheck& check) { Require(false, qPrintable(check.expression)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FUZZ_TARGET(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
