#pragma once

#include <vector>

#include "zebprog/core/text.h"
#include "zebprog/ui/commands.h"

// The host's dialogs, menus and pictures: tables that it adds at start-up and windows look up by id.
// Adding an id again replaces its table. In a text, "&" marks the letter that Alt reaches.

struct DialogButton {
    CommandId id = 0;
    ZEBString text;
};

/// One line of a dialog. It appears once its control is made with InDialog().
struct DialogRow {
    /// 0 for a line that is only a text.
    int control = 0;
    int label = 0;
    /// The label; for a check box, radio button, push button or group box, its own caption.
    ZEBString text;
    /// Push buttons to the right of the control. Each appears once it is made with InDialog().
    std::vector<DialogButton> buttons;
};

struct DialogTemplate {
    int id = 0;
    ZEBString title;
    /// From top to bottom, which is also the tab order.
    std::vector<DialogRow> rows;
    /// The buttons along the bottom, which the dialog makes itself. Enter presses the first. A record form
    /// and an embedded entry window have none.
    std::vector<DialogButton> buttons;
};

/// The usual bottom row.
std::vector<DialogButton> OkCancelButtons();

/// A command, a submenu (it has items, or `isSubmenu` when it is filled as it opens) or, empty, a separator.
struct MenuItem {
    CommandId id = 0;
    ZEBString text;
    /// As QKeySequence reads it: "Ctrl+S".
    ZEBString shortcut;
    std::vector<MenuItem> items;
    bool isSubmenu = false;
};

/// A picture for buttons and bitmap controls. A menu item shows the one that has its command's id.
struct Picture {
    int id = 0;
    /// Its name in the icon theme.
    ZEBString themeIcon;
    /// What a button that shows nothing else says in its tool tip.
    ZEBString tip;
};

/// Which icon of the theme stands for an icon file that is not on disk.
struct IconFile {
    ZEBString fileName;
    ZEBString themeIcon;
};

void AddDialog(DialogTemplate dialog);
/// A menu bar has the id of its window; a pop-up menu has its own.
void AddMenu(int id, std::vector<MenuItem> items);
void AddPictures(const std::vector<Picture>& pictures);
void AddIconFiles(const std::vector<IconFile>& files);

// Each gives null when there is none.
const DialogTemplate* FindDialog(int id);
const std::vector<MenuItem>* FindMenu(int id);
const Picture* FindPicture(int id);
const IconFile* FindIconFile(const ZEBString& fileName);
