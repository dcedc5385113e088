#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/browse_options.h"
#include "zebprog/ui/dialog.h"
#include "zebprog/ui/rec_view.h"

class ZEBBrowseFrame;

/// `rec`, or the record that it is part of, when that is deleted or in use elsewhere; else null.
const ZEBRec* LockedRec(const ZEBRec& rec);

/// What a browse window is made from.
struct BrowseSetup {
    int id = 0;
    /// The menu resource, when that is not the one with the window's id.
    int menuId = 0;
    QWidget* owner = nullptr;
    ZEBString title;
    /// Not null. Use Hold() for a record that the caller keeps.
    RecPtr<> rec;
    std::uint32_t options = 0;
    /// The form for `rec` and other records of its type; null for the definition's own.
    std::unique_ptr<ZEBRecView> view;
    /// What First, Prev, Next and Last walk. It stays the caller's, and outlives the window.
    ZEBSearch* search = nullptr;
    ZEBRecView* parentView = nullptr;
};

/// The window in which records are looked at and edited. It opens at the standard size, centred.
///
/// The constructor builds the form. Push the handlers, then call runModal(), which shows the record unless
/// displayRec() already has. A stored record is in use while it is current; when another process has it, it
/// is shown with RECFLAG_READ_ONLY.
class ZEBRecBrowse : public ZEBDialog {
public:
    explicit ZEBRecBrowse(BrowseSetup setup);
    ~ZEBRecBrowse() override;

    /// Never null. Hold() it across anything that runs an event loop.
    ZEBRec* curRec() const { return rec_.get(); }
    /// Null when the current record has no form.
    ZEBRecView* curView() const { return view_; }
    ZEBRecView* parentView() const { return parentView_; }
    ZEBSearch* search() const { return search_; }
    std::uint32_t options() const { return options_; }
    BrowseMode mode() const { return mode_; }

    ZEBBrowseHandlerChain browseHandlers;

    /// Makes `rec` the current record, without asking about the one before, and shows it. Runs whenever a
    /// record is shown, also after a save. RC_NOT_OPEN when it has no form.
    virtual ResultCode showItem(ZEBRec& rec);
    /// Shows the current record again, dropping what was typed and not yet loaded into it.
    ResultCode displayRec() { return showItem(*rec_); }
    /// Whether the form differs from the record, the record has unsaved changes of its own, or a handler has
    /// work that waits for a save.
    bool hasRecChanged();
    /// Takes the form's values into the record, and marks it changed when they differ. RC_INVALID_INPUT,
    /// after a message, when a control holds bad input.
    [[nodiscard]] ResultCode loadRecFromDisplay();

    /// Loads the record from the form and saves it through the handlers, changed or not. RC_NOT_LOADED when
    /// it was not saved; the user has been told why, and what was typed stays.
    [[nodiscard]] virtual ResultCode save();
    /// Asks what to do with unsaved changes, and saves or drops them. False when the user wants to stay.
    bool confirmLeave();

    // Each of these asks confirmLeave() first and answers RC_USER_CANCELED when the user stays.

    /// Moves by CMD_FIRST, CMD_PREV, CMD_NEXT or CMD_LAST through `search`, or with null through the
    /// window's. At the end it beeps, stays and answers RC_END. A window that is blocked or dismissed does
    /// not move.
    ResultCode changeCurRec(CommandId move, ZEBSearch* search = nullptr);
    /// Opens the record with that number, deleted or not, or tells the user and answers RC_NOT_FOUND.
    ResultCode openRec(RecNum number);
    ResultCode newRec();
    /// Shows an unsaved copy of the current record.
    ResultCode copyRec();

    /// Asks, deletes the current record, and moves to a neighbour or closes.
    ResultCode deleteRec();
    ResultCode undeleteRec();

    /// Whether the current record is only shown: it is deleted, another process has it in use, or the same
    /// holds for the record that it is part of. The status line says which, and the form is locked.
    bool isReadOnly() const;
    /// When the current record is only shown, tells the user why, in a message about `about` (null: this
    /// window), and answers true. For what would change the record other than through the form's fields.
    bool refusesChange(QWidget* about = nullptr);

    /// The tool bar button or push button of the window's own that sends `id`, or null.
    QWidget* commandButton(CommandId id) const;
    /// A widget that can take the focus for a moment, so that a control ends its edit. Never null.
    QWidget* focusTarget() const;
    ZEBString statusText() const;
    /// Tells the current view's handlers, then the window's.
    void controlChanged(QWidget* control);

    /// Answers the record commands that the window offers; CMD_OK saves and closes.
    bool command(CommandId id) override;

protected:
    void aboutToOpen() override;
    void dismissed() override;

private:
    struct HeldView {
        RecType type;
        std::unique_ptr<ZEBRecView> view;
    };

    bool offers(CommandId id) const { return BrowseOffers(options_, mode_, id); }
    bool runRecordCommand(CommandId id);
    ZEBBrowseHandlerChain::Handlers allHandlers() const;
    void setCurRec(ZEBRec& rec);
    ResultCode moveTo(RecPtr<> rec);
    void selectView();
    void addView(std::unique_ptr<ZEBRecView> view);
    bool takesDefaults() const;
    void lockRec();
    void unlockRec();
    void updateControls(const ZEBString& note = {});

    ZEBRecBrowse* callerWithSameRec() const;
    bool closeDependentWindows();
    bool hasOwnChanges() const;
    void takeSnapshot();
    void discardChanges();
    ResultCode storeRec();
    void finishSave(SaveKind kind);
    RecPtr<> fetch(DbCmd cmd, ZEBSearch* search) const;

    RecPtr<> rec_;
    std::uint32_t options_;
    BrowseMode mode_;
    ZEBSearch* search_;
    QPointer<ZEBRecView> parentView_;
    ZEBBrowseFrame* frame_;
    std::vector<HeldView> views_;
    ZEBRecView* view_ = nullptr;
    /// What a sub-record or a new record goes back to, having no stored copy.
    QByteArray snapshot_;
    bool shown_ = false;
    bool wantsDefaults_ = false;
    bool justSaved_ = false;
    bool saving_ = false;
};
