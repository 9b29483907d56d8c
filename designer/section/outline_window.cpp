/*
 * Keeps the vertex tables in step with the count boxes and the chosen shape. For a free polygon
 * the count sizes the table and the cells are typed; for a rectangle the corners are computed from
 * the two sides. Changing shape empties the boxes, and these writes raise the same Change handlers
 * as typing does, so their order matters. The slab has its own count and table, and showing it
 * also widens the window. Confirming hides the window and does not unload it.
 */
#include "outline_window.h"

#include "common/number_text.h"
#include "designer/section/kernel/plate_section.h"
#include "table_editing.h"

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Each width covers its frames: the shape frame ends at 60 + 2700 = 2760, the slab frame at 2820 +
// 2700 = 5520.
constexpr int widthWithoutSlab = 2856;
constexpr int widthWithSlab = 5700;

// Row 0 holds the headings and column 0 the vertex number, so vertex 1 has its X in cell (1, 1)
// and its Y in cell (1, 2).
void prepareTable(Grid& table) {
    table.setCols(3);
    table.setRows(2);
    table.setColWidth(0, 450);
    table.setColWidth(1, 800);
    table.setColWidth(2, 800);
    table.setTextMatrix(0, 1, "X");
    table.setTextMatrix(0, 2, "Y");
}

} // namespace

vertici::vertici(Program& program) : Form(program, Name) {
    setCaption("Vertices");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, widthWithoutSlab, 6900);
    shapeFrame.setCaption("Trave");
    anyShape.setCaption("Qualsiasi");
    rectangular.setCaption("Rettangolare");
    anyShape.setValue(true);
    countLabel.setCaption("N° di  Vertici");
    labelH.setCaption("H");
    labelH.setVisible(false);
    // This box occupies the same place as `n_vertici`, so only one of the two may be visible at a
    // time.
    base_sezione.setVisible(false);
    altezza_sezione.setVisible(false);
    icon.setPicture("immagini/aiuto.png");
    soletta.setCaption("Soletta");
    unita_misura.setForeColor(colors::red);
    slabFrame.setCaption("Soletta");
    slabFrame.setVisible(false);
    slabCoordinates.setCaption("Inserire coordinate");
    slabCoordinates.setValue(true);
    slabCoordinates.setEnabled(false);
    slabLabel.setCaption("N° di Vertici");
    confirm.setCaption("CONFERMA");
    prepareTable(poligono_sezione);
    prepareTable(poligono_soletta);
    connectCellEditing(poligono_sezione);
    connectCellEditing(poligono_soletta);

    // Connected after the starting values are set, so none of these handlers runs while the window
    // is being filled.
    anyShape.Click += [this] { Variazione_opzioni_vertici(); };
    rectangular.Click += [this] { Variazione_opzioni_vertici(); };
    n_vertici.Change += [this] {
        if (anyShape.value())
            sizeTable(poligono_sezione, common::pointValue(n_vertici.text()), maxVertices + 1);
        else if (rectangular.value())
            vertici_circolare();
    };
    // Sizes the table again even when the text has not changed and no Change is raised.
    n_vertici.KeyPress += [this](int& key) {
        if (key == 13) sizeTable(poligono_sezione, common::pointValue(n_vertici.text()), maxVertices + 1);
    };
    // Only the height recomputes the corners. A base written after it needs a call to
    // `vertici_circolare` to reach the table.
    altezza_sezione.Change += [this] { vertici_circolare(); };
    soletta.Click += [this] { showSlab(soletta.value() == 1); };
    shapeFrame.Click += [this] {
        if (soletta.value() != 1) slabFrame.setVisible(false);
    };
    n_vertici_soletta.Change += [this] {
        sizeTable(poligono_soletta, common::pointValue(n_vertici_soletta.text()), maxVertices + 1);
    };
    confirm.Click += [this] {
        if (anyShape.value()) {
            // The steel window and its controls are looked up by name, so a control renamed there
            // has to be renamed here too.
            Form& steel = this->program().form("Acciaio");
            steel.move(steel.left(), steel.top(), 4000, steel.height());
            steel.control("Label1").setEnabled(true);
            steel.control("n_barre").setEnabled(true);
        }
        hide();
    };
}

void vertici::Variazione_opzioni_vertici() {
    if (anyShape.value()) {
        poligono_sezione.setEnabled(true);
        n_vertici.setVisible(true);
        countLabel.setCaption("N° di vertici");
        labelH.setVisible(false);
        // Going through "0" makes the clearing below a real change even if the box was already
        // empty, so the table is sized again.
        n_vertici.setText("0");
        n_vertici.setEnabled(true);
        altezza_sezione.setVisible(false);
        icon.setVisible(true);
        base_sezione.setVisible(false);
        n_vertici.setText("");
        altezza_sezione.setText("");
        base_sezione.setText("");
    }
    if (rectangular.value()) {
        countLabel.setCaption("B");
        labelH.setVisible(true);
        labelH.setCaption("H");
        base_sezione.setVisible(true);
        base_sezione.setEnabled(true);
        altezza_sezione.setVisible(true);
        icon.setVisible(false);
        poligono_sezione.setEnabled(false);
        n_vertici.setVisible(false);
        n_vertici.setText("");
        altezza_sezione.setText("");
        base_sezione.setText("");
        // Written last, after the box was emptied, so that Change is certain to be raised; it runs
        // `vertici_circolare` with both sides already cleared.
        n_vertici.setText("4");
    }
}

void vertici::vertici_circolare() {
    if (!rectangular.value()) return;
    // One heading row and four corners.
    poligono_sezione.setRows(5);
    for (int i = 1; i <= 4; ++i)
        poligono_sezione.setTextMatrix(i, 0, std::to_string(i));
    const double B = common::pointValue(base_sezione.text());
    const double H = common::pointValue(altezza_sezione.text());
    // The corners run round the rectangle from the origin. B = 300 and H = 200 give (0, 0), (300,
    // 0), (300, 200), (0, 200).
    const double corners[4][2] = {{0, 0}, {B, 0}, {B, H}, {0, H}};
    for (int i = 0; i < 4; ++i) {
        poligono_sezione.setTextMatrix(i + 1, 1, numberText(corners[i][0]));
        poligono_sezione.setTextMatrix(i + 1, 2, numberText(corners[i][1]));
    }
}

void vertici::showSlab(bool show) {
    slabFrame.setVisible(show);
    move(left(), top(), show ? widthWithSlab : widthWithoutSlab, height());
    // The Change this raises sizes the slab table for no vertices.
    if (!show) n_vertici_soletta.setText("0");
}

} // namespace tenacor::designer::section
