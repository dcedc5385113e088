/*
 * Links a list control to the record windows opened from it, and keeps the sub-record array that
 * such a control shows. OpenedFrom wraps a callback in a handler that runs it on saves, and a
 * callback can ask ShownArray::holds whether the saved record still belongs to the list.
 */
#include "zebitems/ui/controls/list_handler.h"

#include <string>

#include "zebprog/core/check.h"

namespace {

class ListHandler : public ZEBBrowseHandler {
public:
    ListHandler(QWidget* list, std::function<void(const ZEBRec&)> update)
        : list_(list), update_(std::move(update)) {}

    void recSaved(ZEBRec& rec, SaveKind) override {
        // The callback may capture the control itself, so it must not run once the QPointer has
        // turned null.
        if (list_) update_(rec);
    }

private:
    QPointer<QWidget> list_;
    std::function<void(const ZEBRec&)> update_;
};

}  // namespace

ItemWindowOptions OpenedFrom(ZEBControl& control, std::function<void(const ZEBRec&)> update) {
    return {.handler = std::make_shared<ListHandler>(control.controlWindow(), std::move(update)),
            .parentView = control.view(),
            .useParent = true};
}

void ShownArray::reset(ZEBRecArray* array) {
    owner_ = Hold(array ? array->ownerRec() : nullptr);
    array_ = array;
}

bool ShownArray::holds(const ZEBRec& rec) const {
    const auto* subRec = dynamic_cast<const ZEBSubRec*>(&rec);
    return subRec && array_ && subRec->ownerArray() == array_;
}

ZEBRecArray* ShownArray::from(FieldRef value, const char* operation) {
    auto* array = value.as<ZEBRecArray>();
    if (!array) Check(false, "FALSE", (std::string("Illegal Field Type in ") + operation).c_str());
    return array;
}
