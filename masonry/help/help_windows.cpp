/*
 * Shows formatted help pages, one window per topic and language, all driven by a single table.
 * defineWindows registers a factory for every window name and has to run before apri_aiuto, which
 * finds the topic by its icon, picks the window by language, shows it and fits it to its text.
 * Ordinary pages stretch with their window, whereas the lever-arm pair lays itself out on loading
 * and shifts its page with scroll bars when the screen is too small. Registering, opening and
 * closing read the window names from the same table, so they stay in step.
 */
#include "help_windows.h"

#include "common/language.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tenacor::masonry::help {

using namespace tenacor::forms;

namespace {

// One topic in both languages. The members point to string literals, which live as long as the
// program, so windows and lambdas may keep the bare pointers.
struct Argument {
    const char* icon;
    const char* windowIt;
    const char* windowEn;
    const char* textIt;
    const char* textEn;
};

// A further topic needs no more than a further row, and the row order sets the order of
// helpWindowNames. The texts are markup handed unchanged to setRichText and measured from there,
// so a longer text gives a higher window, up to the limit of the screen.
constexpr Argument arguments[] = {
    {"Image12", "Help1M", "Help1MEN",
     "<h3>Elemento di muratura</h3><p>Scegliere il tipo di elemento: resistenza a compressione "
     "<i>f</i><sub>b</sub>, "
     "densità e dimensioni seguono dalla scelta.</p>",
     "<h3>Masonry unit</h3><p>Choose the unit: compressive strength <i>f</i><sub>b</sub>, density and "
     "dimensions "
     "follow from the choice.</p>"},
    {"Image35", "Help2M", "Help2MEN",
     "<h3>Giunti</h3><p>Indicare se i giunti sono riempiti di malta, la classe della malta e lo spessore dei "
     "giunti. Con giunti non riempiti la distanza dai giunti verticali riduce la resistenza (α<sub>j</sub> = "
     "0,75 per <i>d</i><sub>min</sub> ≤ <i>c</i><sub>min</sub>).</p>",
     "<h3>Joints</h3><p>State whether the joints are filled with mortar, the mortar class and the joint "
     "thickness. With joints not filled the distance to the vertical joints reduces the resistance "
     "(α<sub>j</sub> = 0.75 for <i>d</i><sub>min</sub> ≤ <i>c</i><sub>min</sub>).</p>"},
    {"aiuto9", "Help3M", "Help3MEN",
     "<h3>Barra filettata</h3><p>Diametro della barra (8, 10 o 12 mm) e classe dell'acciaio (5.8, 6.8 o "
     "inossidabile A4-70).</p>",
     "<h3>Threaded rod</h3><p>Rod diameter (8, 10 or 12 mm) and steel class (5.8, 6.8 or stainless "
     "A4-70).</p>"},
    {"aiuto12", "Help4M", "Help4MEN",
     "<h3>Prodotto</h3><p>Tenacor GM Brick, resina poliestere per ancoraggi in muratura piena, semipiena e "
     "forata secondo ETAG 029.</p>",
     "<h3>Product</h3><p>Tenacor GM Brick, polyester resin for anchors in solid, perforated and hollow "
     "masonry "
     "after ETAG 029.</p>"},
    {"aiuto13", "Help5M", "Help5MEN",
     "<h3>Campo di temperatura</h3><p>Temperatura di esercizio del supporto: a lungo termine / a breve "
     "termine.</p>",
     "<h3>Service temperature</h3><p>Service temperature of the base material: long term / short term.</p>"},
    {"aiuto10", "Help6M", "Help6MEN",
     "<h3>Numero di ancoraggi</h3><p>Uno, due (in fila lungo la parete, interasse <i>s</i><sub>1</sub>) o "
     "quattro ancoraggi (interassi <i>s</i><sub>1</sub> e <i>s</i><sub>2</sub>).</p>",
     "<h3>Number of anchors</h3><p>One, two (in a row along the wall, spacing <i>s</i><sub>1</sub>) or four "
     "anchors (spacings <i>s</i><sub>1</sub> and <i>s</i><sub>2</sub>).</p>"},
    {"aiuto14", "Help7M", "Help7MEN",
     "<h3>Geometria di fissaggio</h3><p><i>c</i><sub>1</sub> e <i>c</i><sub>2</sub> sono le distanze dalle "
     "estremità sinistra e destra della parete, <i>c</i><sub>3</sub> e <i>c</i><sub>4</sub> dai bordi "
     "superiore "
     "e inferiore; una casella vuota indica che da quel lato non c'è bordo.</p>",
     "<h3>Anchorage geometry</h3><p><i>c</i><sub>1</sub> and <i>c</i><sub>2</sub> are the distances to the "
     "left "
     "and right end of the wall, <i>c</i><sub>3</sub> and <i>c</i><sub>4</sub> to the upper and lower edge; "
     "an "
     "empty box means no edge on that side.</p>"},
    {"aiuto6", "Help8M", "Help8MEN",
     "<h3>Braccio di leva</h3><p>Il taglio agisce <b>senza braccio di leva</b> quando l'elemento fissato è "
     "metallico, appoggiato direttamente alla muratura o su uno strato di malta di resistenza almeno 30 "
     "N/mm², "
     "ed è a contatto con l'ancorante per tutto il suo spessore.</p><p>Negli altri casi il braccio di leva è "
     "<i>l</i> = <i>a</i><sub>3</sub> + <i>e</i><sub>1</sub>, dove <i>e</i><sub>1</sub> è la distanza del "
     "carico di taglio dalla superficie della parete e <i>a</i><sub>3</sub> = 0,5 <i>d</i>.</p><p>Con il "
     "braccio di leva la resistenza a taglio dell'acciaio è il momento resistente a flessione della barra, "
     "ridotto dalla trazione che la barra porta, diviso per <i>l</i>. Con uno strato portante (R &gt; 30 "
     "MPa) una distanza <i>e</i><sub>1</sub> non maggiore di metà del diametro della barra vale come taglio "
     "senza braccio di leva.</p>",
     "<h3>Lever arm</h3><p>Shear acts <b>without lever arm</b> when the fixture is made of metal, laid "
     "directly "
     "on the masonry or on a mortar layer of at least 30 N/mm², and in contact with the anchor over its "
     "whole "
     "thickness.</p><p>Otherwise the lever arm is <i>l</i> = <i>a</i><sub>3</sub> + <i>e</i><sub>1</sub>, "
     "where <i>e</i><sub>1</sub> is the distance of the shear load from the wall face and "
     "<i>a</i><sub>3</sub> "
     "= 0.5 <i>d</i>.</p><p>With a lever arm the steel shear resistance is the bending resistance of the "
     "rod, reduced by the tension the rod carries, divided by <i>l</i>. With a bearing layer (R &gt; 30 MPa) "
     "a distance <i>e</i><sub>1</sub> of at most half the rod diameter counts as shear without lever "
     "arm.</p>"},
    {"aiuto15", "Help9M", "Help9MEN",
     "<h3>Verifiche a trazione</h3><p>Rottura dell'acciaio, pull-out, rottura del mattone e pull-out di un "
     "mattone; β<sub>N</sub> = N<sub>Sd</sub> / N<sub>Rd</sub> ≤ 1.</p>",
     "<h3>Tension checks</h3><p>Steel failure, pull-out, brick breakout and pull-out of one brick; "
     "β<sub>N</sub> = N<sub>Sd</sub> / N<sub>Rd</sub> ≤ 1.</p>"},
    {"aiuto16", "Help10M", "Help10MEN",
     "<h3>Verifiche a taglio</h3><p>Rottura dell'acciaio, rottura locale del mattone, rottura del bordo ed "
     "estrazione di un mattone; β<sub>V</sub> = V<sub>Sd</sub> / V<sub>Rd</sub> ≤ 1.</p>",
     "<h3>Shear checks</h3><p>Steel failure, local brick failure, brick edge failure and pushing out of one "
     "brick; β<sub>V</sub> = V<sub>Sd</sub> / V<sub>Rd</sub> ≤ 1.</p>"},
    {"aiuto17", "Help11M", "Help11MEN",
     "<h3>Azione combinata</h3><p>β<sub>N,max</sub> + β<sub>V,max</sub> ≤ 1,2 per il mattone pieno e ≤ 1,0 "
     "per "
     "gli altri elementi.</p>",
     "<h3>Combined load</h3><p>β<sub>N,max</sub> + β<sub>V,max</sub> ≤ 1.2 for the solid brick and ≤ 1.0 for "
     "the other units.</p>"},
    {"Image1", "Help12M", "Help12MEN",
     "<h3>Distanza dai bordi</h3><p>La distanza dal bordo non può essere minore di <i>c</i><sub>min</sub>. "
     "Un "
     "bordo confinato è un bordo trattenuto da un elemento strutturale (solaio, pilastro).</p>",
     "<h3>Edge distance</h3><p>The edge distance cannot be below <i>c</i><sub>min</sub>. A confined edge is "
     "held "
     "by a structural member (slab, column).</p>"},
    {"Image2", "Help13M", "Help13Men",
     "<h3>Distanza dai giunti verticali</h3><p><i>d</i><sub>min</sub> è la distanza minima dell'ancorante "
     "dai "
     "giunti verticali della muratura.</p>",
     "<h3>Distance to the vertical joints</h3><p><i>d</i><sub>min</sub> is the smallest distance of the "
     "anchor "
     "from the vertical joints of the masonry.</p>"},
};

// Every page is as wide as this and as high as its text; the lever-arm page, the longest, is wider.
constexpr int pageWidth = 7200;
// Not cut down to the screen as pageWidth is: on a narrow screen the horizontal bar gives access
// to the rest.
constexpr int leverWidth = 9000;
// The blank border around the text, and the room kept free for the desktop's task bar [twips].
constexpr int textMargin = 180;
// Taken off the screen height in apri_aiuto; the scrolling pair keeps its own allowances of 500
// and 1000 twips.
constexpr int taskBar = 600;

// A help page: its text on white fills the window below the title, whatever size it is given.
class HelpWindow : public Form {
public:
    // OLE1 is declared further down but is initialised before this body runs, so it can be set up
    // here.
    HelpWindow(Program& program, std::string name, const char* text, bool italian)
        : Form(program, std::move(name)) {
        setCaption(italian ? "Aiuto" : "Help");
        setBorderStyle(BorderStyle::FixedSingle);
        setMinButton(false);
        setMaxButton(false);
        setBackColor(colors::white);
        setIcon("immagini/muratura/aiuto.png");
        OLE1.setBackColor(colors::white);
        OLE1.setFont(fontOf("Arial", 11));
        OLE1.setMargin(textMargin);
        OLE1.setBorder(false);
        OLE1.setRichText(text);
        // A virtual call inside a constructor reaches this class's own version, so the page of a
        // ScrollingHelp also starts out filling its window, although its override does nothing.
        fill();
        // The move that apri_aiuto makes after showing the window arrives here, and the page
        // follows. By then the call reaches the override of the derived class, which leaves a
        // scrolling page alone.
        Changed += [this](Property what) {
            if (what == Property::Geometry) fill();
        };
    }
    // These measures last only until the constructor calls fill.
    Document& OLE1 = add<Document>("OLE1", nullptr, 0, 0, 10800, 13300);

