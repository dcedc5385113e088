#pragma once

struct FunctionCall;

// The functions that design views, reports and definitions.

void BrowseViewsFunction(const FunctionCall& call);
void DesignViewFunction(const FunctionCall& call);
void DesignReportsFunction(const FunctionCall& call);
void DesignReportFunction(const FunctionCall& call);
void BrowseDefinitionsInDesignModeFunction(const FunctionCall& call);
void DesignDefinitionFunction(const FunctionCall& call);
