#include "zebitems/ui/calendar/calendar_button_pane.h"

#include <QBoxLayout>

#include <vector>

#include "zebitems/model/item/system_info.h"
#include "zebitems/ui/calendar/calendar_commands.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/window_id.h"

namespace {

struct ButtonPictures {
    CommandId command;
    int usual;
    int large;
};

constexpr ButtonPictures buttonPictures[] = {
    {CMD_MONTH_BACK, PICTURE_MONTH_BACK, PICTURE_MONTH_BACK_LARGE},
    {CMD_MONTH_FORWARD, PICTURE_MONTH_FORWARD, PICTURE_MONTH_FORWARD_LARGE},
    {CMD_CANCEL, PICTURE_QUIT_CALENDAR, PICTURE_QUIT_CALENDAR_LARGE},
};

// The reference is 2 dialog units wide, so that 11.333333 times its width about matches the quit button with
// its usual picture at the font that the pictures were drawn for.
constexpr int referenceDialogUnits = 2;
constexpr double referenceScale = 11.333333;
constexpr QSize largePictureSize(32, 32);

}  // namespace

ZEBCalendarButtonPane::ZEBCalendarButtonPane(QWidget* parent) : QWidget(parent) {
    SetWindowId(this, paneId);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);

    std::vector<ZEBGraphicPushButton*> buttons;
    for (const auto& [command, usual, large] : buttonPictures) {
        auto* button = new ZEBGraphicPushButton(InLayout(this, command), usual);
        button->setFocusPolicy(Qt::NoFocus);
        buttons.push_back(button);
    }
    ZEBGraphicPushButton* quit = buttons.back();
    quit->setText("&Quit");

    auto* reference = new QWidget(this);
    SetWindowId(reference, sizeReferenceId);
    reference->setFixedSize(ZEBSystemInfo::convertDialogUnits(referenceDialogUnits, Axis::horizontal), 0);
    reference->hide();

    // The quit button is measured with its picture alone, before it shows its text: the text grows with the
    // font as the reference does, and would hide how large the font has become.
    pictureRatio_ = referenceScale * reference->width() / quit->sizeHint().width();
    if (pictureRatio_ > largePicturesRatio) {
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            buttons[index]->setBitmap(buttonPictures[index].large);
            buttons[index]->setIconSize(largePictureSize);
        }
    }
    quit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    row->addWidget(buttons[0]);
    row->addWidget(buttons[1]);
    row->addStretch();
    row->addWidget(quit);
}
