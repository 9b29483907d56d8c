/*
 * Dresses the steel points window and connects its boxes to the table. The count in n_barre sets
 * the number of rows; the circular panel adds up its two counts and passes the sum through that
 * same box, so both ways end in sizeTable. The area calculator stands apart and writes only to its
 * own labels.
 */
#include "steel_points_window.h"

#include "common/number_text.h"
#include "designer/section/kernel/plate_section.h"
#include "table_editing.h"

#include <string>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Diameters each calculator row offers, mm.
constexpr std::array<std::initializer_list<const char*>, 3> calculatorDiameters = {{
    {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26"},
    {"10", "12", "14", "16"},
    {"10", "12", "14", "16", "18", "20"},
}};

} // namespace

// The controls already exist when this body runs, because the member initialisers in the class add
// them. Handlers are connected last, so the starting texts and choices set above them run none of
// these handlers.
Acciaio::Acciaio(Program& program) : Form(program, Name) {
    setCaption("Steel");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, 2505, 5200);
    barCountLabel.setCaption("N° Barre di Acciaio");
    unitLabel.setCaption("Unità di misura:");
    unitLabel.setVisible(false);
    unita_misura.setVisible(false);
    unita_misura.setForeColor(colors::red);
    barre_sezione.setCols(4);
    barre_sezione.setRows(2);
    barre_sezione.setColWidth(0, 370);
    for (int c = 1; c <= 3; ++c)
        barre_sezione.setColWidth(c, 550);
    barre_sezione.setTextMatrix(0, 1, "X");
    barre_sezione.setTextMatrix(0, 2, "Y");
    barre_sezione.setTextMatrix(0, 3, "AREA");
    connectCellEditing(barre_sezione);
    confirm.setCaption("CONFERMA");

    circularSection.setCaption("SEZIONE CIRCOLARE");
    add<Label>("Label4", &circularSection, 120, 330, 1600, 255).setCaption("N° Barre di Acciaio");
    add<Label>("Label5", &circularSection, 120, 690, 1600, 255).setCaption("Copriferro");
    add<Label>("Label6", &circularSection, 120, 1050, 1600, 255).setCaption("Area");
    add<Label>("Label8", &circularSection, 120, 1440, 2700, 255)
        .setCaption("Aggiungi  Armatura non distribuita?");
    additionalYes.setCaption("Sì");
    additionalNo.setCaption("No");
    additionalNo.setValue(true);
    additionalLabel.setCaption("Quantità");
    additionalLabel.setVisible(false);
    n_barre_aggiuntive.setText("0");
    n_barre_aggiuntive.setVisible(false);
    placeLabel.setCaption("Calcola Posizione");

    calcolatore_area.setCaption("CALCOLA AREA");
    add<Label>("Label9", &calcolatore_area, 120, 1830, 1400, 255).setCaption("Totale [cm2]");
    totalArea.setCaption("1.50");
    for (const char* unit : {"mm2", "m2", "in2"})
        totalUnit.addItem(unit);
    // "cm2" is not among the added items: it is set as free text of the box, and convertTotal does
    // nothing for it.
    totalUnit.setStyle(ComboStyle::DropdownCombo);
    totalUnit.setText("cm2");
    convertedTotal.setCaption("1.50");

    // The limit is maxBars + 1 because sizeTable counts the heading row too: 100 steel points take
    // 101 rows.
    n_barre.Change += [this] { sizeTable(barre_sezione, common::pointValue(n_barre.text()), maxBars + 1); };
    n_barre.KeyPress += [this](int& key) {
        if (key == 13) sizeTable(barre_sezione, common::pointValue(n_barre.text()), maxBars + 1);
    };
    n_barre_cerchio.Change += [this] { sumCircleBars(); };
    n_barre_aggiuntive.Change += [this] { sumCircleBars(); };
    // Both choices leave n_barre disabled, since in this panel the count is the sum made by
    // sumCircleBars. Only this one opens the table for typing.
    additionalYes.Click += [this] {
        n_barre_aggiuntive.setVisible(true);
        additionalLabel.setVisible(true);
        barCountLabel.setEnabled(true);
        n_barre.setEnabled(false);
        barre_sezione.setEnabled(true);
    };
    additionalNo.Click += [this] {
        n_barre_aggiuntive.setVisible(false);
        additionalLabel.setVisible(false);
        barCountLabel.setEnabled(true);
        n_barre.setEnabled(false);
        barre_sezione.setEnabled(false);
    };
    // Each handler keeps its own copy of the row. That copy is three pointers to controls, so it
    // does not depend on the loop variable.
    for (const CalculatorRow& r : calculatorRows) {
        r.quantity->Change += [this, r] { computeCalculatorRow(r); };
        r.diameter->Click += [this, r] { computeCalculatorRow(r); };
    }
    totalUnit.Click += [this] { convertTotal(); };
    // The window is only hidden: scrivi_dati reads n_barre and barre_sezione from this form's
    // controls.
    confirm.Click += [this] { hide(); };
}

// Runs as the initialiser of calculatorRows, so calcolatore_area has to stay declared before that
// array. k goes from 0 to 2, as it also indexes calculatorDiameters; the rows stand at 300, 780
// and 1260.
Acciaio::CalculatorRow Acciaio::makeRow(int k) {
    const int top = 300 + k * 480;
    const std::string n = std::to_string(k + 1);
    CalculatorRow r{&add<TextBox>("quantita(" + n + ")", &calcolatore_area, 120, top, 500, 285),
                    &add<ComboBox>("diametro(" + n + ")", &calcolatore_area, 720, top, 700, 315),
                    &add<Label>("area(" + n + ")", &calcolatore_area, 1560, top + 30, 900, 255)};
    r.quantity->setText("1");
    for (const char* d : calculatorDiameters[static_cast<std::size_t>(k)])
        r.diameter->addItem(d);
    r.diameter->selectQuietly(0);
    r.area->setCaption("0.50");
    return r;
}

void Acciaio::computeCalculatorRow(const CalculatorRow& r) {
    const double d = common::pointValue(r.diameter->text()); // mm
    const double q = common::pointValue(r.quantity->text());
    // Two bars of 16 mm: 256 * 0.7854 * 2 = 402.1 mm², divided by 100 to give 4.02 cm².
    r.area->setCaption(numberText(d * d * 0.7854 * q / 100)); // cm²
    convertTotal();
}

void Acciaio::convertTotal() {
    const double value = common::pointValue(totalArea.caption()); // cm²
    if (totalUnit.text() == "mm2") convertedTotal.setCaption(numberText(value * 100));
    if (totalUnit.text() == "m2") convertedTotal.setCaption(numberText(value / 10000));
}

void Acciaio::sumCircleBars() {
    const double sum =
        common::pointValue(n_barre_cerchio.text()) + common::pointValue(n_barre_aggiuntive.text());
    // The table is sized from the text just written, so box and table agree: 8 bars on the circle
    // and 2 additional ones give 10, hence 11 rows with the heading.
    n_barre.setText(numberText(sum));
    sizeTable(barre_sezione, common::pointValue(n_barre.text()), maxBars + 1);
}

} // namespace tenacor::designer::section
