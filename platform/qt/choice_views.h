// Check boxes, option buttons and command buttons. A click reaches the model as the user's
// click (focus, then the control's reaction and Click); the widget then shows the model's value,
// so Qt never ticks or groups them on its own.
#pragma once

#include "control_view.h"
#include "platform/forms/choice_controls.h"
#include "platform/forms/simple_controls.h"

class QAbstractButton;

namespace tenacor::qt {

class CheckBoxView : public ControlView {
public:
    CheckBoxView(forms::CheckBox& check, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;

private:
    forms::CheckBox& check_;
    QAbstractButton* button_;
};

class OptionButtonView : public ControlView {
public:
    OptionButtonView(forms::OptionButton& option, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;

private:
    forms::OptionButton& option_;
    QAbstractButton* button_;
};

class CommandButtonView : public ControlView {
public:
    CommandButtonView(forms::CommandButton& command, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;
    // Buttons keep the desktop's face and caption colours, also on a coloured container.
    void applyColors() override;

private:
    QAbstractButton* button_;
};

} // namespace tenacor::qt
