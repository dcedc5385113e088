#pragma once

#include <utility>
#include <vector>

#include "zebprog/core/rec.h"
#include "zebprog/ui/buttons.h"

/// A check box that stands for no field, but for something about the whole record or the program.
class ZEBAdvancedCheckBox : public ZEBCheckBox {
public:
    enum class Mode {
        defaultSubItem = 1,  ///< The sub-record is its array's default.
        eventLink = 2,       ///< The record is on the calendar. The event-details handler acts on it.
        reminders = 3,       ///< The reminder thread runs.
    };

    ZEBAdvancedCheckBox(const Place& where, Mode mode);

    Binding binding() const override { return Binding::record; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    /// The reminders box stands for the program, not the record, and is never locked with it.
    void lockInput(bool locked) override;

private:
    void selected();
    void showEventLink(const ZEBRec& rec);

    Mode mode_;
    /// The record whose box the user clicked last, only compared, and its links then: each linked record's
    /// number, and whether the link is marked deleted.
    const ZEBRec* chosenFor_ = nullptr;
    std::vector<std::pair<RecNum, bool>> chosenWithLinks_;
};
