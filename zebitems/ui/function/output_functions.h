#pragma once

struct FunctionCall;

// The functions that reach out of the program: to the printer, the modem, other programs and the clipboard.

void PrintStoredReportFunction(const FunctionCall& call);
void ShowPrintWindowFunction(const FunctionCall& call);
void SetJobPropertiesFunction(const FunctionCall& call);
void AutoDialerFunction(const FunctionCall& call);
void FileLauncherFunction(const FunctionCall& call);
void CopyAddressToClipboardFunction(const FunctionCall& call);
