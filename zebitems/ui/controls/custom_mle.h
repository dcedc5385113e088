#pragma once

#include "zebitems/model/function/function_options.h"
#include "zebitems/ui/controls/headings.h"

/// Shows the name, job title and business of the record's person. They change only through its Edit button,
/// which runs a function.
class ZEBCustomMLE : public ZEBMultiLineEntryField {
public:
    /// `buttonId` is also the heading's.
    ZEBCustomMLE(const Place& where, int buttonId, const ZEBFunctionOptions& function);

    void setHeading(const ZEBString& text) { header_.setHeading(text); }
    /// The button's caption; "Edit" for an empty text.
    void setExtraName(const ZEBString& text);

    Binding binding() const override { return Binding::recordDisplay; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef) override {}
    bool hasValueChanged(FieldRef) override { return false; }
    /// Locks the Edit button when its function changes the record. The name is never typed into.
    void lockInput(bool locked) override { header_.lockButton(locked); }
    bool changesRecord() const override { return editsRecord_; }

private:
    ControlHeader header_;
    bool editsRecord_;
};
