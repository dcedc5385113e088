/*
 * Declares handlers with one common signature, so that a table can hold them side by side. They
 * return nothing, so a caller cannot tell whether a window opened.
 */
#pragma once

struct FunctionCall;

// The functions that open records and folders.

void ViewItemFunction(const FunctionCall& call);
void BrowseItemsFunction(const FunctionCall& call);
void InternalCommandFunction(const FunctionCall& call);
void ShowSubViewFunction(const FunctionCall& call);
void AddSubRecFunction(const FunctionCall& call);
void ShowDialogFunction(const FunctionCall& call);
void ShowNewItemFolderFunction(const FunctionCall& call);
void ShowFindFolderFunction(const FunctionCall& call);
void ShowReportsFolderFunction(const FunctionCall& call);
