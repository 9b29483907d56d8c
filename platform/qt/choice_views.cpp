#include "choice_views.h"

#include "system_colors.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace tenacor::qt {

namespace {

// The whole control answers a click, not only its box and caption.
template <typename Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QString caption(const forms::Control& control) {
    return QString::fromStdString(control.caption());
}

Qt::CheckState checkState(int value) {
    switch (value) {
    case 1: return Qt::Checked;
    case 2: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

} // namespace

CheckBoxView::CheckBoxView(forms::CheckBox& check, QWidget* parent, const ViewContext& context)
    : ControlView(check, new WholeAreaButton<QCheckBox>(parent), context), check_(check),
      button_(static_cast<QCheckBox*>(widget())) {
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoFillBackground(true);
    QObject::connect(button_, &QAbstractButton::clicked, this, [this] {
        if (applying()) return;
        userAction([&] { check_.userClick(); });
        applyProperty(forms::Property::Value);
    });
}

void CheckBoxView::applyProperty(forms::Property what) {
    const Applying applying(*this);
    if (what == forms::Property::Text) button_->setText(caption(check_));
    if (what == forms::Property::Value)
        static_cast<QCheckBox*>(button_)->setCheckState(checkState(check_.value()));
}

OptionButtonView::OptionButtonView(forms::OptionButton& option, QWidget* parent, const ViewContext& context)
    : ControlView(option, new WholeAreaButton<QRadioButton>(parent), context), option_(option),
      button_(static_cast<QRadioButton*>(widget())) {
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoExclusive(false);
    button_->setAutoFillBackground(true);
    QObject::connect(button_, &QAbstractButton::clicked, this, [this] {
        if (applying()) return;
        userAction([&] { option_.userClick(); });
        applyProperty(forms::Property::Value);
    });
}

void OptionButtonView::applyProperty(forms::Property what) {
    const Applying applying(*this);
    if (what == forms::Property::Text) button_->setText(caption(option_));
    if (what == forms::Property::Value) button_->setChecked(option_.value());
}

CommandButtonView::CommandButtonView(forms::CommandButton& command, QWidget* parent,
                                     const ViewContext& context)
    : ControlView(command, new QPushButton(parent), context), button_(static_cast<QPushButton*>(widget())) {
    button_->setFocusPolicy(Qt::NoFocus);
    static_cast<QPushButton*>(button_)->setAutoDefault(false);
    static_cast<QPushButton*>(button_)->setDefault(command.isDefault());
    QObject::connect(button_, &QAbstractButton::clicked, this, [this, &command] {
        if (applying()) return;
        userAction([&] { command.userClick(); });
    });
}

void CommandButtonView::applyColors() {
    QPalette palette = button_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, toQColor(forms::colors::buttonFace));
        palette.setColor(group, QPalette::ButtonText, toQColor(forms::colors::buttonText));
    }
    button_->setPalette(palette);
}

void CommandButtonView::applyProperty(forms::Property what) {
    const Applying applying(*this);
    if (what == forms::Property::Text) button_->setText(caption(control()));
}

} // namespace tenacor::qt
