#include "control_factory.h"

#include "choice_views.h"
#include "figure_views.h"
#include "grid_view.h"
#include "list_views.h"
#include "picture_box_view.h"
#include "platform/forms/forms.h"
#include "scroll_bar_view.h"
#include "static_views.h"
#include "text_box_view.h"

#include <array>

namespace tenacor::qt {

namespace {

using Maker = std::unique_ptr<ControlView> (*)(forms::Control&, QWidget*, const ViewContext&);

template <typename View, typename Model>
std::unique_ptr<ControlView> make(forms::Control& control, QWidget* parent, const ViewContext& context) {
    return std::make_unique<View>(static_cast<Model&>(control), parent, context);
}

std::unique_ptr<ControlView> makeTextBox(forms::Control& control, QWidget* parent,
                                         const ViewContext& context) {
    auto& box = static_cast<forms::TextBox&>(control);
    if (box.multiLine()) return std::make_unique<MultiLineTextView>(box, parent, context);
    return std::make_unique<TextBoxView>(box, parent, context);
}

struct KindView {
    forms::ControlKind kind;
    Maker make;
};

constexpr std::array<KindView, 15> kindViews = {{
    {forms::ControlKind::Label, make<LabelView, forms::Label>},
    {forms::ControlKind::TextBox, makeTextBox},
    {forms::ControlKind::ComboBox, make<ComboBoxView, forms::ComboBox>},
    {forms::ControlKind::ListBox, make<ListBoxView, forms::ListBox>},
    {forms::ControlKind::CheckBox, make<CheckBoxView, forms::CheckBox>},
    {forms::ControlKind::OptionButton, make<OptionButtonView, forms::OptionButton>},
    {forms::ControlKind::Frame, make<FrameView, forms::Frame>},
    {forms::ControlKind::CommandButton, make<CommandButtonView, forms::CommandButton>},
    {forms::ControlKind::PictureBox, make<PictureBoxView, forms::PictureBox>},
    {forms::ControlKind::Image, make<ImageView, forms::Image>},
    {forms::ControlKind::Line, make<LineView, forms::LineControl>},
    {forms::ControlKind::Shape, make<ShapeView, forms::Shape>},
    {forms::ControlKind::Grid, make<GridView, forms::Grid>},
    {forms::ControlKind::Document, make<DocumentView, forms::Document>},
    {forms::ControlKind::ScrollBar, make<ScrollBarView, forms::ScrollBar>},
}};

} // namespace

std::unique_ptr<ControlView> makeControlView(forms::Control& control, QWidget* parent,
                                             const ViewContext& context) {
    for (const KindView& entry : kindViews)
        if (entry.kind == control.kind()) return entry.make(control, parent, context);
    return nullptr;
}

} // namespace tenacor::qt
