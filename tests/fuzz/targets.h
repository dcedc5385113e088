#pragma once

#include <QByteArrayView>

#include <stdexcept>

// Each target hands bytes from outside to what reads them, and throws when a promise does not hold.
// scripts/fuzz feeds them through libFuzzer; the test suite replays the inputs kept in cases/.

void FuzzPackedRecord(QByteArrayView bytes);
void FuzzQuickList(QByteArrayView bytes);
void FuzzDragContents(QByteArrayView bytes);
void FuzzValueText(QByteArrayView bytes);
void FuzzLeadText(QByteArrayView bytes);

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}
