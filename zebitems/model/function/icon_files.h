#pragma once

#include <cstdint>

#include "zebprog/core/numbers.h"

/// The built-in pictures of folder icons. Stored; 0 means the picture of the icon's item type.
enum IconNum : std::int32_t {
    ContactsIconNum = 1,
    CheckingIconNum = 2,
    SoftwareIconNum = 3,
    DocumentIconNum = 4,
    FileCabIconNum = 5,
    HoursIconNum = 6,
    HouseIconNum = 7,
    LibraryIconNum = 8,
    NotesIconNum = 9,
    PropertyIconNum = 10,
    RecipeIconNum = 11,
    ScheduleIconNum = 12,
    ToDoIconNum = 13,
    FolderIconNum = 14,
    BackupIconNum = 15,
    BrowseIconNum = 16,
    DesignIconNum = 17,
    ImpExpIconNum = 18,
    OptionsIconNum = 19,
    ExpenseIconNum = 20,
    PhoneMsgIconNum = 21,
};

inline constexpr auto folderIconFile = "folder.ico";

/// The file of an icon's picture: `fileName` unless it is empty, else that of the icon number, else that of
/// the item type, else "default.ico".
ZEBString IconFileName(const ZEBString& fileName, RecType type, ZEBInt iconNum);
