#pragma once

struct FunctionCall;

/// Copies the record that is selected in the calling form's list into the form that opened that one, and
/// closes the calling form.
void CopySelectedRecordFunction(const FunctionCall& call);
