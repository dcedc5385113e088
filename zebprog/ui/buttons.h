#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <vector>

#include "zebprog/ui/control.h"

/// Sends its id as a command to the widgets around it (SendCommandToParents).
class ZEBPushButton : public ControlOf<QPushButton> {
public:
    /// In a dialog, an empty text keeps the resource's.
    explicit ZEBPushButton(const Place& where, const ZEBString& text = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A push button that shows a picture. Its text is not shown, but "&S" still makes Alt+S press it.
class ZEBGraphicPushButton : public ControlOf<QToolButton> {
public:
    /// Picture 0 stands for the one with the button's id.
    explicit ZEBGraphicPushButton(const Place& where, int pictureId = 0);
    ZEBGraphicPushButton(const Place& where, const QPixmap& bitmap);

    void setBitmap(int pictureId);
    /// 0 for a bitmap that is no resource.
    int bitmapId() const { return pictureId_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUp();

    int pictureId_ = 0;
};

struct CheckBoxOptions {
    /// The bits of the field that the box stands for; the others are left alone. 0: the whole field.
    std::int32_t mask = 0;
    /// Checked stands for clear bits, or for 0.
    bool inverted = false;
    bool notifiesChanges = false;
};

/// Edits an integer, or some of its bits.
class ZEBCheckBox : public ControlOf<QCheckBox> {
public:
    explicit ZEBCheckBox(const Place& where, CheckBoxOptions options = {});

    std::int32_t mask() const { return mask_; }
    bool isInverted() const { return inverted_; }
    /// The mask (1 without one) or 0, as the box's state stands for.
    std::int32_t value() const;
    /// Shows the state that stands for `value`.
    void setValue(std::int32_t value);
    /// Calls `handler` after the user has clicked the box, never for a change made by code.
    void onSelect(std::function<void()> handler);

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;

private:
    bool isCheckedFor(std::int32_t value) const;

    std::int32_t mask_;
    bool inverted_;
};

/// Edits an integer that is 1 while the button is on. The buttons of one parent exclude each other.
class ZEBRadioButton : public ControlOf<QRadioButton> {
public:
    explicit ZEBRadioButton(const Place& where, bool notifies = false);

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
};

/// Edits an integer that says which button is on, counting from 1; 0 when none is. It is itself the first
/// button, and makes another in the same way for each id that is not 0.
class ZEBRadioButtonGroup : public ControlOf<QRadioButton> {
public:
    explicit ZEBRadioButtonGroup(const Place& where, const std::vector<int>& otherIds = {});
    ~ZEBRadioButtonGroup() override;

    int value() const;
    /// A number that no button has clears them all.
    void setValue(int number);

    Binding binding() const override { return Binding::field; }
    void setGeneralValue(FieldRef value) override;
    void getValue(FieldRef value) override;
    bool hasValueChanged(FieldRef value) override;
    void lockInput(bool locked) override;

private:
    int shownFor(int number) const;

    QButtonGroup* group_;
};
