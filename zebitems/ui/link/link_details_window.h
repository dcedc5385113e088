#pragma once

#include "zebitems/model/link/link_list.h"
#include "zebprog/ui/dialog.h"

class ZEBEntryField;
class ZEBRecView;

inline constexpr int LINK_DETAILS_WINDOW_ID = 5481;
inline constexpr int RELATIONSHIP_LABEL_ID = 5483;
inline constexpr int RELATIONSHIP_FIELD_ID = 5484;

/// Edits the relationship of the link from the form's record to `linkedRecNum`. It is stored with the record.
class ZEBLinkDetailsWindow : public ZEBEntryWindow {
public:
    ZEBLinkDetailsWindow(ZEBRecView& view, RecNum linkedRecNum);

    ResultCode loadDataFromDisplay() override;

private:
    RecPtr<ZEBLinkSubItem> link_;
    ZEBEntryField* relationship_;
};
