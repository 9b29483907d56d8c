#include "outline_window.h"

#include "common/number_text.h"
#include "plate_section.h"
#include "table_editing.h"

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

constexpr int larghezza_senza_soletta = 2856;
constexpr int larghezza_con_soletta = 5700;

void prepareTable(Grid& tabella) {
    tabella.setCols(3);
    tabella.setRows(2);
    tabella.setColWidth(0, 450);
    tabella.setColWidth(1, 800);
    tabella.setColWidth(2, 800);
    tabella.setTextMatrix(0, 1, "X");
    tabella.setTextMatrix(0, 2, "Y");
}

} // namespace

vertici::vertici(Program& program) : Form(program, Name) {
    setCaption("Vertices");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, larghezza_senza_soletta, 6900);
    trave.setCaption("Trave");
    qualsiasi.setCaption("Qualsiasi");
    rettangolare.setCaption("Rettangolare");
    qualsiasi.setValue(true);
    etichetta_conteggio.setCaption("N° di  Vertici");
    etichetta_H.setCaption("H");
    etichetta_H.setVisible(false);
    base_sezione.setVisible(false);
    altezza_sezione.setVisible(false);
    icona.setPicture("immagini/aiuto.png");
    soletta.setCaption("Soletta");
    unita_misura.setForeColor(colors::red);
    frame_soletta.setCaption("Soletta");
    frame_soletta.setVisible(false);
    coordinate_soletta.setCaption("Inserire coordinate");
    coordinate_soletta.setValue(true);
    coordinate_soletta.setEnabled(false);
    etichetta_soletta.setCaption("N° di Vertici");
    conferma.setCaption("CONFERMA");
    prepareTable(poligono_sezione);
    prepareTable(poligono_soletta);
    connectCellEditing(poligono_sezione);
    connectCellEditing(poligono_soletta);

    qualsiasi.Click += [this] { Variazione_opzioni_vertici(); };
    rettangolare.Click += [this] { Variazione_opzioni_vertici(); };
    n_vertici.Change += [this] {
        if (qualsiasi.value())
            sizeTable(poligono_sezione, common::pointValue(n_vertici.text()), maxVertices + 1);
        else if (rettangolare.value())
            vertici_circolare();
    };
    n_vertici.KeyPress += [this](int& tasto) {
        if (tasto == 13) sizeTable(poligono_sezione, common::pointValue(n_vertici.text()), maxVertices + 1);
    };
    altezza_sezione.Change += [this] { vertici_circolare(); };
    soletta.Click += [this] { showSlab(soletta.value() == 1); };
    trave.Click += [this] {
        if (soletta.value() != 1) frame_soletta.setVisible(false);
    };
    n_vertici_soletta.Change += [this] {
        sizeTable(poligono_soletta, common::pointValue(n_vertici_soletta.text()), maxVertices + 1);
    };
    conferma.Click += [this] {
        if (qualsiasi.value()) {
            Form& acciaio = this->program().form("Acciaio");
            acciaio.move(acciaio.left(), acciaio.top(), 4000, acciaio.height());
            acciaio.control("Label1").setEnabled(true);
            acciaio.control("n_barre").setEnabled(true);
        }
        hide();
    };
}

void vertici::Variazione_opzioni_vertici() {
    if (qualsiasi.value()) {
        poligono_sezione.setEnabled(true);
        n_vertici.setVisible(true);
        etichetta_conteggio.setCaption("N° di vertici");
        etichetta_H.setVisible(false);
        n_vertici.setText("0");
        n_vertici.setEnabled(true);
        altezza_sezione.setVisible(false);
        icona.setVisible(true);
        base_sezione.setVisible(false);
        n_vertici.setText("");
        altezza_sezione.setText("");
        base_sezione.setText("");
    }
    if (rettangolare.value()) {
        etichetta_conteggio.setCaption("B");
        etichetta_H.setVisible(true);
        etichetta_H.setCaption("H");
        base_sezione.setVisible(true);
        base_sezione.setEnabled(true);
        altezza_sezione.setVisible(true);
        icona.setVisible(false);
        poligono_sezione.setEnabled(false);
        n_vertici.setVisible(false);
        n_vertici.setText("");
        altezza_sezione.setText("");
        base_sezione.setText("");
        n_vertici.setText("4");
    }
}

void vertici::vertici_circolare() {
    if (!rettangolare.value()) return;
    poligono_sezione.setRows(5);
    for (int i = 1; i <= 4; ++i)
        poligono_sezione.setTextMatrix(i, 0, std::to_string(i));
    const double B = common::pointValue(base_sezione.text());
    const double H = common::pointValue(altezza_sezione.text());
    const double angoli[4][2] = {{0, 0}, {B, 0}, {B, H}, {0, H}};
    for (int i = 0; i < 4; ++i) {
        poligono_sezione.setTextMatrix(i + 1, 1, numberText(angoli[i][0]));
        poligono_sezione.setTextMatrix(i + 1, 2, numberText(angoli[i][1]));
    }
}

void vertici::showSlab(bool mostra) {
    frame_soletta.setVisible(mostra);
    move(left(), top(), mostra ? larghezza_con_soletta : larghezza_senza_soletta, height());
    if (!mostra) n_vertici_soletta.setText("0");
}

} // namespace tenacor::designer::section
