/*
 * Shows a fixed HTML page with a picture below it, in one window class that two thin subclasses
 * fill with the Italian or the English content. The constructor lays out the whole page and
 * connects the handlers; the load handler then measures the screen, shrinks the window where
 * needed and sets up the scroll bars. Scrolling moves the controls themselves, by the difference
 * between a bar's value and the one remembered from the previous call.
 */
#include "lever_arm_help.h"

#include "platform/services/services.h"

#include <cmath>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

// The adjacent literals join into one HTML string, so the space before a closing quote is what
// keeps two words apart.
const char* const leverArmItalian =
    "<h3>Braccio di leva del carico di taglio</h3>"
    "<p>Secondo il TR 029, paragrafo 4.2.2.3, il carico di taglio agisce <b>senza braccio di leva</b> quando "
    "sono soddisfatte entrambe le condizioni seguenti:</p>"
    "<ul><li>l'elemento fissato è metallico ed è fissato direttamente al calcestruzzo, senza strato "
    "interposto oppure con uno strato di livellamento di malta con resistenza a compressione di almeno "
    "30 N/mm² e spessore fino a d/2;</li>"
    "<li>l'elemento fissato è a contatto con l'ancorante per tutto il suo spessore.</li></ul>"
    "<p>Negli altri casi il braccio di leva si calcola con l'equazione 4.2 (paragrafo 4.2.2.4):</p>"
    "<p align=\"center\"><i>l</i> = <i>a</i><sub>3</sub> + <i>e</i><sub>1</sub></p>"
    "<p>dove <i>e</i><sub>1</sub> è la distanza tra il carico di taglio e la superficie del calcestruzzo, "
    "<i>a</i><sub>3</sub> = 0,5&nbsp;<i>d</i> (figura a) oppure <i>a</i><sub>3</sub> = 0 quando una rondella "
    "e un dado sono serrati direttamente sulla superficie del calcestruzzo (figura b), e <i>d</i> è il "
    "diametro nominale dell'ancorante.</p>";

const char* const leverArmEnglish =
    "<h3>Lever arm of the shear load</h3>"
    "<p>Following TR 029, section 4.2.2.3, shear acts <b>without lever arm</b> when both of the following "
    "conditions are met:</p>"
    "<ul><li>the fixture is made of metal and is fixed directly to the concrete, without an intermediate "
    "layer or with a levelling layer of mortar with a compressive strength of at least 30 N/mm² and a "
    "thickness below d/2;</li>"
    "<li>the fixture is in contact with the anchor over its whole thickness.</li></ul>"
    "<p>Otherwise the lever arm follows equation 4.2 (section 4.2.2.4):</p>"
    "<p align=\"center\"><i>l</i> = <i>a</i><sub>3</sub> + <i>e</i><sub>1</sub></p>"
    "<p>where <i>e</i><sub>1</sub> is the distance between the shear load and the concrete surface, "
    "<i>a</i><sub>3</sub> = 0.5&nbsp;<i>d</i> (figure a) or <i>a</i><sub>3</sub> = 0 when a washer and a nut "
    "are clamped directly to the concrete surface (figure b), and <i>d</i> is the nominal diameter of the "
    "anchor.</p>";

} // namespace

