/*
 * Shows fixed text from the control definition or, for dataStringControlId, a line naming the
 * linked record that the shown record relates to. The constructor settles which of the two it is,
 * and `setGeneralValue` rebuilds the line for each record it is given.
 */
#include "zebitems/ui/controls/display_field.h"

#include "zebitems/model/view/control_ids.h"
#include "zebitems/ui/controls/headings.h"
#include "zebprog/core/check.h"

namespace {
constexpr int largestPointSize = 200;
}

ZEBDisplayField::ZEBDisplayField(const Place& where, const AControlDefSubItem& def)
    : ZEBStaticText(where, def.text),
      showsRelation_(def.specialControlId == dataStringControlId),
      relatedTypes_{def.linkedType.asRecNum(), def.controlOption.asRecNum()} {
    ApplyFont(*this, def);
}

void ZEBDisplayField::addHeading(int id, const ZEBString& text) {
    ZEBStaticText* heading = MakeHeading(*this, id, text);
    // The font must be set before `sizeHint()` is asked below, or the label would be measured in
    // the wrong one.
    heading->setFont(font());
    heading->setAlignment(alignment());
    FormRect rect = formRect();
    heading->moveTo({rect.x, rect.y, heading->sizeHint().width(), rect.height});
    // The field keeps its width, so its right edge moves too. With a label of 60 and a space of 4,
    // a field at 100 goes to 164.
    rect.x += heading->width() + fontMetrics().horizontalAdvance(' ');
    moveTo(rect);
}

void ZEBDisplayField::setGeneralValue(FieldRef value) {
    // Anything but a whole record is a fault of the form; it then reads as a record with no links.
    Check(value.type() == FIELD_TYPE_HEADER, "FieldType == 0");
    if (!showsRelation_) return;
    const auto* item = dynamic_cast<const ZEBItem*>(value.as<ZEBRec>());
    RecPtr<ZEBItem> related;
    for (const RecType type : relatedTypes_) {
        // The first type with a linked record wins; the second is tried only when the first finds
        // none.
        if (item && !related && type != 0) related = item->linkList.findLinkedRecGivenRecType(type);
    }
    setText(related ? "Relates To: " + related->dataString() : ZEBString());
}

void ApplyFont(QWidget& widget, const AControlDefSubItem& def) {
    // Without a font name the point size is ignored as well.
    if (def.fontName.isEmpty()) return;
    QFont font = widget.font();
    font.setFamily(def.fontName);
    // A size outside 1 to 200 leaves the widget's own size in force.
    if (def.pointSize > 0 && def.pointSize <= largestPointSize) font.setPointSize(def.pointSize);
    widget.setFont(font);
}
