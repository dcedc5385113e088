#pragma once

#include "zebprog/core/numbers.h"

class QWidget;

inline constexpr int REC_NUMBER_WINDOW_ID = 1240;
inline constexpr int REC_NUMBER_FIELD_ID = 1242;

/// Asks which record to open. 0 when the user cancels or names none.
RecNum AskRecordNumber(QWidget* owner);
