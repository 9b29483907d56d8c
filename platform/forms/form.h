// A window: its controls by name, its place and looks, the focus among its controls, and the
// window events. A window class adds its controls in its constructor and connects its routines;
// the program's registry creates it the first time code touches it.
#pragma once

#include "canvas.h"
#include "control.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tenacor::forms {

class Program;
class MenuItem;

// Why a window is being unloaded, as QueryUnload reports it.
enum class UnloadMode {
    UserClose = 0,
    Code = 1,
    WindowsSession = 2,
    TaskManager = 3,
    MdiParent = 4,
    Owner = 5
};

enum class BorderStyle {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDialog = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5
};

enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form {
public:
    Form(Program& program, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Program& program() const { return program_; }

    // Controls, in the order they were added (which is also the drawing order).
    template <typename T>
    T& add(std::string name, Control* container = nullptr) {
        auto control = std::make_unique<T>(*this, std::move(name), container);
        T& added = *control;
        adopt(std::move(control));
        return added;
    }
    template <typename T>
    T& add(std::string name, Control* container, int left, int top, int width, int height) {
        T& added = add<T>(std::move(name), container);
        added.move(left, top, width, height);
        return added;
    }
    Control* find(std::string_view name) const;
    // The control of that name; throws std::out_of_range naming the window and control.
    Control& control(std::string_view name) const;
    template <typename T>
    T& control(std::string_view name) const {
        auto* typed = dynamic_cast<T*>(&control(name));
        if (typed == nullptr)
            throw std::out_of_range(name_ + "." + std::string(name) + " is not of the expected kind");
        return *typed;
    }
    // The elements of a control array, by index.
    std::map<int, Control*> controlArray(std::string_view baseName) const;
    const std::vector<Control*>& controls() const { return order_; }
    // The menu bar: the top-level menu items.
    std::vector<MenuItem*> menuBar() const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool visible() const { return visible_; }
    void show(bool modal = false);
    void hide();
    bool modal() const { return modal_; }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    void move(int left, int top) { move(left, top, width_, height_); }
    // The client area in twips (the designed size; the frame is the view's business).
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) { borderStyle_ = style; }
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool box) { controlBox_ = box; }
    bool minButton() const { return minButton_; }
    void setMinButton(bool button) { minButton_ = button; }
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool button) { maxButton_ = button; }
    StartUpPosition startUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    const std::string& icon() const { return icon_; }
    void setIcon(std::string icon) { icon_ = std::move(icon); }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) { picture_ = std::move(picture); }
    // The multiple-document main window, and the windows that live inside it.
    bool isMdiForm() const { return mdiForm_; }
    void setMdiForm(bool mdi) { mdiForm_ = mdi; }
    bool mdiChild() const { return mdiChild_; }
    void setMdiChild(bool child) { mdiChild_ = child; }
    // Keys reach the window's KeyDown/KeyPress before the control's.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    bool loaded() const { return loaded_; }

    Canvas& canvas() { return canvas_; }

    // Focus: the control that has it, and moving it as the window system does: Validate on the
    // control that has it (which may keep it), its LostFocus, then GotFocus on the new one.
    Control* activeControl() const { return active_; }
    // False only when a Validate routine kept the focus where it was.
    bool moveFocus(Control* target);
    // The user leaves the focused control for the next one in tab order (the Tab key).
    bool focusNext();
    // The window becomes the one that holds the focus, as a window inside the main window does when
    // it is shown or the user clicks it: a control of another window that had the focus loses it,
    // and until a control of this window takes it the keys go to the window itself.
    void takeFocus();
    // A key pressed while the window itself holds the focus, none of its controls.
    void userKey(KeyEvent key, char ascii);
    // The focused control became hidden or disabled: nothing has the focus, no events run.
    void dropFocus();
    // The same when the focused control can no longer be reached: hidden, disabled, or covered by
    // a panel that came over it.
    void dropFocusIfUnreachable();
    std::vector<Control*> tabOrder() const;

    Event<> Load;
    Event<> Activate;
    Event<> Deactivate;
    Event<bool&, UnloadMode> QueryUnload; // set the flag to refuse
    Event<bool&> Unload;                  // set the flag to refuse
    Event<> Resize;
    Event<> Paint;
    Event<> Click;
    Event<int, int, double, double> MouseDown;
    Event<int, int, double, double> MouseUp;
    Event<int, int, double, double> MouseMove;
    Event<KeyEvent&> KeyDown;
    Event<int&> KeyPress;

    // The multiple-document main window asks its document area to scroll, as the scroll bars
    // would: a line or a page up, down, left or right. The view carries it out.
    enum class ScrollStep { LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3 };
    void scrollDocumentArea(bool vertical, ScrollStep step) { DocumentScroll(vertical, step); }
    Event<bool, ScrollStep> DocumentScroll;

    // Fired after any window property change, for views.
    Event<Property> Changed;
    // Fired after a control joins the window once it exists (an element of a control array
    // loaded at run time), for views.
    Event<Control&> ControlAdded;

private:
    friend class Program;
    void adopt(std::unique_ptr<Control> control);

    Program& program_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::string caption_;
    bool visible_ = false;
    bool modal_ = false;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    int clientWidth_ = 4680, clientHeight_ = 3195;
    Color backColor_ = colors::buttonFace;
    Font font_;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    StartUpPosition startUpPosition_ = StartUpPosition::WindowsDefault;
    WindowState windowState_ = WindowState::Normal;
    std::string icon_;
    std::string picture_;
    bool mdiForm_ = false;
    bool mdiChild_ = false;
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    bool validating_ = false;
    Control* active_ = nullptr;
    Control** focusTarget_ = nullptr; // where a focus move in progress is going
    Canvas canvas_;
};

} // namespace tenacor::forms