    // The outer height that shows the whole text in a window `larghezza` twips wide, in whole
    // pixels as the screen lays it out.
    int pageHeight(int fieldWidth) const {
        // The frame is the outer size less the client size, so the height for a given width can be
        // asked before the window has that width.
        const int frameX = width() - clientWidth();
        const int frameY = height() - clientHeight();
        // The text wraps within the client width, not the outer one, and is measured with the font
        // and margin that OLE1 displays, so that both agree.
        const double text =
            textMetrics().richTextHeightTwips(OLE1.richText(), OLE1.font(), fieldWidth - frameX, textMargin);
        const int pixel = program().services().screen().twipsPerPixelY;
        // Rounded up so that no fraction of the last pixel row is lost: 3001 twips at 15 per pixel
        // give 200.07, hence 201 pixels or 3015 twips, and the frame comes on top. The text height
        // is a double, so the division keeps its fraction.
        return static_cast<int>(std::ceil(text / pixel)) * pixel + frameY;
    }

protected:
    // The page moves with the scroll bars of the lever-arm window; elsewhere it stays at the corner.
    virtual void fill() { OLE1.move(0, 0, clientWidth(), clientHeight()); }
};

// The lever-arm pair: as high as its text, with a scroll bar where the screen is lower than that.
class ScrollingHelp : public HelpWindow {
public:
    ScrollingHelp(Program& program, std::string name, const char* text, bool italian)
        : HelpWindow(program, std::move(name), text, italian) {
        VScroll1.orientation = ScrollBar::Orientation::Vertical;
        HScroll1.orientation = ScrollBar::Orientation::Horizontal;
        VScroll1.setVisible(false);
        HScroll1.setVisible(false);
        // apri_aiuto returns right after showing these windows, so this handler alone settles
        // their place and size.
        Load += [this] { carica_aiuto_scorrevole(); };
        // Both events lead to the same method. If they report the same value twice, the second
        // call shifts the page by zero.
        for (Event<>* e : {&VScroll1.Change, &VScroll1.Scroll})
            *e += [this] { scroll(true); };
        for (Event<>* e : {&HScroll1.Change, &HScroll1.Scroll})
            *e += [this] { scroll(false); };
    }
    ScrollBar& VScroll1 = add<ScrollBar>("VScroll1", nullptr, 10680, 0, 255, 12990);
    ScrollBar& HScroll1 = add<ScrollBar>("HScroll1", nullptr, 0, 12960, 10695, 255);

