// Combo boxes and list boxes: the model's items and selection shown in the widget; the user's
// pick reaches the model as a choice (focus, the new ListIndex, then Click).
#pragma once

#include "control_view.h"
#include "platform/forms/list_controls.h"

class QComboBox;
class QListWidget;

namespace tenacor::qt {

class ComboBoxView : public ControlView {
public:
    ComboBoxView(forms::ComboBox& combo, QWidget* parent, const ViewContext& context);

    QWidget* focusWidget() const override;

protected:
    void applyProperty(forms::Property what) override;
    bool keyPressed(const QKeyEvent& key) override;

private:
    void fillItems();
    void showSelection();
    void picked(int index);

    forms::ComboBox& combo_;
    QComboBox* box_;
};

class ListBoxView : public ControlView {
public:
    ListBoxView(forms::ListBox& list, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;
    bool keyPressed(const QKeyEvent& key) override;

private:
    forms::ListBox& list_;
    QListWidget* items_;
};

} // namespace tenacor::qt
