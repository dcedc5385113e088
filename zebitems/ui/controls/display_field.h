#pragma once

#include <array>

#include "zebitems/model/view/control_def.h"
#include "zebprog/ui/static_controls.h"

/// A text that the program fills in. With dataStringControlId it says what the record relates to.
class ZEBDisplayField : public ZEBStaticText {
public:
    ZEBDisplayField(const Place& where, const AControlDefSubItem& def);

    /// Puts a label where the field begins, and moves the field to its right.
    void addHeading(int id, const ZEBString& text);

    Binding binding() const override { return Binding::recordDisplay; }
    void setGeneralValue(FieldRef value) override;

private:
    bool showsRelation_;
    /// The types of linked record to look for, in this order; 0 where there is none.
    std::array<RecType, 2> relatedTypes_;
};

/// Gives `widget` the font that the control definition names, if it names one.
void ApplyFont(QWidget& widget, const AControlDefSubItem& def);