    // The height of the whole page, which the vertical bar scrolls through [twips].
    int contentHeight() const { return height_; }

protected:
    // The page keeps the size of its text; the bars move it.
    void fill() override {}

private:
    // Lays the page out at full size first and only then cuts the window down, one direction at a
    // time. The order matters because OLE1 takes its size from the client area and the tests below
    // compare the full window with the screen.
    void carica_aiuto_scorrevole() {
        const int fieldWidth = leverWidth;
        move(0, 0, fieldWidth, height());
        // Holds text and frame together and keeps the full height when the window is shortened
        // below, since the scroll range is derived from it.
        height_ = pageHeight(fieldWidth);
        move(0, 0, fieldWidth, height_);
        // Done by hand because fill does nothing in this class. It must come before the window
        // shrinks, or the page would be cut to the visible part with nothing left to scroll to.
        OLE1.move(0, 0, clientWidth(), clientHeight());
        VScroll1.move(clientWidth() - VScroll1.width(), 0, VScroll1.width(), VScroll1.height());
        HScroll1.move(0, clientHeight() - HScroll1.height(), HScroll1.width(), HScroll1.height());
        const services::ScreenMetrics screen = program().services().screen();
        // On a screen 11520 twips high the limit is 11020, so a page of 12000 gets the bar: the
        // bar becomes 10520 high, the window 10820, and the range runs from 0 to 1480, the part of
        // the page beyond the length of the bar.
        if (screen.heightTwips - 500 < height()) {
            VScroll1.setVisible(true);
            VScroll1.move(VScroll1.left(), VScroll1.top(), VScroll1.width(), screen.heightTwips - 1000);
            const int bar = static_cast<std::int16_t>(VScroll1.height());
            move(left(), top(), width(), bar + 300);
            VScroll1.setRange(0, height_ - bar);
            // Ten pixels a step, such as 150 twips at 15 per pixel, for small and large changes
            // alike.
            VScroll1.smallChange = 10 * screen.twipsPerPixelY;
            VScroll1.largeChange = VScroll1.smallChange;
        }
        // The same scheme across: with a width of 9000 the bar appears on screens narrower than
        // 9500 twips. A screen of 9000 gives a bar of 8000, a window of 8300 and a range up to
        // 1000.
        if (screen.widthTwips - 500 < width()) {
            HScroll1.setVisible(true);
            HScroll1.move(HScroll1.left(), HScroll1.top(), screen.widthTwips - 1000, HScroll1.height());
            const int bar = static_cast<std::int16_t>(HScroll1.width());
            move(left(), top(), bar + 300, height());
            HScroll1.setRange(0, fieldWidth - bar);
            HScroll1.smallChange = 10 * screen.twipsPerPixelX;
            HScroll1.largeChange = HScroll1.smallChange;
        }
        // The page has just been put at the corner, so the remembered offsets must be zero as
        // well, or the first scroll would shift it by a wrong amount.
        verticalPosition_ = 0;
        horizontalPosition_ = 0;
    }

