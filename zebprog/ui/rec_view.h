#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "zebprog/core/rec_def.h"
#include "zebprog/ui/control.h"

class ZEBRecBrowse;
class ZEBViewWindow;

/// An entry of a view's control table.
struct ControlDescriptor {
    /// Null for a control that could not be built; the view skips it.
    ZEBControl* control = nullptr;
    int controlType = 0;
    int id = 0;
    /// 0 for none. A pseudo-field is only shown; the bookkeeping fields are edited as integers.
    FieldNum field = 0;
    int listSource = 0;
    RecType linkedType = 0;
};

/// A form that shows records. A derived class makes the controls and enters them in the control table; this
/// class moves the values. It is a QObject so that a QPointer can watch it.
class ZEBRecView : public QObject {
public:
    ZEBRecView(ZEBModule* module, int resourceId, ZEBRecDef* def);
    ~ZEBRecView() override;

    /// A new form for records of `def`: stored view `viewNum`, or with 0 the definition's own stored view or
    /// fixed form. Null when there is none.
    static std::unique_ptr<ZEBRecView> getItemView(ZEBRecDef* def, RecNum viewNum = 0);
    static inline std::unique_ptr<ZEBRecView> (*loadItemViewFPtr)(RecNum viewNum, ZEBRecDef* def) = nullptr;

    ZEBModule* module() const { return module_; }
    int resourceId() const { return resourceId_; }
    ZEBRecDef* recDef() const { return def_; }

    /// The framework does not read these bits.
    std::uint32_t viewOptions = 0;
    /// When set, stands in for the form's own search controls.
    std::shared_ptr<ZEBSearch> advancedSearch;

    // Each is null while there is none. All four already answer during initControls().
    ZEBViewWindow* viewWindow() const;
    ZEBRecBrowse* browseWindow() const;
    /// The browse window's current record.
    ZEBRec* curRec() const;
    /// The view from which the browse window was opened.
    ZEBRecView* parentView() const;

    /// Makes the view window and calls initControls(). The browse window does this, once.
    ZEBViewWindow* createViewWindow(ZEBRecBrowse* browseWindow);
    /// Makes the controls, with new and `window` as their parent, and fills the control table.
    virtual void initControls(ZEBViewWindow& window) = 0;
    /// Destroys the view window and its controls. The browse window does this before it deletes the view.
    void finishViewing();

    // The control table. Positions count from 1.
    void initControlInfo(int count);
    /// Grows the table when it must.
    void setControlInfo(int position, const ControlDescriptor& descriptor);
    std::span<const ControlDescriptor> controls() const { return controls_; }
    int numControls() const { return static_cast<int>(controls_.size()); }
    /// Null when the position is out of range or has no control.
    ZEBControl* control(int position) const;
    /// 0 when the position is out of range.
    int controlType(int position) const;
    /// Null when the control is not in the table.
    const ControlDescriptor* findControlDescriptor(const ZEBControl* control) const;

    /// Shows `rec` in every control, each as its binding says.
    virtual void showItem(ZEBRec& rec);
    /// Shows only the plain fields of `rec`, which need not be the current record or stay alive.
    void showValues(ZEBRec& rec);
    /// Shows `rec` again after a save. Controls that edit the whole record keep what the user chose.
    void refreshItem(ZEBRec& rec);
    /// Sets the second piece of the browse window's title.
    virtual void setSubTitleForItem(const ZEBRec& rec);
    /// Writes the controls into `rec`. When one holds bad input, it tells the user, gives that control the
    /// focus, writes nothing and answers RC_INVALID_INPUT.
    [[nodiscard]] virtual ResultCode loadItemFromDisplay(ZEBRec& rec);
    /// Whether a control differs from `rec`.
    virtual bool hasItemChanged(ZEBRec& rec);

    /// Lets each control give a new record its default.
    void initNewValues(ZEBRec& rec);
    void finishEditing();
    /// Locks or frees the controls that edit the record: those of its fields, and those that change it
    /// otherwise (ZEBControl::changesRecord).
    void lockInput(bool locked);
    /// When the browse window's record is only shown, tells the user why (ZEBRecBrowse::refusesChange) and
    /// answers true.
    bool refusesChange(QWidget* about = nullptr) const;
    /// Whether any control edits a field.
    bool editsFields() const;
    void focusFirstControl();

private:
    ZEBModule* module_;
    int resourceId_;
    ZEBRecDef* def_;
    QPointer<QWidget> window_;
    std::vector<ControlDescriptor> controls_;
    bool locked_ = false;
};
