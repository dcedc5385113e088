#include "zebprog/ui/resources.h"

#include <map>

namespace {

struct Tables {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, std::vector<MenuItem>> menus;
    std::map<int, Picture> pictures;
    std::map<ZEBString, IconFile> iconFiles;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

template <class Key, class Value>
const Value* Find(const std::map<Key, Value>& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

std::vector<DialogButton> OkCancelButtons() {
    return {{CMD_OK, "OK"}, {CMD_CANCEL, "Cancel"}};
}

void AddDialog(DialogTemplate dialog) {
    const int id = dialog.id;
    TheTables().dialogs[id] = std::move(dialog);
}

void AddMenu(int id, std::vector<MenuItem> items) {
    TheTables().menus[id] = std::move(items);
}

void AddPictures(const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) TheTables().pictures[picture.id] = picture;
}

void AddIconFiles(const std::vector<IconFile>& files) {
    for (const IconFile& file : files) TheTables().iconFiles[file.fileName.toLower()] = file;
}

const DialogTemplate* FindDialog(int id) {
    return Find(TheTables().dialogs, id);
}

const std::vector<MenuItem>* FindMenu(int id) {
    return Find(TheTables().menus, id);
}

const Picture* FindPicture(int id) {
    return Find(TheTables().pictures, id);
}

const IconFile* FindIconFile(const ZEBString& fileName) {
    return Find(TheTables().iconFiles, fileName.toLower());
}