    // Every control but the bars sits at its place in the layout moved by the bar's value.
    void scroll(bool vertical) {
        // A reference, so that the assignment after the loop updates the member of the direction
        // being scrolled.
        int& position = vertical ? verticalPosition_ : horizontalPosition_;
        const int scrolled = vertical ? VScroll1.value() : HScroll1.value();
        for (Control* c : controls()) {
            if (c == &VScroll1 || c == &HScroll1) continue;
            if (vertical) {
                c->move(c->left(), c->top() + position - scrolled);
            } else {
                c->move(c->left() + position - scrolled, c->top());
            }
        }
        // Stored only after the loop, as every control needs the old offset to get back to its
        // layout place. Going from 150 to 300, a control at -150 moves to -150 + 150 - 300 = -300.
        position = scrolled;
    }

    // Zero until the window has loaded, so contentHeight tells nothing before that.
    int height_ = 0;
    int verticalPosition_ = 0;
    int horizontalPosition_ = 0;
};

// Compares the text, not the pointers, and returns a row of the static table, or null for an
// unknown icon, which the caller must check.
const Argument* argument(const std::string& icon) {
    for (const Argument& a : arguments)
        if (icon == a.icon) return &a;
    return nullptr;
}

} // namespace

// Built on the first call and shared afterwards, so the reference stays valid. With thirteen
// topics the Italian names take positions 0 to 12 and the English ones 13 to 25.
const std::vector<std::string>& helpWindowNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Argument& a : arguments)
            all.emplace_back(a.windowIt);
        for (const Argument& a : arguments)
            all.emplace_back(a.windowEn);
        return all;
    }();
    return names;
}

