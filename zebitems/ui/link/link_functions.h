#pragma once

struct FunctionCall;

// The functions that make, show and edit the links of the calling form's record.

void AddLinkToNewRecFunction(const FunctionCall& call);
void AddLinkToExistingRecFunction(const FunctionCall& call);
void BrowseLinksInMaintModeFunction(const FunctionCall& call);
void ShowLinksFunction(const FunctionCall& call);
void LinkSelectedFunction(const FunctionCall& call);
void ShowLinkDetailsFunction(const FunctionCall& call);
