/*
 * Fills an empty database with the records described by the JSON files built into the program.
 * WriteStarterDataIfNew holds a transaction while StarterWriter works in two passes: the
 * constructor gives every record a number and notes the names, then write makes and saves the
 * records in number order. That split lets a record refer to one that is stored later. A sample
 * text file is added only after the commit has succeeded.
 */
#include "host/starter/starter_data.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <map>

#include "host/starter/starter_names.h"
#include "host/starter/starter_view.h"
#include "zebdb/database.h"
#include "zebdb/transaction.h"
#include "zebitems/model/folder/folder.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/core/check.h"
#include "zebprog/core/file.h"

namespace {

constexpr auto starterFilesFolder = "FILES";
constexpr auto starterSampleFile = "Welcome.txt";
constexpr auto starterSampleText =
    "This file lies in the FILES folder of your data folder.\n"
    "A File record that gives only a file name opens the file of that name here, with the program that its "
    "File Type names.\n";

/// Numbers every record of the data first, so that each can name any other, then stores them in that order.
class StarterWriter {
public:
    StarterWriter();
    ResultCode write();

private:
    // Ties a JSON list to the prefix of its names and to the method that turns one entry into a
    // record.
    struct Kind {
        const char* list;
        const char* prefix;
        RecPtr<ZEBItem> (StarterWriter::*make)(RecNum number, const QJsonValue& json);
    };
    // The kind points into the static table below, so it stays valid as long as the program runs.
    struct Entry {
        const Kind* kind;
        QJsonValue json;
    };

    RecPtr<ZEBItem> makeType(RecNum number, const QJsonValue& json);
    RecPtr<ZEBItem> makeView(RecNum, const QJsonValue& json) { return makeForm(itemViewType, json); }
    RecPtr<ZEBItem> makeReport(RecNum, const QJsonValue& json) { return makeForm(reportType, json); }
    RecPtr<ZEBItem> makeForm(RecType type, const QJsonValue& json);
    RecPtr<ZEBItem> makeFolder(RecNum number, const QJsonValue& json);
    RecPtr<ZEBItem> makeIndex(RecNum, const QJsonValue& json);
    RecPtr<ZEBItem> makeRecord(RecNum, const QJsonValue& json);
    void addIcon(AFolder& folder, const QJsonValue& json);
    void addDesignIcon(AFolder& folder, RecNum number, const Entry& entry);

    // The order matters: the constructor numbers all types first, then all views and so on, so
    // moving a row changes the automatic numbers.
    static constexpr Kind kinds[] = {
        {"types", "type:", &StarterWriter::makeType},
        {"views", "view:", &StarterWriter::makeView},
        {"reports", "report:", &StarterWriter::makeReport},
        {"folders", "folder:", &StarterWriter::makeFolder},
        {"indexes", "index:", &StarterWriter::makeIndex},
        {"records", "record:", &StarterWriter::makeRecord},
    };

