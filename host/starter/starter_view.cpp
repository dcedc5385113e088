/*
 * Turns the JSON description of a view or report into its size, controls, lists of values and
 * columns. FillStarterView sets the type and the height first, because the controls are placed
 * relative to that height and their fields are looked up through that type. Each control then
 * passes through AddControl, which places an optional label, places the control itself and binds
 * it to a field. All names go through the shared StarterNames, which remembers whether one was
 * unknown.
 */
#include "host/starter/starter_view.h"

#include <QJsonArray>

#include "host/starter/starter_names.h"
#include "zebitems/model/view/view_item.h"

namespace {

constexpr int defaultLabelWidth = 84;
constexpr int labelGap = 4;
constexpr int labelHeight = 24;

// The data is drawn for a font of 8 by 15 pixels, and stored units are pixels of one of 6 by 16.
int ScreenX(int drawn) {
    // If scaleValue leaves a value as it is, a drawn width of 84 becomes 84 * 6 / 8 = 63. Rounding
    // comes last, so that the division loses no more than it must.
    return qRound(ZEBSystemInfo::scaleValue(drawn * 6, Axis::horizontal) / 8.0);
}

int ScreenY(int drawn) {
    return qRound(ZEBSystemInfo::scaleValue(drawn * 16, Axis::vertical) / 15.0);
}

/// Adds a control at a rectangle drawn from the top. Views measure from the bottom.
AControlDefSubItem& AddControlAt(AItemViewItem& view, ZEBInt type, const QRect& drawn) {
    AControlDefSubItem& control = *view.controls.addNew();
    control.controlType = type;
    control.x = ScreenX(drawn.x());
    // The stored y is that of the lower edge. In a view 320 high, without scaling, a box drawn at
    // 21 with height 24 ends at ScreenY(45) = 48 and gets y = 272.
    control.y = view.height - ScreenY(drawn.y() + drawn.height());
    control.width = ScreenX(drawn.width());
    control.height = ScreenY(drawn.height());
    return control;
}

void AddLabel(AItemViewItem& view, const QJsonValue& json, const QRect& field) {
    const int width = json["labelWidth"].toInt(defaultLabelWidth);
    // The label lies left of the field and ends labelGap before it: for a field at x = 100 and the
    // default width, it runs from 16 to 96.
    auto& label =
        AddControlAt(view, CONTROL_TYPE_TEXT, {field.x() - width, field.y(), width - labelGap, labelHeight});
    label.name = label.text = json["label"].toString();
}

void Bind(AControlDefSubItem& control, const AItemDefItem* type, const QJsonValue& field,
          StarterNames& names) {
    // A text without a dot is a field of the view's own type and is looked up as "type.field".
    // Numbers and texts with a dot are looked up as they stand, and set only fieldNum.
    const bool isOwnName = type && field.isString() && !field.toString().contains('.');
    control.fieldNum = names.number(isOwnName ? QJsonValue(type->name + '.' + field.toString()) : field);

    const AFieldDefSubItem* def = isOwnName ? type->fieldDefs.find(control.fieldNum) : nullptr;
    if (!def) return;
    control.name = control.boundName = def->name;
    control.boundType = def->type;
    control.boundSetting2 = def->setting2;
    control.boundSpecialId = def->specialId;
}

void AddControl(AItemViewItem& view, const AItemDefItem* type, const QJsonValue& json, StarterNames& names) {
    const QJsonValue at = json["at"];
    const QRect drawn(at[0].toInt(), at[1].toInt(), at[2].toInt(), at[3].toInt());
    if (json["label"].isString()) AddLabel(view, json, drawn);

    auto& control = AddControlAt(view, names.number(json["control"]), drawn);
    control.text = json["text"].toString();
    // Without a label, the name is the control's text with each '~' taken out.
    control.name = json["label"].toString(ZEBString(control.text).remove('~'));
    control.extraName = json["extraName"].toString();
    control.fontName = json["font"].toString();
    control.pointSize = json["pointSize"].toInt();
    control.specialControlId = names.number(json["id"]);
    control.listSource = names.number(json["listSource"]);
    control.linkedType = names.number(json["linkedType"]);
    control.controlOption = names.number(json["option"]);
    control.sectionDefaultType = names.number(json["sectionType"]);
    control.functionOptions = names.function(json["run"]);
    Bind(control, type, json["field"], names);

    for (const QJsonValue value : json["values"].toArray()) control.values.addNew()->text = value.toString();
    for (const QJsonValue source : json["columns"].toArray()) {
        auto& column = *control.columns.addNew();
        column.heading = source["heading"].toString();
        column.width = source["width"].toInt();
        column.fieldNum = names.number(source["field"]);
        column.dataStringId = names.number(source["dataString"]);
    }
}

}  // namespace

void FillStarterView(AItemViewItem& view, const QJsonValue& json, StarterNames& names) {
    view.name = json["name"].toString();
    view.defNum = names.number(json["type"]);
    view.width = ScreenX(json["size"][0].toInt());
    view.height = ScreenY(json["size"][1].toInt());
    if (auto* report = dynamic_cast<AReportItem*>(&view)) {
        report->options = report->defNum;
        report->extra = json["layout"].toInt();
    }

    // Fetched once for all controls, and kept alive here while they use the bare pointer.
    const auto type = FetchItem<AItemDefItem>(view.defNum);
    for (const QJsonValue control : json["controls"].toArray()) AddControl(view, type.get(), control, names);
}
