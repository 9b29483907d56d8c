// The base of every control of a window: identity, place, looks and the events common to all kinds.
// Properties set by code fire the same events that the window system fires (Change, Click), so
// a routine sees the same order whether the user or another routine made the change.
#pragma once

#include "appearance.h"
#include "event.h"

#include <optional>
#include <string>
#include <string_view>

namespace tenacor::forms {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    Frame,
    CommandButton,
    PictureBox,
    Image,
    Line,
    Shape,
    Grid,
    MenuItem,
    Document,
    ScrollBar,
};

std::string_view kindName(ControlKind kind);

// What changed, for views that mirror the model.
enum class Property {
    Text,
    Visible,
    Enabled,
    Locked,
    BackColor,
    ForeColor,
    Font,
    Alignment,
    Geometry,
    List,
    ListIndex,
    Value,
    Picture,
    Drawing,
    Other,
};

struct KeyEvent {
    int keyCode = 0; // the Windows virtual-key code
    int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
};

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity: "Text10", or "unilab(2)" for element 2 of the control array "unilab".
    const std::string& name() const { return name_; }
    std::string baseName() const;
    std::optional<int> arrayIndex() const;
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }

    // Text of a box or list, caption of a label, button, frame or menu item.
    const std::string& text() const { return text_; }
    virtual void setText(std::string text);
    const std::string& caption() const { return text_; }
    void setCaption(std::string caption) { setText(std::move(caption)); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Shown on screen: visible itself and inside visible containers.
    bool shown() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Usable by the user: enabled itself and inside enabled containers.
    bool usable() const;
    // The shown panel (frame, picture box, grid or document) that lies over the middle of the
    // control, or nothing. A panel lies over what was added before it in the same container, and
    // over every label, image, line and shape there; so do the panels over each container of the
    // control. A panel that only touches a control's edge leaves it in view.
    Control* coveredBy() const;
    // What the user can see and reach: shown, usable and not covered by a panel. Only such a
    // control is a tab stop or takes the focus; one under a panel takes no key, typing or click.
    bool reachable() const { return shown() && usable() && coveredBy() == nullptr; }
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);
    const Font& font() const { return font_; }
    void setFont(Font font);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer) { mousePointer_ = pointer; }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string tip) { toolTip_ = std::move(tip); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // Place and size in twips, relative to the container's client area.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    void move(int left, int top) { move(left, top, width_, height_); }

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool stop) { tabStop_ = stop; }
    // Whether focus moving away from another control runs that control's Validate.
    bool causesValidation() const { return causesValidation_; }
    void setCausesValidation(bool causes) { causesValidation_ = causes; }
    // Kinds that can hold the focus (boxes, lists, buttons, check boxes, option buttons).
    virtual bool canTakeFocus() const { return false; }
    bool hasFocus() const;
    // Moves the focus here, as a routine's SetFocus does; false where the control cannot take it.
    bool setFocus();
    // The user's focus move that comes with a click or a pick: false when a panel lies over the
    // control or a Validate routine kept the focus where it was; either stops the click.
    bool focusForUser();

    // Kind-specific properties by name, for scripts and generic views ("Value", "ListIndex").
    virtual std::optional<std::string> property(std::string_view name) const;

    // User actions: what the window system does when the user acts on the control.
    // Clicking: focus first (which runs the other control's LostFocus), then the control's reaction.
    virtual void userClick();
    // One key typed while the control has the focus: KeyDown, KeyPress (which may change or cancel
    // the character), the control's reaction to the character, KeyUp.
    void userKey(KeyEvent key, char ascii);

    Event<> Change;
    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<bool&> Validate; // set the flag to keep the focus here
    Event<int&> KeyPress;  // set to 0 to cancel the key, or to another character
    Event<KeyEvent&> KeyDown;
    Event<KeyEvent&> KeyUp;
    Event<int, int, double, double> MouseDown; // button, shift, x, y
    Event<int, int, double, double> MouseUp;
    Event<int, int, double, double> MouseMove;

    // Fired after any property change, for views.
    Event<Property> Changed;

protected:
    // The control's reaction to a typed character that KeyPress let through.
    virtual void acceptKey(char ascii);
    void notify(Property what) { Changed(what); }
    void setTextQuietly(std::string text);

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    Control* container_;
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
    bool locked_ = false;
    Color backColor_ = colors::buttonFace;
    Color foreColor_ = colors::windowText;
    Font font_;
    Alignment alignment_ = Alignment::Left;
    MousePointer mousePointer_ = MousePointer::Default;
    std::string toolTip_;
    std::string tag_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 1215;
    int height_ = 375;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool causesValidation_ = true;
};

std::string boolText(bool value); // "True" / "False", as the window programs print booleans

} // namespace tenacor::forms
