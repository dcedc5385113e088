/*
 * The four entry points share one signature, so a forward-declared FunctionCall is enough.
 */
#pragma once

struct FunctionCall;

// The functions that find records.

void FindItemFunction(const FunctionCall& call);
void FindItemFromTemplateFunction(const FunctionCall& call);
void RefreshListFunction(const FunctionCall& call);
void SetAdvancedSearchFunction(const FunctionCall& call);
