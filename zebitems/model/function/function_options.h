#pragma once

#include "zebitems/model/function/function_ids.h"
#include "zebprog/core/field_type.h"
#include "zebprog/core/numbers.h"
#include "zebprog/core/pack_buffer.h"

template <class Object>
class QPointer;
class AFolderIcon;
class QGroupBox;
class QWidget;
class ZEBComboBox;
class ZEBControl;
class ZEBFunctionOptionsWindow;
class ZEBRec;
class ZEBRecView;

/// Whether a name is the text that a user sees ("Date") or the one a program would use ("FIELD_TYPE_DATE").
enum class NameForm { display, identifier };

/// What a list of views or reports has besides them. It has one leading entry at most.
struct RecordListOptions {
    bool withNew = false;
    bool withNotSet = false;
    bool selectFirst = false;
};

/// What a list of field names has besides the type's own fields.
struct FieldListOptions {
    bool withNotSet = false;
    bool withAny = false;
    bool withRecNum = false;
    /// Type 0 offers "<Field #1>" to "<Field #50>".
    bool numberedWithoutType = false;
    /// The address and phone texts of a person or business.
    bool withPseudoFields = false;
};

/// The seven parameters of a function. Each function says what they mean to it.
struct FunctionParameters {
    ZEBInt recType;
    ZEBInt itemCmd;
    ZEBInt recNum;
    ZEBInt viewNum;
    ZEBInt flags;
    ZEBInt additionalInfo;
    ZEBInt additionalInfo2;

    bool operator==(const FunctionParameters&) const = default;
};

/// What an icon, a button or a jump-list entry runs: `{viewItemFunction, {.recType = t, .recNum = n}}`.
class ZEBFunctionOptions final : public ZEBPackObject, public FunctionParameters {
public:
    ZEBFunctionOptions(ZEBInt id = viewItemFunction, const FunctionParameters& parameters = {})
        : FunctionParameters(parameters), functionId(id) {}

    ZEBInt functionId;

    bool operator==(const ZEBFunctionOptions& other) const;

    /// The stored form is the id and the parameters in order, 32 bytes.
    ResultCode pack(ZEBPackBuffer& buffer) const override;
    ResultCode unpack(ZEBPackBuffer& buffer) override;
    ResultCode clear() override { return RC_OK; }

    // Names. A value outside its vocabulary gives its decimal text as an identifier.

    static ZEBString searchCommandAsString(ZEBInt command, NameForm form = NameForm::display);
    static ZEBString getCommandName(ZEBInt command, NameForm form = NameForm::display);
    static ZEBString getFieldTypeName(ZEBInt type, NameForm form = NameForm::display);
    static ZEBString getControlTypeName(ZEBInt type, NameForm form = NameForm::display);

    // These have identifiers only: asking for the display form fails a check and gives an empty text.
    static ZEBString getSpecialControlIdName(ZEBInt id, NameForm form = NameForm::identifier);
    static ZEBString getSpecialFieldIdName(ZEBInt id, NameForm form = NameForm::identifier);
    static ZEBString getRequiredItemName(ZEBInt number, NameForm form = NameForm::identifier);
    static ZEBString getIconNumName(ZEBInt number, NameForm form = NameForm::identifier);
    static ZEBString getFunctionIdName(ZEBInt id, NameForm form = NameForm::identifier);

    /// "Event Details" or "eventDetailsType". Type 0 gives "0" unless `allowAnyType` is set.
    static ZEBString getTypeName(RecType type, NameForm form = NameForm::display, bool allowAnyType = false);
    /// "Recipe View" or "recipeView" for a definition, view, report or index; any other record's number.
    static ZEBString getRecName(const ZEBRec* rec, NameForm form = NameForm::display);
    static ZEBString getRecName(RecNum number, NameForm form = NameForm::display);
    /// Empty when the type has no such field.
    static ZEBString fieldNameGivenRecType(RecType type, FieldNum field);

    // List loaders, defined with the controls in zebitems/ui/controls. Each replaces the entries of a combo
    // box, whose handles are the values. A leading entry such as "<None>" has handle 0.

    /// The comparisons that suit the field; all of them without a type or field.
    static void loadSearchCommandList(ZEBComboBox& combo, RecType type = 0, FieldNum field = 0);
    static void loadCommandList(ZEBComboBox& combo);
    static void loadFieldTypeList(ZEBComboBox& combo);
    static void loadControlTypeList(ZEBComboBox& combo);
    static void loadSpecialControlIdList(ZEBComboBox& combo, bool withNone);
    static void loadSpecialFieldIdList(ZEBComboBox& combo, bool withNone);
    static void loadFunctionList(ZEBComboBox& combo, bool withFormFunctions);
    static void loadDataStringList(ZEBComboBox& combo, bool withNone);
    /// An empty `anyText` stands for "<Any Type>".
    static void loadTypeList(ZEBComboBox& combo, bool withAny = false, const ZEBString& anyText = {});
    static void loadViewList(ZEBComboBox& combo, RecordListOptions options = {});
    static void loadReportList(ZEBComboBox& combo, RecordListOptions options = {});
    static void loadLabelReportList(ZEBComboBox& combo, bool selectFirst);
    static void loadEnvelopeReportList(ZEBComboBox& combo, bool selectFirst);
    static void loadIndexList(ZEBComboBox& combo, bool withNoIndex);
    /// Also sets the box's value to 0.
    static void loadFieldNameList(ZEBComboBox& combo, RecType type, FieldListOptions options = {});

    // The operations below need windows, and are defined with them in zebitems/ui/function.

    /// Runs the function for the form, control and icon that asked, each of which may be null.
    ResultCode executeFunction(ZEBRecView* view, ZEBControl* control, AFolderIcon* icon) const;
    /// Replaces `window` with the option window of this function, filled from these options, or with null
    /// when the function has none. It goes into `groupBox`, which is made in the dialog `parent` when null.
    void showOptionsWindow(QWidget* parent, QPointer<ZEBFunctionOptionsWindow>& window,
                           QPointer<QGroupBox>& groupBox);
};
