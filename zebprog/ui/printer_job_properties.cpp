// The window in which the user chooses the paper.

#include "zebprog/core/messages.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/dialog.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/printer.h"

namespace {

// The values count up from 1410, so PAPER is 1412 and COPIES 1416. Layout() and the constructor
// must use the same id for a control, since InDialog() finds its row by it.
enum : int { WINDOW_ID = 1410, PAPER_LABEL, PAPER, ORIENTATION_LABEL, ORIENTATION, COPIES_LABEL, COPIES };

constexpr QPageSize::PageSizeId paperSizes[] = {QPageSize::A3,     QPageSize::A4,    QPageSize::A5,
                                                QPageSize::Letter, QPageSize::Legal, QPageSize::Executive};
constexpr int mostCopies = 99;

DialogTemplate Layout() {
    return {WINDOW_ID,
            "Job Properties",
            {{PAPER, PAPER_LABEL, "&Paper"},
             {ORIENTATION, ORIENTATION_LABEL, "&Orientation"},
             {COPIES, COPIES_LABEL, "&Copies on paper"}},
            OkCancelButtons()};
}

// Fills its controls from the printer and writes back only in loadDataFromDisplay(). The printer
// is held by reference and must outlive the window.
class JobPropertiesWindow : public ZEBEntryWindow {
public:
    JobPropertiesWindow(ZEBPrinter& printer, QWidget* owner)
        : ZEBEntryWindow(Layout(), owner),
          printer_(printer),
          size_(new ZEBComboBox(InDialog(this, PAPER))),
          orientation_(new ZEBComboBox(InDialog(this, ORIENTATION))),
          copies_(new ZEBEntryField(InDialog(this, COPIES), {.type = FIELD_TYPE_INT})) {
        // QPageLayout::Portrait is 0, so a handle of zero has to count as a real choice.
        size_->zeroIsNoSelection = orientation_->zeroIsNoSelection = false;
        // The Qt enum value serves as the handle, which lets loadDataFromDisplay() turn the
        // selection back with a cast.
        for (const auto id : paperSizes) size_->addAsLastWithHandle(QPageSize::name(id), id);
        orientation_->addAsLastWithHandle("Portrait", QPageLayout::Portrait);
        orientation_->addAsLastWithHandle("Landscape", QPageLayout::Landscape);

        size_->select(size_->locateHandle(printer.paper.pageSize().id()));
        orientation_->select(orientation_->locateHandle(printer.paper.orientation()));
        copies_->setValue(ZEBInt(printer.copies));
    }

    ResultCode loadDataFromDisplay() override {
        const int copies = copies_->value<ZEBInt>();
        // Checked before anything is stored, so that input such as 0 or 100 copies leaves all of
        // the printer's settings as they were.
        if (copies < 1 || copies > mostCopies) {
            ZEBMsg::userMsg(ZEBString("Enter from 1 to %1 copies.").arg(mostCopies), MsgStyle::warning, this);
            copies_->setFocus();
            return RC_INVALID_INPUT;
        }
        printer_.copies = copies;
        printer_.paper.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(size_->selectedHandle())));
        printer_.paper.setOrientation(static_cast<QPageLayout::Orientation>(orientation_->selectedHandle()));
        return RC_OK;
    }

private:
    ZEBPrinter& printer_;
    ZEBComboBox* size_;
    ZEBComboBox* orientation_;
    ZEBEntryField* copies_;
};

}  // namespace

bool ZEBPrinter::changeJobProperties(QWidget* owner) {
    JobPropertiesWindow window(*this, owner);
    // Any answer other than CMD_OK counts as cancelled.
    return DoEntryWindow(window) == CMD_OK;
}
