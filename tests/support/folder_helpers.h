#pragma once

#include <QStringList>

#include "zebitems/model/folder/folder_functions.h"

/// The names of a stored folder's icons, in order.
inline QStringList IconNames(RecNum folderNum) {
    QStringList names;
    if (const auto folder = FetchItem<AFolder>(folderNum)) {
        for (const AFolderSubItem& icon : folder->icons) names << icon.name;
    }
    return names;
}

/// Stores an icon exactly as it is given.
inline IconRef StoreIcon(RecNum folderNum, const IconData& icon, QPoint position = {}) {
    IconRef ref{folderNum};
    const ResultCode result = ChangeFolder(folderNum, [&](AFolder& folder) {
        ref.iconId = folder.addIcon(icon, position)->id();
        return RC_OK;
    });
    return result == RC_OK ? ref : IconRef{};
}

inline IconData StoredIcon(IconRef ref) {
    const auto folder = FetchItem<AFolder>(ref.folderNum);
    const AFolderSubItem* icon = folder->findIcon(ref.iconId);
    return icon ? icon->iconData() : IconData{.name = "(no such icon)"};
}

/// A new folder with an icon in `parent`.
inline IconRef StoreFolder(RecNum parent, const ZEBString& name) {
    IconRef ref{parent};
    AddNewFolder(parent, name, {.newId = &ref.iconId});
    return ref;
}

inline void FillFolder(RecNum folderNum) {
    static_cast<void>(ChangeFolder(folderNum, [](AFolder& folder) {
        while (!folder.isFull()) folder.addIcon({.name = "Filler"});
        return RC_OK;
    }));
}
