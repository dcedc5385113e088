// The settings that every control has, and the plain ones that the tables of kinds are made of.
#include "zebdesign/editor/settings.h"

#include <QFontDatabase>

#include "zebdesign/editor/form_layout.h"
#include "zebitems/model/item/system_info.h"
#include "zebprog/ui/combo_box.h"

namespace {

using Control = AControlDefSubItem;

// The four rows share one setter, and differ only in the QRect functions that they read and write
// with.
void AddPlace(const Editing& editing) {
    const struct {
        const char* label;
        int (QRect::*get)() const noexcept;
        // The move functions keep the size, where setLeft() and setTop() would change it:
        // moveLeft(30) on a rectangle at 10 that is 100 wide leaves it 100 wide.
        void (QRect::*set)(int) noexcept;
        int minimum;
    } measures[] = {
        {"From the left", &QRect::x, &QRect::moveLeft, 0},
        {"From the top", &QRect::y, &QRect::moveTop, 0},
        {"Width", &QRect::width, &QRect::setWidth, 1},
        {"Height", &QRect::height, &QRect::setHeight, 1},
    };
    const auto& [pane, design, control] = editing;
    pane.addHeading("Place, in pixels");
    for (const auto& measure : measures) {
        // The measure is copied, because the array is gone by the time the user changes a number.
        const auto set = [editing, measure](int value) {
            // Read anew at each change. A rectangle kept from when the rows were made would undo
            // what the other rows have changed since.
            QRect rect = RectFromTop(editing.design.view(), editing.control);
            (rect.*measure.set)(value);
            editing.design.place(editing.control, rect);
        };
        pane.addNumber(measure.label, (RectFromTop(design.view(), control).*measure.get)(), set,
                       measure.minimum);
    }
    // The setter below keeps this pointer, so the label must stay where it is until the rows are
    // dropped.
    Control* label = design.labelOf(control);
    if (!label) return;
    // The label stays beside its control, and grows to the left.
    pane.addNumber("Label's width", label->width, [label](int width) {
        // Keeps the right edge in place, and needs the old width, so it comes before the width is
        // set. With x 50 and width 80, a new width of 100 gives x 30, and the edge stays at 130.
        label->x = label->x + label->width - width;
        label->width = width;
    });
}

/// A label is written in the font of its control.
void SetFont(const Editing& editing, const ZEBString& name, int pointSize) {
    // The second entry is null for a control without a label.
    for (Control* control : {&editing.control, editing.design.labelOf(editing.control)}) {
        if (!control) continue;
        control->fontName = name;
        control->pointSize = pointSize;
    }
}

}  // namespace

void AddControlSettings(const Editing& editing) {
    const auto& [pane, design, control] = editing;
    const ControlKind& kind = KindOf(design.view(), control);
    pane.addHeading(kind.name);
    // Only a kind that shows its own caption and accepts no field consists of nothing but words. A
    // report's Text accepts fields, so its row is called "Label"; a Picture has no caption, so its
    // row is called "Name".
    const bool isWords = kind.caption == Caption::own && kind.fieldTypes.empty();
    const char* label = kind.caption == Caption::none ? "Name" : isWords ? "Text" : "Label";
    pane.addText(label, design.caption(control),
                 [editing](const ZEBString& text) { editing.design.setCaption(editing.control, text); });
    // This only adds the rows; the setters inside them run later, when the user changes something.
    for (const Setting& setting : kind.settings) setting(editing);
    AddPlace(editing);
}

Setting Text(const ZEBString& label, ZEBString Control::*member) {
    return [=](const Editing& editing) {
        // The setter captures this reference, which stands for the control's member itself. It
        // stays good after this function returns, as long as the control does.
        ZEBString& value = editing.control.*member;
        editing.pane.addText(label, value, [&value](const ZEBString& text) { value = text; });
    };
}

Setting Choice(const ZEBString& label, NumberMember member, ChoiceLoader load, Affects affects) {
    return [=](const Editing& editing) {
        ZEBInt& value = editing.control.*member;
        editing.pane.addChoice(
            label, load, value, [&value](int chosen) { value = chosen; }, affects);
    };
}

