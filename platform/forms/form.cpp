#include "form.h"

#include "menu_item.h"
#include "program.h"

#include <algorithm>
#include <stdexcept>

namespace tenacor::forms {

Form::Form(Program& program, std::string name)
    : program_(program), name_(std::move(name)), canvas_([this] {
          return std::pair<double, double>{clientWidth_, clientHeight_};
      }) {
    caption_ = name_;
    canvas_.onChanged = [this] { Changed(Property::Drawing); };
}

Form::~Form() = default;

void Form::adopt(std::unique_ptr<Control> control) {
    const std::string& name = control->name();
    if (byName_.contains(name)) throw std::logic_error(name_ + " already has a control named " + name);
    byName_.emplace(name, control.get());
    // As on the original designer, the tab order follows the order in which controls were added.
    control->setTabIndex(static_cast<int>(order_.size()));
    order_.push_back(control.get());
    owned_.push_back(std::move(control));
    ControlAdded(*order_.back());
}

Control* Form::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(std::string_view name) const {
    Control* found = find(name);
    if (found == nullptr) throw std::out_of_range(name_ + " has no control " + std::string(name));
    return *found;
}

std::map<int, Control*> Form::controlArray(std::string_view baseName) const {
    std::map<int, Control*> elements;
    for (Control* c : order_)
        if (auto index = c->arrayIndex(); index && c->baseName() == baseName) elements.emplace(*index, c);
    return elements;
}

std::vector<MenuItem*> Form::menuBar() const {
    std::vector<MenuItem*> bar;
    for (Control* c : order_)
        if (c->kind() == ControlKind::MenuItem && c->container() == nullptr)
            bar.push_back(static_cast<MenuItem*>(c));
    return bar;
}

std::vector<MenuItem*> MenuItem::children() const {
    std::vector<MenuItem*> items;
    for (Control* c : form().controls())
        if (c->kind() == ControlKind::MenuItem && c->container() == this)
            items.push_back(static_cast<MenuItem*>(c));
    return items;
}

void Form::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(Property::Text);
}

void Form::show(bool modal) {
    modal_ = modal;
    if (visible_) return;
    visible_ = true;
    Changed(Property::Visible);
    // A window shown inside the main window is the active one there: the keys go to it, and the
    // window that had them is not brought back in front of it.
    if (mdiChild_) takeFocus();
    Activate();
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    modal_ = false;
    Changed(Property::Visible);
    program_.formHidden(*this);
}

void Form::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    // The client area follows the outer size; the frame around it keeps its thickness.
    clientWidth_ += width - width_;
    clientHeight_ += height - height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Property::Geometry);
    if (resized) Resize();
}

void Form::setClientSize(int width, int height) {
    width_ += width - clientWidth_;
    height_ += height - clientHeight_;
    clientWidth_ = width;
    clientHeight_ = height;
    Changed(Property::Geometry);
}

void Form::setBackColor(Color color) {
    if (color == backColor_) return;
    backColor_ = color;
    Changed(Property::BackColor);
}

void Form::setWindowState(WindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    Changed(Property::Geometry);
    Resize();
}

bool Form::moveFocus(Control* target) {
    if (focusTarget_ != nullptr) {
        // A LostFocus routine sent the focus elsewhere (often back): the move in progress ends there.
        *focusTarget_ = target;
        return true;
    }
    // A Validate routine cannot move the focus: it keeps it or lets it go.
    if (validating_) return false;
    if (target != nullptr) program_.formTakesFocus(*this);
    if (target == active_) return true;
    Control* previous = active_;
    if (previous != nullptr && (target == nullptr || target->causesValidation())) {
        bool keep = false;
        validating_ = true;
        try {
            previous->Validate(keep);
        } catch (...) {
            validating_ = false;
            throw;
        }
        validating_ = false;
        if (keep) return false;
    }
    Control* destination = target;
    focusTarget_ = &destination;
    active_ = target;
    {
        // Whatever the LostFocus routine does, even throw, the move in progress ends here.
        struct EndOfMove {
            Control**& target;
            ~EndOfMove() { target = nullptr; }
        } endOfMove{focusTarget_};
        if (previous != nullptr) previous->LostFocus();
    }
    active_ = destination;
    if (destination != nullptr) destination->GotFocus();
    // The move took place, also when a LostFocus routine sent the focus elsewhere.
    return true;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    // A locked control takes no input from the user (a box that shows a limit or a result), so Tab
    // passes it by; a click or a routine can still give it the focus.
    for (Control* c : order_)
        if (c->canTakeFocus() && c->tabStop() && c->shown() && c->usable() && !c->locked())
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    // A control under a panel is out of the user's sight: no stop.
    std::erase_if(order, [](const Control* c) { return c->coveredBy() != nullptr; });
    return order;
}

bool Form::focusNext() {
    const std::vector<Control*> order = tabOrder();
    Control* next = nullptr;
    const auto here = std::find(order.begin(), order.end(), active_);
    if (here == order.end()) {
        if (!order.empty()) next = order.front();
    } else {
        for (auto it = std::next(here); it != order.end(); ++it) {
            next = *it;
            break;
        }
        if (next == nullptr && order.front() != active_) next = order.front();
    }
    return moveFocus(next);
}

void Form::takeFocus() {
    program_.formTakesFocus(*this);
}

void Form::userKey(KeyEvent key, char ascii) {
    KeyDown(key);
    int code = static_cast<unsigned char>(ascii);
    if (code != 0) KeyPress(code);
}

void Form::dropFocus() {
    active_ = nullptr;
}

void Form::dropFocusIfUnreachable() {
    if (active_ != nullptr && !active_->reachable()) dropFocus();
}

} // namespace tenacor::forms