// An unknown icon, or a language other than Italian and English, opens nothing and gives no
// message.
void apri_aiuto(Program& program, const std::string& icon) {
    const Argument* a = argument(icon);
    const int code = common::lingua(program);
    if (a == nullptr || (code != common::Italian && code != common::English)) return;
    const bool it = code == common::Italian;
    Form& window = program.form(it ? a->windowIt : a->windowEn);
    window.show();
    // The lever-arm windows place and size themselves when they load.
    if (std::string(a->icon) == "aiuto6") return;
    // As high as the text, within the screen.
    const services::ScreenMetrics screen = program.services().screen();
    const int fieldWidth = std::min(pageWidth, screen.widthTwips);
    // The unchecked cast holds because defineWindows builds a HelpWindow or a class derived from
    // it for every name in the table. On a screen 11520 twips high the window gets at most 10920.
    const int windowHeight =
        std::min(static_cast<HelpWindow&>(window).pageHeight(fieldWidth), screen.heightTwips - taskBar);
    window.move(0, 0, fieldWidth, windowHeight);
}

// Walks the fixed list of names instead of the open windows, so unloading one does not disturb the
// loop, and windows of both languages are closed.
void closeHelps(Program& program) {
    for (const std::string& name : helpWindowNames())
        if (Form* f = program.loaded(name)) program.unload(*f);
}

void defineWindows(Program& program) {
    for (const Argument& a : arguments) {
        // apri_aiuto tests for the same icon. The two must agree, or a scrolling window would be
        // resized after its own layout and a plain one would never be fitted to its text.
        const bool leverArm = std::string(a.icon) == "aiuto6";
        for (const bool it : {true, false}) {
            const std::string name = it ? a.windowIt : a.windowEn;
            const char* text = it ? a.textIt : a.textEn;
            // The name is copied because the loop variable is gone by the time the program builds
            // the window; the text is a literal, so its pointer is enough.
            program.define(name, [name, text, it, leverArm](Program& p) -> std::unique_ptr<Form> {
                if (leverArm) return std::make_unique<ScrollingHelp>(p, name, text, it);
                return std::make_unique<HelpWindow>(p, name, text, it);
            });
        }
    }
}

} // namespace tenacor::masonry::help
