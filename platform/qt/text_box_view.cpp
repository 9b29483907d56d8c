#include "text_box_view.h"

#include "key_translation.h"
#include "system_colors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace tenacor::qt {

namespace {

// The model counts its caret in bytes of UTF-8, the widget in UTF-16 units.
int bytesBefore(const QString& text, int position) {
    return static_cast<int>(text.left(position).toUtf8().size());
}

int unitsBefore(const std::string& text, int bytes) {
    const auto clamped = static_cast<std::size_t>(std::clamp(bytes, 0, static_cast<int>(text.size())));
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(clamped)).size());
}

Qt::Alignment horizontal(forms::Alignment alignment) {
    switch (alignment) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    case forms::Alignment::Left: return Qt::AlignLeft;
    }
    return Qt::AlignLeft;
}

} // namespace

TextBoxView::TextBoxView(forms::TextBox& box, QWidget* parent, const ViewContext& context)
    : ControlView(box, new QLineEdit(parent), context), box_(box), edit_(static_cast<QLineEdit*>(widget())) {
    edit_->setFocusPolicy(Qt::ClickFocus);
    edit_->setFrame(box_.border());
    edit_->setMaxLength(box_.maxLength() > 0 ? box_.maxLength() : 32767);
    edit_->setContextMenuPolicy(Qt::DefaultContextMenu);
    QObject::connect(edit_, &QLineEdit::textEdited, this,
                     [this](const QString& text) { edited(text, edit_->cursorPosition()); });
}

void TextBoxView::applyProperty(forms::Property what) {
    switch (what) {
    case forms::Property::Text:
        if (edit_->text().toStdString() != box_.text()) edit_->setText(QString::fromStdString(box_.text()));
        caretFromModel();
        break;
    case forms::Property::Locked:
        edit_->setReadOnly(box_.locked());
        applyColors();
        caretFromModel();
        break;
    case forms::Property::Alignment:
        edit_->setAlignment(horizontal(box_.alignment()) | Qt::AlignVCenter);
        break;
    default: break;
    }
}

void TextBoxView::applyColors() {
    ControlView::applyColors();
    if (!box_.locked()) return; // a disabled input box keeps the desktop's grey text
    // A locked box shows a result: its text in its own colour whether or not it takes the focus.
    // Text left in the window-text colour turns white where the colour of the value (a ratio's
    // red or green) would leave it hard to read; a colour the window chose stays.
    QPalette palette = edit_->palette();
    const QColor back = toQColor(box_.backColor());
    const QColor own = toQColor(box_.foreColor());
    const QColor text = box_.foreColor() == forms::colors::windowText ? readableOn(back, own) : own;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    edit_->setPalette(palette);
}

void TextBoxView::selectionToModel() {
    const QString text = edit_->text();
    if (edit_->hasSelectedText()) {
        const int start = edit_->selectionStart();
        const int end = start + static_cast<int>(edit_->selectedText().size());
        box_.select(bytesBefore(text, start), bytesBefore(text, end) - bytesBefore(text, start));
        return;
    }
    box_.select(bytesBefore(text, edit_->cursorPosition()), 0);
}

void TextBoxView::caretFromModel(bool userEdit) {
    const Applying applying(*this);
    if (!edit_->hasFocus() && !userEdit) {
        // A value too long for its box shows its leading digits, cut at the end, never its tail
        // ("100,00" read as "00,00", "-12.345" as "12.345"), until the box is edited.
        edit_->setCursorPosition(0);
        return;
    }
    const std::string& text = box_.text();
    const int start = unitsBefore(text, box_.selStart());
    const int end = unitsBefore(text, box_.selStart() + box_.selLength());
    if (end > start) {
        edit_->setSelection(start, end - start);
    } else {
        edit_->setCursorPosition(start);
    }
}

void TextBoxView::focusChanged(bool taken) {
    // Leaving, the caret the user moved stays the model's; coming back, the box edits from it.
    if (!taken && !applying()) selectionToModel();
    caretFromModel();
}

bool TextBoxView::keyPressed(const QKeyEvent& key) {
    const TranslatedKey translated = translateKey(key);
    selectionToModel();
    if (translated.typesOtherText) {
        // A character the model's one-byte keys cannot carry: typed over the selection as text.
        QString text = edit_->text();
        const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        text.replace(start, static_cast<int>(edit_->selectedText().size()), key.text());
        if (!box_.locked()) edited(text, start + static_cast<int>(key.text().size()));
        return true;
    }
    const char ascii = translated.ascii;
    const bool typesCharacter =
        ascii == '\b' || ascii == '\r' || ascii == 27 || static_cast<unsigned char>(ascii) >= 32;
    userAction([&] { box_.userKey(translated.event, ascii); });
    if (typesCharacter) {
        caretFromModel(true);
        return true;
    }
    // Moving the caret, Delete and the editing shortcuts are the widget's; their edits come back
    // through textEdited.
    return false;
}

void TextBoxView::edited(const QString& text, int caret) {
    if (applying()) return;
    const QString before = text.left(caret);
    userAction([&] {
        const std::string typed = text.toStdString();
        box_.userType(typed);
        // A routine of the box may have rewritten what was pasted; then its caret stands.
        if (box_.text() == typed) box_.select(static_cast<int>(before.toUtf8().size()), 0);
    });
    caretFromModel(true);
}

MultiLineTextView::MultiLineTextView(forms::TextBox& box, QWidget* parent, const ViewContext& context)
    : ControlView(box, new QPlainTextEdit(parent), context), box_(box),
      edit_(static_cast<QPlainTextEdit*>(widget())) {
    edit_->setFocusPolicy(Qt::ClickFocus);
    watch(edit_->viewport());
    QObject::connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
        if (applying()) return;
        const std::string text = edit_->toPlainText().replace('\n', "\r\n").toStdString();
        userAction([&] { box_.userType(text); });
    });
}

void MultiLineTextView::applyProperty(forms::Property what) {
    switch (what) {
    case forms::Property::Text: {
        const QString text = QString::fromStdString(box_.text()).replace("\r\n", "\n");
        if (edit_->toPlainText() != text) edit_->setPlainText(text);
        break;
    }
    case forms::Property::Locked: edit_->setReadOnly(box_.locked()); break;
    default: break;
    }
}

bool MultiLineTextView::keyPressed(const QKeyEvent& key) {
    // The model learns of the key; the widget edits, and textChanged brings the text back.
    const TranslatedKey translated = translateKey(key);
    forms::KeyEvent event = translated.event;
    userAction([&] { box_.KeyDown(event); });
    return false;
}

} // namespace tenacor::qt
