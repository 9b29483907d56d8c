/*
 * Shows the model's combo boxes and list boxes in Qt widgets and reports picks, typing and keys to
 * the model. The model decides: after a pick or typed text, the widget is set again from the
 * model's own selection and text, whether or not it took the change. Filling and selecting run
 * under an Applying guard, which keeps the widgets' signals from coming back as the user's choice.
 */
#include "list_views.h"

#include "key_translation.h"

#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace tenacor::qt {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Keys that move through the items stay with the widget, which picks the item the user lands on.
bool movesThroughItems(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4: return true;
    default: return false;
    }
}

} // namespace

ComboBoxView::ComboBoxView(forms::ComboBox& combo, QWidget* parent, const ViewContext& context)
    : ControlView(combo, new QComboBox(parent), context), combo_(combo),
      box_(static_cast<QComboBox*>(widget())) {
    box_->setFocusPolicy(Qt::ClickFocus);
    // A DropdownList has no line edit, so the code below tests for one before using it.
    box_->setEditable(combo_.style() != forms::ComboStyle::DropdownList);
    // Otherwise Enter would add the typed text to the widget's list, which would then no longer
    // match the model's.
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setMaxVisibleItems(12);
    if (QLineEdit* edit = box_->lineEdit()) {
        watch(edit);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& typed) {
            if (applying()) return;
            // Typing reaches only a list the user can see; one under a panel shows its text again.
            if (combo_.reachable()) userAction([&] { combo_.setText(typed.toStdString()); });
            showSelection();
        });
    }
    // Qt sends activated for the user's choice, even of the item already current, and not for
    // setCurrentIndex.
    QObject::connect(box_, &QComboBox::activated, this, [this](int index) { picked(index); });
}

QWidget* ComboBoxView::focusWidget() const {
    // In an editable box the typing goes to the line edit, so the focus belongs there.
    return box_->lineEdit() != nullptr ? static_cast<QWidget*>(box_->lineEdit()) : box_;
}

void ComboBoxView::applyProperty(forms::Property what) {
    switch (what) {
    case forms::Property::List: fillItems(); break;
    case forms::Property::ListIndex:
    case forms::Property::Text: showSelection(); break;
    case forms::Property::Locked:
        if (box_->lineEdit() != nullptr) box_->lineEdit()->setReadOnly(combo_.locked());
        break;
    default: break;
    }
}

void ComboBoxView::fillItems() {
    const Applying applying(*this);
    box_->clear();
    for (int i = 0; i < combo_.listCount(); ++i) {
        const std::string& image = combo_.itemImage(i);
        const std::filesystem::path file = context().programFolder / image;
        // An empty image name would give the program folder itself, which exists, so it is ruled
        // out first.
        if (!image.empty() && QFileInfo::exists(QString::fromStdString(file.string()))) {
            box_->addItem(QIcon(QString::fromStdString(file.string())), text(combo_.list(i)));
        } else {
            box_->addItem(text(combo_.list(i)));
        }
    }
    // Clearing and adding items disturbed the selection and the text; both are taken from the
    // model again.
    showSelection();
}

void ComboBoxView::showSelection() {
    const Applying applying(*this);
    // fillItems calls back into this method, but by then the counts agree, so it goes no deeper.
    if (box_->count() != combo_.listCount()) fillItems();
    box_->setCurrentIndex(combo_.listIndex());
    // This follows setCurrentIndex, which puts the item's text into the edit. The text is written
    // only when it differs, as writing it moves the cursor to the end in the middle of typing.
    if (box_->isEditable() && box_->currentText().toStdString() != combo_.text())
        box_->setEditText(text(combo_.text()));
}

void ComboBoxView::picked(int index) {
    if (applying()) return;
    // The widget has already moved to the picked item; for a locked box showSelection below takes
    // it back.
    if (!combo_.locked()) userAction([&] { combo_.userChoose(index); });
    showSelection();
}

bool ComboBoxView::keyPressed(const QKeyEvent& key) {
    const TranslatedKey translated = translateKey(key);
    userAction([&] { combo_.userKey(translated.event, translated.ascii); });
    // The selection of a locked box must not change, so the keys that would move it are answered
    // with true.
    if (combo_.locked() && movesThroughItems(key.key())) return true;
    return false;
}

ListBoxView::ListBoxView(forms::ListBox& list, QWidget* parent, const ViewContext& context)
    : ControlView(list, new QListWidget(parent), context), list_(list),
      items_(static_cast<QListWidget*>(widget())) {
    items_->setFocusPolicy(Qt::ClickFocus);
    items_->setSelectionMode(QAbstractItemView::SingleSelection);
    watch(items_->viewport());
    QObject::connect(items_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Unlike a combo box's activated, this signal also comes from setCurrentRow and clear, so
        // changes made by the view have to be sorted out.
        if (applying()) return;
        userAction([&] { list_.userChoose(row); });
        const Applying applying(*this);
        // The choice may have ended on another row than the one clicked, so the model's is shown.
        items_->setCurrentRow(list_.listIndex());
    });
}

void ListBoxView::applyProperty(forms::Property what) {
    if (what != forms::Property::List && what != forms::Property::ListIndex) return;
    const Applying applying(*this);
    // A new ListIndex alone keeps the items, unless their number shows that the list has changed
    // as well.
    if (what == forms::Property::List || items_->count() != list_.listCount()) {
        items_->clear();
        for (int i = 0; i < list_.listCount(); ++i)
            items_->addItem(text(list_.list(i)));
    }
    items_->setCurrentRow(list_.listIndex());
}

bool ListBoxView::keyPressed(const QKeyEvent& key) {
    const TranslatedKey translated = translateKey(key);
    userAction([&] { list_.userKey(translated.event, translated.ascii); });
    return !movesThroughItems(key.key());
}

} // namespace tenacor::qt