HelpViewer::HelpViewer(Program& program, std::string name, const char* text, const char* figures,
                       bool italian)
    : Form(program, std::move(name)) {
    setCaption(italian ? "Aiuto" : "Help");
    setBorderStyle(BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(colors::windowBackground);
    setIcon("immagini/aiuto.png");
    // This gives 10980 by 7410 twips; the picture ends at 4320 + 3015 = 7335, just inside the
    // lower edge.
    setClientSize(pageWidth - 20, pageHeight - 405);
    // The text from its heading, on the window's white, and the figures a) and b) right below it.
    OLE1.move(0, 0, pageWidth - 20, textHeight);
    OLE1.setFont(fontOf("Arial", 10));
    OLE1.setBackColor(colors::windowBackground);
    OLE1.setRichText(text);
    Image1.setPicture(figures);
    Image1.setStretch(true);
    VScroll1.orientation = ScrollBar::Orientation::Vertical;
    HScroll1.orientation = ScrollBar::Orientation::Horizontal;
    VScroll1.setVisible(false);
    HScroll1.setVisible(false);

    // Change and Scroll share a handler: if both report the same value, the second call finds a
    // shift of 0 and moves nothing.
    Load += [this] { load(); };
    VScroll1.Change += [this] { scorri_verticale(); };
    VScroll1.Scroll += [this] { scorri_verticale(); };
    HScroll1.Change += [this] { scorri_orizzontale(); };
    HScroll1.Scroll += [this] { scorri_orizzontale(); };
}

void HelpViewer::load() {
    // Starts from the full page size, 11000 by 7815 twips, so that both screen tests below compare
    // against the whole page.
    move(0, 0, pageWidth, pageHeight);
    const services::ScreenMetrics screen = program().services().screen();
    if (screen.heightTwips - 500 >= height()) {
        VScroll1.setVisible(false);
    } else {
        VScroll1.setVisible(true);
        // The bar's length stands for the visible part of the page. On a screen 7200 twips high
        // the bar is 6200 long, the window 6500 high, and the range runs from 0 to 7815 - 6200 =
        // 1615.
        VScroll1.move(VScroll1.left(), VScroll1.top(), VScroll1.width(), screen.heightTwips - 1000);
        const int length = VScroll1.height();
        move(left(), top(), width(), length + 300);
        VScroll1.setRange(0, pageHeight - length);
        // Ten pixels a step, converted to twips because the range and the control positions are in
        // twips.
        VScroll1.smallChange = 10 * screen.twipsPerPixelY;
        VScroll1.largeChange = VScroll1.smallChange;
    }
    // The width is judged separately, so either bar can appear without the other; the page fits
    // from a screen width of 11500 twips.
    if (screen.widthTwips - 500 >= width()) {
        HScroll1.setVisible(false);
    } else {
        HScroll1.setVisible(true);
        HScroll1.move(HScroll1.left(), HScroll1.top(), screen.widthTwips - 1000, HScroll1.height());
        const int length = HScroll1.width();
        move(left(), top(), length + 300, height());
        HScroll1.setRange(0, pageWidth - length);
        HScroll1.smallChange = 10 * screen.twipsPerPixelX;
        HScroll1.largeChange = HScroll1.smallChange;
    }
    // A bar stands at the edge of the window as it was sized, not at its place on the whole page,
    // which a smaller window leaves outside.
    if (VScroll1.visible())
        VScroll1.move(clientWidth() - VScroll1.width(), 0, VScroll1.width(), VScroll1.height());
    if (HScroll1.visible())
        HScroll1.move(0, clientHeight() - HScroll1.height(), HScroll1.width(), HScroll1.height());
}

void HelpViewer::scorri_verticale() {
    // Going from 0 to 150 gives a shift of -150, so the content rises as the bar goes down. The
    // positions are changed by steps, not recomputed, so the remembered value must be updated
    // after each move or the next shift would count the same distance again.
    const int shift = previousVertical_ - VScroll1.value();
    // The bars are left out because they would otherwise scroll away with the page.
    for (Control* c : controls())
        if (c != &VScroll1 && c != &HScroll1) c->move(c->left(), c->top() + shift);
    previousVertical_ = VScroll1.value();
}

void HelpViewer::scorri_orizzontale() {
    // Same method as the vertical handler, with its own remembered value, so the two directions do
    // not disturb each other.
    const int shift = previousHorizontal_ - HScroll1.value();
    for (Control* c : controls())
        if (c != &VScroll1 && c != &HScroll1) c->move(c->left() + shift, c->top());
    previousHorizontal_ = HScroll1.value();
}

// The name and the text are static, so they can be handed to the base constructor before this
// object's own part exists.
Help6::Help6(Program& program)
    : HelpViewer(program, Name, leverArmItalian, "immagini/braccio_leva.png", true) {}

// The English figures write the decimal point, as the English text does.
Help6EN::Help6EN(Program& program)
    : HelpViewer(program, Name, leverArmEnglish, "immagini/braccio_leva_en.png", false) {}

} // namespace tenacor::designer::input
