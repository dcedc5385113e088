/*
 * Finds the picture of an icon by going from the most specific source to the least, and always
 * ends with some file name.
 */
#include "zebitems/model/function/icon_files.h"

#include "zebprog/core/check.h"
#include "zebprog/core/rec_def.h"

namespace {

struct IconFile {
    IconNum number;
    const char* name;
};

// Searched by number from the top, so the order is free as long as each number occurs once.
constexpr IconFile iconFiles[] = {
    {ContactsIconNum, "contacts.ico"}, {CheckingIconNum, "checking.ico"}, {SoftwareIconNum, "software.ico"},
    {DocumentIconNum, "document.ico"}, {FileCabIconNum, "filecab.ico"},   {HoursIconNum, "hours.ico"},
    {HouseIconNum, "house.ico"},       {LibraryIconNum, "library.ico"},   {NotesIconNum, "notes.ico"},
    {PropertyIconNum, "property.ico"}, {RecipeIconNum, "recipe.ico"},     {ScheduleIconNum, "schedule.ico"},
    {ToDoIconNum, "todo.ico"},         {FolderIconNum, folderIconFile},   {BackupIconNum, "backup.ico"},
    {BrowseIconNum, "browse.ico"},     {DesignIconNum, "design.ico"},     {ImpExpIconNum, "impexp.ico"},
    {OptionsIconNum, "options.ico"},   {ExpenseIconNum, "expense.ico"},   {PhoneMsgIconNum, "phonemsg.ico"},
};

}  // namespace

ZEBString IconFileName(const ZEBString& fileName, RecType type, ZEBInt iconNum) {
    if (!fileName.isEmpty()) return fileName;
    for (const auto& [number, name] : iconFiles) {
        if (iconNum == number) return name;
    }
    // Only number 0 asks for the type's picture. A number that is not in the table, say 22 with a
    // type set, goes straight to "default.ico".
    if (iconNum == 0 && type != 0) {
        const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
        // A missing definition fails the check and then, like a definition without a file, falls
        // through to the default.
        if (Check(def, "RecDef != NULL") && !def->iconFile().isEmpty()) return def->iconFile();
    }
    return "default.ico";
}