    StarterNames names_;
    // Sorted by record number; write, makeType and makeFolder rely on that order.
    std::map<RecNum, Entry> entries_;
};

std::vector<QJsonDocument> ReadDataFiles() {
    std::vector<QJsonDocument> documents;
    // Sorting by name gives the records the same automatic numbers on every run. A file that fails
    // to load is skipped, and one that is not valid JSON gives a document with empty lists.
    for (const QFileInfo& file : QDir(":/starter/data").entryInfoList(QDir::Files, QDir::Name)) {
        QByteArray text;
        if (ZEBFile(file.filePath()).load(text) == RC_OK) documents.push_back(QJsonDocument::fromJson(text));
    }
    return documents;
}

StarterWriter::StarterWriter() {
    const auto documents = ReadDataFiles();
    RecNum lastNumber = reserved56;
    for (const Kind& kind : kinds) {
        for (const QJsonDocument& document : documents) {
            for (const QJsonValue json : document[kind.list].toArray()) {
                const RecNum required = names_.number(json["number"]);
                // A number given in the data wins; otherwise the count goes on from reserved56.
                // Two records without a number get reserved56 + 1 and reserved56 + 2, even if one
                // with a given number stands between them.
                const RecNum number = required ? required : ++lastNumber;
                // emplace keeps the first entry under a number, so given numbers must differ from
                // each other and from the automatic ones.
                entries_.emplace(number, Entry{&kind, json});

                const ZEBString name = json["name"].toString();
                // The prefix keeps a type and a view of the same name apart.
                names_.define(kind.prefix + name, number);
                FieldNum fieldNum = 0;
                for (const QJsonValue field : json["fields"].toArray()) {
                    // Fields count from 1 in the order of the list, so the third field of a type
                    // named Book is known as "Book." plus its name, with the value 3.
                    names_.define(name + '.' + field["name"].toString(), ++fieldNum);
                }
            }
        }
    }
}

ResultCode StarterWriter::write() {
    // The guard needs a name: it then lasts until write returns instead of ending with this
    // statement.
    const WithoutAutoLink fieldsAreGiven;
    // Also protects the loop below, since rbegin must not be read on an empty map.
    if (!Check(!entries_.empty(), "The starter data is built in")) return RC_NOT_FOUND;
    // Goes through every number without a gap, because a record's number comes from saving it.
    // With entries 1, 2 and 5, reserved records are saved as 3 and 4 so that the last one becomes
    // 5.
    for (RecNum number = 1; number <= entries_.rbegin()->first; ++number) {
        const auto entry = entries_.find(number);
        const auto rec = entry == entries_.end()
                             ? NewItem(reservedType)
                             : (this->*entry->second.kind->make)(number, entry->second.json);
        // Asked after the record is made, when its names have been looked up, and before saving,
        // so a record with an unknown name is not stored.
        if (!rec || !names_.allKnown()) return RC_NOT_FOUND;
        if (const ResultCode result = rec->save(); result != RC_OK) return result;
        if (!Check(rec->recNum == number, "A starter record gets its own number")) return RC_REFUSED;
    }
    return RC_OK;
}

RecPtr<ZEBItem> StarterWriter::makeType(RecNum number, const QJsonValue& json) {
    auto type = NewItem<AItemDefItem>(itemDefType);
    type->name = json["name"].toString();
    type->iconFile = json["icon"].toString();
    type->dataStringId = names_.number(json["dataString"]);
    for (const QJsonValue source : json["fields"].toArray()) {
        auto& field = *type->fieldDefs.addNew();
        field.name = source["name"].toString();
        field.type = names_.number(source["type"]);
        field.setting2 = names_.number(source["of"]);
        field.specialId = names_.number(source["id"]);
    }
    // The first view for this type, which is the one with the lowest number. It need not be stored
    // yet, since its number is already settled. Without one, viewNum keeps its default.
    const auto view = std::ranges::find_if(entries_, [&](const auto& numbered) {
        const Entry& entry = numbered.second;
        // The kind is tested first, so "type" is not looked up for entries that are no views.
        return entry.kind->make == &StarterWriter::makeView && names_.number(entry.json["type"]) == number;
    });
    if (view != entries_.end()) type->viewNum = view->first;
    return type;
}

// Views and reports are the same class and differ here only in the record type passed in.
RecPtr<ZEBItem> StarterWriter::makeForm(RecType type, const QJsonValue& json) {
    auto view = NewItem<AItemViewItem>(type);
    FillStarterView(*view, json, names_);
    return view;
}

RecPtr<ZEBItem> StarterWriter::makeFolder(RecNum number, const QJsonValue& json) {
    auto folder = NewItem<AFolder>(folderType);
    for (const QJsonValue icon : json["icons"].toArray()) addIcon(*folder, icon);
    // The folder's own icons come first, then one for each entry whose "designIn" names this
    // folder, in number order.
    for (const auto& [designed, entry] : entries_) {
        if (names_.number(entry.json["designIn"]) == number) addDesignIcon(*folder, designed, entry);
    }
    return folder;
}

void StarterWriter::addIcon(AFolder& folder, const QJsonValue& json) {
    auto& icon = *folder.icons.addNew();
    icon.name = json["name"].toString();
    icon.iconFile = json["icon"].toString();
    if (json["template"].toBool()) icon.iconFlags = FOLDER_ICON_TEMPLATE;
    const ZEBInt opens = names_.number(json["opens"]);
    // "opens" names a folder and wins over "run", which is looked up as a function only when
    // "opens" gives 0.
    icon.functionOptions =
        opens ? ZEBFunctionOptions(viewItemFunction, {.recType = folderType, .recNum = opens})
              : names_.function(json["run"]);
}

void StarterWriter::addDesignIcon(AFolder& folder, RecNum number, const Entry& entry) {
    auto& icon = *folder.icons.addNew();
    icon.name = entry.json["name"].toString();
    icon.iconFile = "design.ico";
    // A report is named by its record number, a view by viewNum together with the view type.
    // Whatever is not a report is treated as a view, so "designIn" belongs on those two kinds
    // only.
    icon.functionOptions =
        entry.kind->make == &StarterWriter::makeReport
            ? ZEBFunctionOptions(designReportFunction, {.recNum = number})
            : ZEBFunctionOptions(designViewFunction, {.recType = itemViewType, .viewNum = number});
}

RecPtr<ZEBItem> StarterWriter::makeIndex(RecNum, const QJsonValue& json) {
    auto index = NewItem<AIndexItem>(indexType);
    index->name = json["name"].toString();
    index->indexedType = names_.number(json["type"]);
    index->quickList = json["quickList"].toBool();
    // The order of "keys" becomes the order of the index's key fields.
    for (const QJsonValue key : json["keys"].toArray())
        index->keyFields.addNew()->fieldNum = names_.number(key);
    return index;
}

RecPtr<ZEBItem> StarterWriter::makeRecord(RecNum, const QJsonValue& json) {
    auto rec = NewItem(names_.number(json["type"]));
    if (!rec) return nullptr;
    FieldNum field = 0;
    // Values go by position, the first into field 1, so one cannot be left out in the middle of
    // the list.
    for (const QJsonValue value : json["values"].toArray()) {
        const FieldDef* def = rec->recDef()->fieldDef(++field);
        const bool takesNumber = def && (def->type == FIELD_TYPE_INT || def->type == FIELD_TYPE_RECNUM);
        if (takesNumber) {
            // Goes through the names, so the value may be another record's name instead of its
            // number.
            rec->setField(field, names_.number(value));
        } else {
            // toString gives an empty text for a JSON number, so values for these fields must be
            // written as strings.
            rec->setField(field, value.toString());
        }
    }
    return rec;
}

/// The file that the starter File record names, in the folder where the launcher looks for a bare file name.
/// A file of the user's by that name is left as it is, and one that cannot be written only goes missing.
void WriteSampleFile(const ZEBDb& db) {
    QDir folder = QFileInfo(db.fileName()).absoluteDir();
    const ZEBString path = folder.filePath(ZEBString(starterFilesFolder) + '/' + starterSampleFile);
    if (QFile::exists(path)) return;
    if (!folder.mkpath(starterFilesFolder) || ZEBFile(path).save(starterSampleText) != RC_OK)
        qWarning("The sample file %s could not be written", qUtf8Printable(path));
}

}  // namespace

ResultCode WriteStarterDataIfNew() {
    ZEBDb& db = *ItemDb();
    // A quick look without the lock: a database that has records returns here, before the indexes
    // at the end are opened.
    if (db.numRecs() > 0) return RC_OK;

    ZEBTransaction transaction(db);
    if (transaction.result() != RC_OK) return transaction.result();
    // Another process may have been first while this one waited for the lock.
    const bool isNew = db.numRecs() == 0;
    if (isNew) {
        if (const ResultCode result = StarterWriter().write(); result != RC_OK) return result;
    }
    // Runs even when another process was first; the transaction then ends with nothing written by
    // this one.
    if (const ResultCode result = transaction.commit(); result != RC_OK) return result;
    if (isNew) WriteSampleFile(db);
    // Reached whether this process or another wrote the data.
    return OpenNewItemIndexes(&db);
}
