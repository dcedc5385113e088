#pragma once

#include <functional>
#include <span>
#include <vector>

#include "zebitems/model/view/view_item.h"

struct Editing;

/// Adds the rows of one setting of a control to the settings pane.
using Setting = std::function<void(const Editing&)>;

/// Where the words that name a control stand.
enum class Caption {
    none,        ///< Nowhere: it only has a name in the editor.
    own,         ///< In the control.
    above,       ///< In its own heading, on the line above it.
    label,       ///< In a text control to its left.
    labelOrOwn,  ///< The same, or else in its own heading to its left.
};

/// What the editor knows of a control type. The same type may be one kind in a form and another in a report.
struct ControlKind {
    ControlType type = CONTROL_TYPE_NONE;
    ZEBString name;
    Caption caption = Caption::none;
    /// The fields that it can show.
    std::vector<FieldType> fieldTypes;
    /// Besides its caption and its place, which every kind has.
    std::vector<Setting> settings;
    /// A button stands on the line above it.
    bool hasAddButton = false;

    bool hasLabel() const { return caption == Caption::label || caption == Caption::labelOrOwn; }
};

/// An entry of the Add menu: a control as it starts out.
struct Offer {
    /// The submenu, or empty.
    ZEBString group;
    ZEBString text;
    ControlType controlType = CONTROL_TYPE_NONE;
    ZEBString caption;
    FieldType fieldType = FIELD_TYPE_HEADER;
    /// In pixels; 0 reaches to the form's right edge.
    int width = 0;
    /// Its height in lines; 0 makes a rule.
    int rows = 1;
    int listSource = 0;
    int role = 0;
    void (*prepare)(AControlDefSubItem&) = nullptr;
};

std::span<const ControlKind> FormKinds();
std::span<const ControlKind> ReportKinds();
std::span<const Offer> FormOffers();
std::span<const Offer> ReportOffers();

/// A type that the view cannot show is of a kind without settings.
const ControlKind& KindOf(const AItemViewItem& view, ControlType type);
const ControlKind& KindOf(const AItemViewItem& view, const AControlDefSubItem& control);
/// Whether some control starts out with that caption.
bool IsOfferedCaption(const ZEBString& caption);
