/*
 * Holds the items of a list and its selected position, where -1 means no selection. Changes of
 * selection by code or user pass through select, which updates the position, lets the concrete
 * list adjust its text through selectionMoved, and then tells the views. Click is left to the
 * callers, which differ in when they fire it. Adding and removing items shift the position so that
 * it stays on the same item.
 */
#include "list_controls.h"

namespace tenacor::forms {

const std::vector<std::string> ListControl::items() const {
    std::vector<std::string> texts;
    texts.reserve(items_.size());
    for (const Item& item : items_)
        texts.push_back(item.text);
    return texts;
}

int ListControl::find(std::string_view text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == text) return static_cast<int>(i);
    return -1;
}

void ListControl::addItem(std::string text, int index, std::string image) {
    Item item{std::move(text), std::move(image), 0};
    if (index < 0 || index >= listCount()) {
        items_.push_back(std::move(item));
    } else {
        items_.insert(items_.begin() + index, std::move(item));
        // Inserting at or before the selection pushes the selected item down: with position 2
        // selected, an insert at 1 makes it 3. Its text is unchanged, so selectionMoved is not
        // needed.
        if (listIndex_ >= index) ++listIndex_;
    }
    notify(Property::List);
}

void ListControl::removeItem(int index) {
    if (index < 0 || index >= listCount()) return;
    items_.erase(items_.begin() + index);
    // Removing the selected item leaves nothing selected, rather than selecting a neighbour, and
    // fires no Click.
    if (listIndex_ == index) {
        listIndex_ = -1;
        selectionMoved();
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    notify(Property::List);
}

void ListControl::clear() {
    items_.clear();
    notify(Property::List);
    if (listIndex_ != -1) {
        listIndex_ = -1;
        selectionMoved();
        notify(Property::ListIndex);
    }
}

bool ListControl::select(int index) {
    // An index outside the list clears the selection instead of failing.
    if (index < -1 || index >= listCount()) index = -1;
    if (index == listIndex_) return false;
    listIndex_ = index;
    // The text is brought up to date before the views hear of the move, so they read a matching
    // position and text.
    selectionMoved();
    notify(Property::ListIndex);
    return true;
}

void ListControl::setListIndex(int index) {
    const bool moved = select(index);
    // A combo box runs its handler at every setting of its position, also to the item it already
    // shows (the routines of the lists above may have changed what that item means); a list box
    // only when the selection moves.
    const bool again = !moved && repeatsClick() && listIndex_ >= 0;
    if ((moved || again) && clickOnCodeSelection()) Click();
}

void ListControl::selectQuietly(int index) {
    select(index);
}

void ListControl::userChoose(int index) {
    // Taking the focus can run other controls' routines, so it comes before the selection changes;
    // a refusal leaves the selection alone.
    if (!focusForUser()) return;
    if (select(index)) Click();
}

std::optional<std::string> ListControl::property(std::string_view name) const {
    if (name == "ListIndex") return std::to_string(listIndex_);
    if (name == "ListCount") return std::to_string(listCount());
    if (name == "List") {
        std::string joined;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i > 0) joined += " | ";
            joined += items_[i].text;
        }
        return joined;
    }
    return Control::property(name);
}

void ComboBox::setText(std::string text) {
    if (style_ != ComboStyle::DropdownList) {
        Control::setText(std::move(text));
        return;
    }
    // A drop-down list takes only a text that exactly matches an item, and ignores others. The
    // match goes through setListIndex, so setting the text can fire Click.
    const int index = find(text);
    if (index >= 0) setListIndex(index);
}

void ComboBox::selectionMoved() {
    // The shown text follows the selection; a drop-down list shows nothing without one.
    if (listIndex() >= 0) {
        setTextQuietly(list(listIndex()));
    } else if (style_ == ComboStyle::DropdownList) {
        setTextQuietly({});
    }
}

void ListBox::selectionMoved() {
    setTextQuietly(listIndex() >= 0 ? list(listIndex()) : std::string{});
}

} // namespace tenacor::forms
