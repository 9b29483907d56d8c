// Builds the rebar input window: its controls, their looks and the two looks of an input box.
#include "riprese1.h"

#include "common/language.h"
#include "common/looks.h"
#include "input_texts.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

namespace {

constexpr Color frameColour = 0xFAF3EE;
constexpr Color advancedColour = 0xFFC0C0;

Font italic(double size) {
    Font f = fontOf("Times New Roman", size);
    f.italic = true;
    return f;
}

} // namespace

void openBox(Control& box) {
    box.setBackColor(colors::windowBackground);
    box.setLocked(false);
    box.setEnabled(true);
}

void lockBox(Control& box) {
    box.setBackColor(frameColour);
    box.setLocked(true);
    box.setEnabled(false);
}

void Riprese1::focusInView(Control& control) {
    for (Control* c = control.container(); c != nullptr; c = c->container())
        if (c->kind() == ControlKind::Frame && !c->visible()) c->setVisible(true);
    while (Control* panel = control.coveredBy())
        panel->setVisible(false);
    control.setFocus();
}

namespace {

// The room the verdict line takes at the top of the results frame [twips].
constexpr int verdictRoom = 600;

} // namespace

Riprese1::Riprese1(Program& program) : Form(program, Name) {
    setMdiChild(true);
    setCaption("Dati");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(frameColour);
    setFont(fontOf("Times New Roman", 8.25, true));
    // Without a border the window is all client area; the results frame below the commands holds
    // the verdict line above its rows.
    setClientSize(18795, 12825 + verdictRoom);
    for (Control* c : controls())
        if (c->container() == &Frame3 && c != &verdict) c->move(c->left(), c->top() + verdictRoom);
    Frame3.move(Frame3.left(), Frame3.top(), Frame3.width(), Frame3.height() + verdictRoom);
    verdict.setWordWrap(true);
    verdict.setFont(fontOf("MS Sans Serif", 8.25, true));

    typedBoxes_ = {
        {&NEd, KeyFilter::filtro_con_segno},
        {&VEd, KeyFilter::filtro_con_segno},
        {&MEd, KeyFilter::filtro_con_segno},
        {&angolo_tirante_puntone, KeyFilter::filtro_positivo},
        {&estensione_sollecitazione, KeyFilter::filtro_positivo},
        {&larghezza_esistente, KeyFilter::filtro_positivo},
        {&altezza_esistente, KeyFilter::filtro_positivo},
        {&Ephisup, KeyFilter::filtro_intero},
        {&Essup, KeyFilter::filtro_positivo},
        {&Ecsup, KeyFilter::filtro_positivo},
        {&Ephiinf, KeyFilter::filtro_intero},
        {&Esinf, KeyFilter::filtro_positivo},
        {&Ecinf, KeyFilter::filtro_positivo},
        {&Ealfa3sup, KeyFilter::filtro_decimale},
        {&Ealfa3inf, KeyFilter::filtro_decimale},
        {&Eptrasv, KeyFilter::filtro_decimale},
        {&larghezza_nuova, KeyFilter::filtro_positivo},
        {&altezza_nuova, KeyFilter::filtro_positivo},
        {&ssup, KeyFilter::filtro_positivo},
        {&csup, KeyFilter::filtro_positivo},
        {&sinf, KeyFilter::filtro_positivo},
        {&cinf, KeyFilter::filtro_positivo},
        {&alfa3sup, KeyFilter::filtro_decimale},
        {&alfa3inf, KeyFilter::filtro_decimale},
        {&ptrasv, KeyFilter::filtro_decimale},
    };

    const char* italianSketches[] = {"OLE1", "OLE3", "OLE4", "OLE5", "OLE6"};
    const char* englishSketches[] = {"OLE7", "OLE8", "OLE9", "OLE10", "OLE11"};
    for (int i = 0; i < 5; ++i) {
        sketches[static_cast<std::size_t>(i)] =
            &add<Document>(italianSketches[i], nullptr, 3600, 7080, 10575, 5655);
        sketches[static_cast<std::size_t>(i + 5)] =
            &add<Document>(englishSketches[i], nullptr, 3600, 7080, 10575, 5655);
    }
    for (int i = 0; i < 5; ++i) {
        sketches[static_cast<std::size_t>(i)]->setRichText(sketchText(i + 1, common::Italian));
        sketches[static_cast<std::size_t>(i + 5)]->setRichText(sketchText(i + 1, common::English));
    }
    for (Document* sketch : sketches) {
        sketch->setBackColor(colors::white);
        sketch->setVisible(false);
    }

    // Looks: frames in 12-point bold, labels, boxes and lists in 9.75-point italic.
    for (Control* c : controls()) {
        switch (c->kind()) {
        case ControlKind::Frame: c->setFont(fontOf("Times New Roman", 12, true)); break;
        case ControlKind::Label:
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::OptionButton: c->setFont(italic(9.75)); break;
        default: break;
        }
        if (c->kind() != ControlKind::TextBox && c->kind() != ControlKind::ComboBox &&
            c->kind() != ControlKind::Document && c->kind() != ControlKind::PictureBox)
            c->setBackColor(frameColour);
        if (c->kind() == ControlKind::Image && c->width() == 255) {
            auto* icon = static_cast<Image*>(c);
            icon->setPicture("immagini/aiuto.png");
            icon->setStretch(true);
            icon->setMousePointer(MousePointer::Hand);
        }
    }
    for (Frame* advanced : {&Frame9, &Frame10}) {
        advanced->setBackColor(advancedColour);
        for (Control* c : controls())
            if (c->container() == advanced && c->kind() != ControlKind::TextBox &&
                c->kind() != ControlKind::ComboBox)
                c->setBackColor(advancedColour);
        advanced->setVisible(false);
    }
    for (Button* plus : {&Command5, &Command7}) {
        plus->setCaption("+");
        plus->setFont(fontOf("Times New Roman", 18, true));
        plus->setBackColor(advancedColour);
    }
    for (Button* close : {&Command6, &Command8})
        close->setFont(fontOf("Times New Roman", 8.25, true));
    for (Button* command : {&Command1, &Command2, &Command3}) {
        command->setFont(fontOf("Times New Roman", 12, true));
        command->setBackColor(advancedColour);
    }
    for (Label* l : {&Label67, &Label68, &Label69, &Label70, &Label71, &Label172, &Label36, &Label34})
        l->setWordWrap(true);
    for (Label* alpha : {&Label119, &Label121, &Label126, &Label124}) {
        alpha->setCaption("a");
        alpha->setFont(fontOf("Symbol", 12));
    }
    const std::pair<Label*, const char*> indices[] = {
        {&Label119Index, "3"}, {&Label121Index, "4"}, {&Label126Index, "1"}, {&Label124Index, "3"}};
    for (const auto& [label, digit] : indices) {
        label->setCaption(digit);
        label->setFont(italic(8.25));
    }
    for (Label* mm : {&unitWidthNew, &unitHeightNew, &unitSsup, &unitCsup, &unitSinf, &unitCinf,
                      &unitWidthExisting, &unitHeightExisting, &unitEphisup, &unitEssup, &unitEcsup,
                      &unitEphiinf, &unitEsinf, &unitEcinf, &unitLvsup, &unitLvinf, &Label37})
        mm->setCaption("mm");
    for (Label* kN : {&unitNtotRdsup, &unitNtotRdinf})
        kN->setCaption("kN");
    for (Label* ml : {&unitVmsup, &unitVminf})
        ml->setCaption("ml");
    Label12.setCaption("kN/m");
    Label14.setCaption("kN/m");
    Label16.setCaption("kNm/m");
    Label20.setCaption("°");
    Label1.setCaption("MPa");
    Label65.setCaption("MPa");
    tipo_acciaio.setFont(fontOf("Times New Roman", 9.75, true));
    tipo_acciaio.setCaption("B 500 B");
    for (Label* heading : {&Label106, &Label105})
        heading->setFont(fontOf("Times New Roman", 12, true));
    for (Label* count : {&nbarresup, &nbarreinf}) {
        count->setFont(fontOf("Times New Roman", 9.75, true));
        count->setAlignment(Alignment::Right);
    }
    for (TextBox* result : {&lvsup, &NtotRdsup, &Vmsup, &lvinf, &NtotRdinf, &Vminf}) {
        result->setBorder(false);
        result->setLocked(true);
        result->setEnabled(false);
        result->setBackColor(frameColour);
        result->setFont(fontOf("Times New Roman", 9.75, true));
    }
    messaggio_riprese.setFont(fontOf("Times New Roman", 9.75, true));
    messaggio_riprese.setWordWrap(true);
    const std::pair<Image*, const char*> pictures[] = {{&Image7, "immagini/applicazione_1.png"},
                                                       {&Image8, "immagini/applicazione_2.png"},
                                                       {&Image9, "immagini/applicazione_3.png"},
                                                       {&Image10, "immagini/applicazione_4.png"},
                                                       {&Image11, "immagini/applicazione_5.png"}};
    for (const auto& [image, file] : pictures) {
        image->setPicture(file);
        image->setStretch(true);
        image->setMousePointer(MousePointer::Hand);
    }
    Text15.setBorder(false);
    Text15.setBackColor(frameColour);
    Command2.setVisible(false);
    Command3.setVisible(false);
    buildInfoPanels();

    // The built-in captions are the Italian ones.
    for (const Caption& c : captions())
        if (Control* target = find(c.control)) target->setCaption(c.italian);
    connectRoutines();
    Load += [this] { setUpOnLoad(); };
}

} // namespace tenacor::rebar::input
