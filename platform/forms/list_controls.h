// Lists: drop-down combo boxes (plain and with images) and list boxes.
#pragma once

#include "control.h"

#include <vector>

namespace tenacor::forms {

// Shared item storage of combo boxes and list boxes.
class ListControl : public Control {
public:
    using Control::Control;

    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int index) const { return items_.at(static_cast<std::size_t>(index)).text; }
    const std::vector<std::string> items() const;
    const std::string& itemImage(int index) const { return items_.at(static_cast<std::size_t>(index)).image; }
    int itemData(int index) const { return items_.at(static_cast<std::size_t>(index)).data; }
    void setItemData(int index, int data) { items_.at(static_cast<std::size_t>(index)).data = data; }
    // The index of the item with exactly this text, or -1.
    int find(std::string_view text) const;

    // Adding and removing items fires nothing; Clear also leaves no item selected.
    void addItem(std::string text, int index = -1, std::string image = {});
    void removeItem(int index);
    void clear();

    int listIndex() const { return listIndex_; }
    // Selecting by code runs Click as the user's choice does: a combo box at every setting of its
    // position, a list box when the selection moves.
    void setListIndex(int index);
    // Selecting without the Click, for the lists whose selection by code runs no routine.
    void selectQuietly(int index);

    bool canTakeFocus() const override { return true; }
    std::optional<std::string> property(std::string_view name) const override;

    // The user picks an item: focus first, then the selection and its Click.
    void userChoose(int index);

protected:
    virtual void selectionMoved() {}
    virtual bool clickOnCodeSelection() const { return true; }
    virtual bool repeatsClick() const { return false; }

private:
    struct Item {
        std::string text;
        std::string image;
        int data = 0;
    };
    bool select(int index);

    std::vector<Item> items_;
    int listIndex_ = -1;
};

enum class ComboStyle { DropdownCombo = 0, Simple = 1, DropdownList = 2 };

class ComboBox : public ListControl {
public:
    ComboBox(Form& form, std::string name, Control* container)
        : ListControl(form, ControlKind::ComboBox, std::move(name), container) {
        setBackColor(colors::windowBackground);
    }

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style) { style_ = style; }
    // An image combo: its items carry pictures, and a selection made by code runs no Click.
    bool imageCombo() const { return imageCombo_; }
    void setImageCombo(bool image) { imageCombo_ = image; }

    // On a drop-down list the text can only name an item: setting it selects that item.
    void setText(std::string text) override;

protected:
    void selectionMoved() override;
    bool clickOnCodeSelection() const override { return !imageCombo_; }
    bool repeatsClick() const override { return true; }

private:
    ComboStyle style_ = ComboStyle::DropdownList;
    bool imageCombo_ = false;
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name, Control* container)
        : ListControl(form, ControlKind::ListBox, std::move(name), container) {
        setBackColor(colors::windowBackground);
    }

protected:
    void selectionMoved() override;
};

} // namespace tenacor::forms
