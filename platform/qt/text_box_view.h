// Text boxes. A typed character goes to the model's key handling (KeyDown, KeyPress, the edit,
// KeyUp), which may change or refuse it, and the widget then shows the model's text and caret.
// Edits that are not one character (paste, cut, Delete) reach the model as the new text.
#pragma once

#include "control_view.h"
#include "platform/forms/text_box.h"

class QLineEdit;
class QPlainTextEdit;

namespace tenacor::qt {

class TextBoxView : public ControlView {
public:
    TextBoxView(forms::TextBox& box, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;
    void applyColors() override;
    bool keyPressed(const QKeyEvent& key) override;
    void focusChanged(bool taken) override;

private:
    void selectionToModel();
    // The widget's caret from the model's; a box that is not being edited shows its text's start.
    void caretFromModel(bool userEdit = false);
    void edited(const QString& text, int caret);

    forms::TextBox& box_;
    QLineEdit* edit_;
};

// A box of several lines: the widget edits, and the model follows with its text.
class MultiLineTextView : public ControlView {
public:
    MultiLineTextView(forms::TextBox& box, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;
    bool keyPressed(const QKeyEvent& key) override;

private:
    forms::TextBox& box_;
    QPlainTextEdit* edit_;
};

} // namespace tenacor::qt
