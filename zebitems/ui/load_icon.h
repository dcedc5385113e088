#pragma once

#include <QIcon>

#include "zebitems/model/function/icon_files.h"
#include "zebprog/ui/pictures.h"

/// The picture of a folder icon or record, from the file that IconFileName() chooses.
inline QIcon LoadIconA(const ZEBString& fileName, RecType type, ZEBInt iconNum = 0) {
    return LoadIconFile(IconFileName(fileName, type, iconNum));
}
