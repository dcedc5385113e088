#pragma once

#include <memory>
#include <vector>

#include "zebprog/core/result.h"

class QWidget;
class ZEBRec;
class ZEBRecView;

/// What a browse window has just done with its record.
enum class SaveKind {
    added,     ///< Stored for the first time; for a sub-record, added to its array.
    changed,   ///< Stored again, or undeleted.
    deleted,   ///< No beforeSave() came first.
    accepted,  ///< A sub-view handed its values to the caller's record, and nothing was stored.
};

/// Hears what happens in a browse window. It may outlive what it serves, so it keeps QPointers and RecPtrs.
class ZEBBrowseHandler {
public:
    virtual ~ZEBBrowseHandler() = default;

    /// The record holds the form's values and is about to be saved. Anything but RC_OK, which the handler has
    /// explained to the user, stops the save.
    virtual ResultCode beforeSave(ZEBRec&) { return RC_OK; }
    /// The save that this handler's beforeSave() let pass did not happen: undo what was done for it.
    virtual void saveFailed(ZEBRec&) {}
    /// The form is refreshed from the record afterwards.
    virtual void recSaved(ZEBRec&, SaveKind) {}
    /// Whether the handler holds work for `rec` that only a save carries out, such as a choice made in a
    /// control that stands for no field. OK then saves, and leaving asks first, as when the form differs.
    virtual bool hasPendingWork(const ZEBRec&) const { return false; }
    /// The user changed a control that notifies changes.
    virtual void controlChanged(QWidget* /*control*/) {}
    /// A new record has just been shown. Defaults written to it do not count as the user's changes. Not
    /// called for a copy, in a sub-view or in a find form.
    virtual void initNewRec(ZEBRecView&, ZEBRec&) {}
};

/// The handlers of a window, the one added last first.
class ZEBBrowseHandlerChain {
public:
    using Handlers = std::vector<std::shared_ptr<ZEBBrowseHandler>>;

    /// Null is ignored.
    void push(std::shared_ptr<ZEBBrowseHandler> handler) {
        if (handler) handlers_.insert(handlers_.begin(), std::move(handler));
    }
    void remove(const ZEBBrowseHandler* handler) {
        std::erase_if(handlers_, [handler](const auto& held) { return held.get() == handler; });
    }
    /// Null when the chain is empty.
    std::shared_ptr<ZEBBrowseHandler> first() const {
        return handlers_.empty() ? nullptr : handlers_.front();
    }
    /// A copy, so that a handler may change the chain while it is walked.
    Handlers handlers() const { return handlers_; }

private:
    Handlers handlers_;
};
