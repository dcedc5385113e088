/*
 * Provides the option windows for the functions and ties their controls to the fields of
 * FunctionParameters. A constructor adds the controls, after which the base class carries values
 * through the bindings: into the controls, back out, or to compare. Windows that need more
 * override these methods and call the base version too. ZEBFunctionOptions::showOptionsWindow()
 * swaps the old window for the one that MakeOptionsWindow() picks by function id, fills it and
 * embeds it in the group box.
 */
#include <QGroupBox>

#include "zebitems/entry_points.h"
#include "zebitems/ui/function/function_flags.h"
#include "zebitems/ui/function/options_window.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/static_controls.h"

namespace {

using P = FunctionParameters;

class ZEBGeneralOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    // A derived class can pass the id of its own dialog. That dialog must also have the rows for
    // command, type and record number, because this constructor adds them in any case.
    explicit ZEBGeneralOptionsWindow(QWidget* parent, OptionsWindowId id = GENERAL_OPTIONS_ID)
        : ZEBFunctionOptionsWindow(id, parent) {
        addCommandList();
        addTypeList();
        addRecNumEntry();
    }
};

class ZEBViewItemOptionsWindow : public ZEBGeneralOptionsWindow {
public:
    explicit ZEBViewItemOptionsWindow(QWidget* parent)
        : ZEBGeneralOptionsWindow(parent, VIEW_ITEM_OPTIONS_ID) {
        // The box is inverted: flags 0x0 shows it ticked and 0x4 shows it empty, so ticking it
        // takes New and Copy away.
        add<ZEBCheckBox>(OPTION_SINGLE_RECORD, &P::flags,
                         CheckBoxOptions{.mask = FUNCTION_ALLOW_NEW, .inverted = true});
    }
};

/// The choice is the whole of `flags`: a value that no button stands for clears them and reads back as 0.
class ZEBPrintReportOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBPrintReportOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(PRINT_REPORT_OPTIONS_ID, parent) {
        addTypeList();
        addRecNumEntry();
        // The group is not made with add() and so has no binding. The three overrides below must
        // therefore carry `flags` themselves.
        choice_ = new ZEBRadioButtonGroup(InDialog(this, OPTION_FIRST_CHOICE),
                                          std::vector<int>{OPTION_SECOND_CHOICE});
    }

    void setOptions(ZEBFunctionOptions& options) override {
        ZEBFunctionOptionsWindow::setOptions(options);
        choice_->setValue(options.flags);
    }
    void getOptions(ZEBFunctionOptions& options) override {
        ZEBFunctionOptionsWindow::getOptions(options);
        options.flags = choice_->value();
    }
    // Flags that no button stands for read back as 0, so they count as changed even before the
    // user touches the window.
    bool haveOptionsChanged(ZEBFunctionOptions options) override {
        return ZEBFunctionOptionsWindow::haveOptionsChanged(options) || choice_->value() != options.flags;
    }

private:
    ZEBRadioButtonGroup* choice_;
};

/// A print window always starts from a new record, so the record number is cleared.
class ZEBPrintWindowOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBPrintWindowOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(PRINT_WINDOW_OPTIONS_ID, parent) {
        addTypeList(OPTION_PRINT_TYPE);
        // The report is kept in additionalInfo, where ShowPrintWindowFunction() reads it. Printing
        // a stored report takes its number from recNum instead, which this window clears.
        ZEBFunctionOptions::loadReportList(add<ZEBComboBox>(OPTION_REPORT, &P::additionalInfo));
        add<ZEBCheckBox>(OPTION_PRINT_FLAG, &P::flags, CheckBoxOptions{.mask = PRINT_ASK_PAPER});
    }

    // This changes the object passed in. ZEBFunctionComboBox::showOptions() passes a temporary
    // copy, so the record number is still there if another function is chosen next.
    void setOptions(ZEBFunctionOptions& options) override {
        options.recNum = 0;
        ZEBFunctionOptionsWindow::setOptions(options);
    }
    void getOptions(ZEBFunctionOptions& options) override {
        options.recNum = 0;
        ZEBFunctionOptionsWindow::getOptions(options);
    }
};

class ZEBDesignViewOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBDesignViewOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(DESIGN_VIEW_OPTIONS_ID, parent) {
        ZEBFunctionOptions::loadViewList(add<ZEBComboBox>(OPTION_VIEW, &P::viewNum), {.withNew = true});
    }
};

class ZEBSubViewOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBSubViewOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(SUB_VIEW_OPTIONS_ID, parent) {
        ZEBFunctionOptions::loadViewList(add<ZEBComboBox>(OPTION_VIEW, &P::viewNum));
    }
};

class ZEBBrowseViewsOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBBrowseViewsOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(BROWSE_VIEWS_OPTIONS_ID, parent) {
        addCommandList();
    }
};

/// The list of fields follows the chosen type.
class ZEBRefreshListOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBRefreshListOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(REFRESH_LIST_OPTIONS_ID, parent),
          types_(addTypeList()),
          fields_(add<ZEBComboBox>(OPTION_FIELD, &P::additionalInfo)) {
        types_.onSelect([this] { ZEBFunctionOptions::loadFieldNameList(fields_, types_.selectedHandle()); });
    }

    void setOptions(ZEBFunctionOptions& options) override {
        // The constructor leaves the field list unfilled, so it must be loaded for the stored type
        // before the base class selects additionalInfo in it.
        ZEBFunctionOptions::loadFieldNameList(fields_, options.recType.asRecNum());
        ZEBFunctionOptionsWindow::setOptions(options);
    }

private:
    ZEBComboBox& types_;
    ZEBComboBox& fields_;
};

class ZEBDesignReportOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBDesignReportOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(DESIGN_REPORT_OPTIONS_ID, parent) {
        ZEBFunctionOptions::loadReportList(add<ZEBComboBox>(OPTION_REPORT, &P::recNum), {.withNew = true});
    }
};

class ZEBRemindersOptionsWindow : public ZEBFunctionOptionsWindow {
public:
    explicit ZEBRemindersOptionsWindow(QWidget* parent)
        : ZEBFunctionOptionsWindow(REMINDERS_OPTIONS_ID, parent) {
        // Both boxes edit `flags`, each through its own mask: ticking both gives 0x1 | 0x2 = 0x3.
        add<ZEBCheckBox>(OPTION_ONLY_IF_DUE, &P::flags, CheckBoxOptions{.mask = FUNCTION_ONLY_IF_DUE});
        add<ZEBCheckBox>(OPTION_START_THREAD, &P::flags, CheckBoxOptions{.mask = FUNCTION_START_THREAD});
    }
};

// A function without a case gets the general window, so a new function needs one only when its
// controls differ. Null means that there is nothing to set.
ZEBFunctionOptionsWindow* MakeOptionsWindow(ZEBInt functionId, QWidget* parent) {
    switch (functionId) {
        case viewItemFunction: return new ZEBViewItemOptionsWindow(parent);
        case showSubViewFunction: return new ZEBSubViewOptionsWindow(parent);
        case browseViewsFunction: return new ZEBBrowseViewsOptionsWindow(parent);
        case designViewFunction: return new ZEBDesignViewOptionsWindow(parent);
        case printReportFunction: return new ZEBPrintReportOptionsWindow(parent);
        case designReportFunction: return new ZEBDesignReportOptionsWindow(parent);
        case showPrintWindowFunction: return new ZEBPrintWindowOptionsWindow(parent);
        case setJobPropertiesFunction: return nullptr;
        case refreshListFunction: return new ZEBRefreshListOptionsWindow(parent);
        case showRemindersFunction: return new ZEBRemindersOptionsWindow(parent);
        default: return new ZEBGeneralOptionsWindow(parent);
    }
}

}  // namespace

void ZEBFunctionOptions::showOptionsWindow(QWidget* parent, QPointer<ZEBFunctionOptionsWindow>& window,
                                           QPointer<QGroupBox>& groupBox) {
    // Whatever was typed into the old window is lost here, unless the caller fetched it with
    // getOptions() first.
    delete window;
    window = MakeOptionsWindow(functionId, parent);
    if (!window) return;
    // May change this object too, as the print window does when it clears recNum.
    window->setOptions(*this);
    // The box is made when the first window needs it and is then reused for later ones.
    if (!groupBox) groupBox = new ZEBGroupBox(InDialog(parent, FUNCTION_OPTIONS_BOX_ID));
    window->embedIn(groupBox);
}
