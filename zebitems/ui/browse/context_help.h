#pragma once

class ZEBRecBrowse;

/// Shows the help for a record window: the topic of its record's type, or else the panel of its form.
void ShowContextHelp(const ZEBRecBrowse& window);