Setting Option(const ZEBString& text, int bit, Affects affects) {
    return [=](const Editing& editing) {
        ZEBInt& bits = editing.control.listSource;
        // Only this bit changes. With bit 2, a value of 5 becomes 7 when switched on and 5 again
        // when switched off.
        editing.pane.addFlag(
            text, bits & bit, [&bits, bit](bool on) { bits = on ? bits | bit : bits & ~bit; }, affects);
    };
}

// The test runs when the rows are made, not when the control changes. A setting that it depends on
// must therefore use Affects::others.
Setting When(std::function<bool(const Control&)> test, Setting setting) {
    return [=](const Editing& editing) {
        if (test(editing.control)) setting(editing);
    };
}

ChoiceLoader Types(const ZEBString& noneText) {
    return [=](ZEBComboBox& combo) { ZEBFunctionOptions::loadTypeList(combo, true, noneText); };
}

ChoiceLoader UserTypes(const ZEBString& noneText) {
    return [=](ZEBComboBox& combo) {
        Types(noneText)(combo);
        // Goes backwards, so that a removal does not shift entries still to be looked at, and
        // stops before entry 0, which holds the text for none.
        for (int index = combo.count() - 1; index > 0; --index) {
            if (IsBuiltInType(combo.handleAt(index))) combo.removeEntry(index);
        }
    };
}

void BitSetting(const Editing& editing) {
    constexpr int bitCount = 31;
    NamedValues bits{{"The whole field", 0}};
    // The stored value is a mask: "Bit 1" is 1, "Bit 3" is 4 and "Bit 31" is 1073741824. One more
    // bit would not fit a positive int.
    for (int bit = 0; bit < bitCount; ++bit)
        bits.push_back({ZEBString("Bit %1 of a shared field").arg(bit + 1), 1 << bit});
    // Choice() only returns a setting; calling it with editing is what adds the row.
    Choice("Stands for", &Control::linkedType, Choices(bits))(editing);
}

void FontSetting(const Editing& editing) {
    const Control& control = editing.control;
    QStringList names = QFontDatabase::families();
    names.prepend({});
    // A design may name a font that this computer lacks. Adding it keeps the name, and makes sure
    // that indexOf() below finds it.
    if (!names.contains(control.fontName)) names << control.fontName;
    NamedValues fonts;
    // The value of each entry is its index in names, since size() is taken before the entry is
    // added. The setter turns it back into a name with its own copy of the list.
    for (const ZEBString& name : names)
        fonts.push_back({name.isEmpty() ? "<Standard>" : name, static_cast<int>(fonts.size())});
    editing.pane.addChoice("Font", Choices(fonts), static_cast<int>(names.indexOf(control.fontName)),
                           [=](int index) { SetFont(editing, names[index], editing.control.pointSize); });

    NamedValues sizes{{"<Standard>", 0}};
    for (const int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48})
        sizes.push_back({ZEBString("%1 points").arg(size), size});
    const auto setSize = [editing](int size) {
        // A size counts only together with a font's name.
        const ZEBString& name = editing.control.fontName;
        // Choosing 12 points with the standard font stores the default family's name along with
        // the 12. Choosing "<Standard>" stores 0 and leaves an empty name empty.
        SetFont(editing,
                name.isEmpty() && size != 0 ? ZEBSystemInfo::defaultFont().family() : ZEBString(name), size);
    };
    // The setter may also have filled in the font's name, so the font row has to be made anew. A
    // size that is not in the list, such as 13, is shown as "<#13>".
    editing.pane.addChoice("Font size", Choices(sizes), control.pointSize, setSize, Affects::others);
}

void RoleSetting(const Editing& editing) {
    const auto load = [](ZEBComboBox& combo) {
        ZEBFunctionOptions::loadSpecialControlIdList(combo, true);
        combo.addAsLastWithHandle("Business Name", businessNameControlId);
    };
    Choice("Built-in role", &Control::specialControlId, load, Affects::others)(editing);
}
