/*
 * Moves the masonry design between the input window and its project file, and puts the window into
 * the new-design state. Opening runs in a fixed order: the question about unsaved work, the choice
 * of a file, the reading and checking of its values, the reset, then the values put into the
 * boxes. Saving goes the other way, from window values to text to file. Both directions share one
 * order of values, so the line table, the writer and Aprifile must change together. A completed
 * command also settles the mark that the next question about unsaved work relies on.
 */
#include "project_commands.h"

#include "common/language.h"
#include "common/project_files.h"
#include "common/unsaved_changes.h"
#include "common/warning_box.h"
#include "masonry/help/help_windows.h"
#include "muratura.h"
#include "project_file.h"
#include "project_file_texts.h"
#include "saved_state.h"

#include <algorithm>

namespace tenacor::masonry::input {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

// Sets a list's position, running its rule only when the position changes.
void choose(ComboBox& list, int index) {
    if (list.listIndex() != index) list.setListIndex(index);
}

void tick(CheckBox& tick, int value) {
    if (tick.value() != value) tick.setValue(value);
}

} // namespace

// Each selectQuietly is followed by a direct call of the list's rule, so that the rule runs even
// when the position was already the right one.
void resetToNewProject(Program& program) {
    auto& m = program.form<Muratura>();
    m.numero_ancoranti.selectQuietly(2);
    m.aggiorna_numero_ancoranti();
    m.tipo_elemento.selectQuietly(0);
    m.aggiorna_unita_muratura();
    m.braccio_leva.selectQuietly(0);
    m.aggiorna_braccio_leva();
    choose(m.d, 0);
    choose(m.tessitura, 0);
    tick(m.parete_intonacata, 0);
    choose(m.riempimento_giunti, 1);
    choose(m.classe_malta, 0);
    choose(m.prodotto, 0);
    choose(m.campo_temperatura, 0);
    choose(m.condizione_foro, 0);
    m.spessore_giunto.setText("5");
    choose(m.classe_acciaio, 0);
    m.alfaM.setText("1");
    m.sigmad.setText("0");
    m.fb.setText("73");
    m.rhom.setText("1700");
    m.bb.setText("120");
    m.lb.setText("240");
    m.hb.setText("60");
    tick(m.spunta_confinamento1, 1);
    tick(m.spunta_confinamento2, 1);
    for (TextBox* box : {&m.h, &m.s1, &m.s2, &m.c1, &m.c3, &m.c2, &m.c4, &m.dmin, &m.NSd, &m.eN1, &m.eN2,
                         &m.VSd1, &m.VSd2, &m.eV1, &m.eV2, &m.MSd1, &m.MSd2, &m.MSd3})
        box->setText("");
    // Must follow the loop, which has just emptied h: it starts with the 120 put into bb above.
    m.h.setText(m.bb.text());
    help::closeHelps(program);
}

bool Salvafile(Program& program, const fs::path& nomefile) {
    return writeProjectFile(program, nomefile).ok();
}

// projectValues has to give the values in the order of the line table, the order in which Aprifile
// takes them back by index.
common::Saved writeProjectFile(Program& program, const fs::path& nomefile) {
    return common::replaceProjectFile(nomefile, projectText(projectValues(program)));
}

// Expects the 36 values that readProject has accepted: they are taken by index up to 35, and
// std::stoi throws on text that does not begin with a number.
bool Aprifile(Program& program, const std::vector<std::string>& v) {
    auto& m = program.form<Muratura>();
    // A value that its field check corrects while the file is read (a wall thinner than its
    // minimum, an edge distance below it) makes the design on screen differ from the file.
    bool corrected = false;
    // The comparison is of text, not of numbers: a check that only rewrote "5" as "5.0" would
    // count as a correction too.
    auto checked = [&corrected](TextBox& box, const std::string& text, auto check) {
        box.setText(text);
        check();
        if (box.text() != text) corrected = true;
    };
    auto choiceIndex = [](const ComboBox& list, const std::string& text) { return list.find(text); };
    m.tipo_elemento.selectQuietly(unitIndex(v[0]));
    m.aggiorna_unita_muratura();
    choose(m.tessitura, std::stoi(v[1]));
    // Called again because choose does nothing when the position is unchanged; the same holds for
    // the rule calls after the lists below.
    m.aggiorna_tessitura();
    choose(m.classe_malta, std::stoi(v[2]));
    m.scelta_modificata();
    choose(m.riempimento_giunti, std::stoi(v[3]));
    m.aggiorna_giunti();
    // Filling and thickness come before the plaster tick, since a plastered wall needs filled
    // joints no thicker than 5 mm.
    checked(m.spessore_giunto, v[4], [&] { m.controlla_spessore_giunto(); });
    tick(m.parete_intonacata, std::stoi(v[5]));
    m.aggiorna_parete_intonacata();
    choose(m.campo_temperatura, std::stoi(v[6]));
    m.scelta_modificata();
    // The diameter is stored as its item text, such as "10", and looked up in the list; the steel
    // class below is stored as a position.
    choose(m.d, choiceIndex(m.d, v[7]));
    m.aggiorna_diametro();
    choose(m.classe_acciaio, std::stoi(v[8]));
    m.scelta_modificata();
    // The count comes before the spacings and eccentricities because it decides which boxes stay
    // empty: with "1", both s1 and s2.
    m.numero_ancoranti.selectQuietly(choiceIndex(m.numero_ancoranti, v[9]));
    m.aggiorna_numero_ancoranti();
    checked(m.h, v[10], [&] { m.controlla_h(); });
    checked(m.s1, v[11], [&] { m.checkSpacings(m.s1); });
    checked(m.s2, v[12], [&] { m.checkSpacings(m.s2); });
    // The file keeps c1, c3, c2, c4 in this order, so v[14] belongs to c3 and not to c2.
    const std::pair<TextBox*, std::size_t> edges[] = {{&m.c1, 13}, {&m.c3, 14}, {&m.c2, 15}, {&m.c4, 16}};
    for (const auto& [box, line] : edges)
        checked(*box, v[line], [&m, box = box] { m.checkEdges(*box); });
    m.dmin.setText(v[17]);
    m.braccio_leva.selectQuietly(std::max(0, leverArmCaseIndex(v[18])));
    m.aggiorna_braccio_leva();
    checked(m.e1, v[19], [&] { m.controlla_e1(); });
    tick(m.malta_30MPa, std::stoi(v[20]));
    TextBox* actions[] = {&m.NSd, &m.eN1, &m.eN2,  &m.VSd1, &m.VSd2,
                          &m.eV1, &m.eV2, &m.MSd1, &m.MSd2, &m.MSd3};
    // Runs from v[21] for NSd to v[30] for MSd3; these boxes get no field check here, so they
    // never set corrected.
    for (std::size_t i = 0; i < 10; ++i)
        actions[i]->setText(v[21 + i]);
    choose(m.confinamento1, std::stoi(v[31]));
    choose(m.confinamento2, std::stoi(v[32]));
    m.sigmad.setText(v[33]);
    // A file of 34 lines arrives with " 0" in these last two places; std::stoi skips the blank and
    // gives position 0, unconfined.
    choose(m.confinement3, std::stoi(v[34]));
    choose(m.confinement4, std::stoi(v[35]));
    for (const char* name : {"Ancoraggi88", "Soll"})
        if (Form* f = program.loaded(name)) f->hide();
    return corrected;
}

bool mayDiscardProject(Program& program, common::CommonDialog& dialog) {
    if (!projectChanged(program)) return true;
    return common::mayLeaveChangedWork(program, [&] { return salva_progetto(program, dialog); });
}

void nuovo_progetto(Program& program, common::CommonDialog& dialog) {
    if (!mayDiscardProject(program, dialog)) return;
    resetToNewProject(program);
    markProjectSaved(program);
    common::forgetProjectFile(program, "Muratura");
}

void apri_progetto(Program& program, common::CommonDialog& dialog) {
    if (!mayDiscardProject(program, dialog)) return;
    const int code = common::lingua(program);
    if (!common::chooseProjectToOpen(program, dialog, projectFileTexts,
                                     {projectExtension(common::Italian), projectExtension(common::English)},
                                     true))
        return;
    const fs::path nomefile = dialog.FileName;
    const common::ProjectRead reading = readProject(nomefile);
    if (!reading) {
        common::showWarning(program, common::projectReadText(code, nomefile, reading.error()));
        return;
    }
    // The product, the hole condition and the ticks Check5 and Check7 have no line in the file, so
    // they take their values from this reset.
    resetToNewProject(program);
    const bool corrected = Aprifile(program, reading.value());
    common::rememberProjectFile(program, "Muratura", nomefile);
    // A corrected design is not the one in the file: Exit, New and Open offer to save it.
    if (corrected)
        markProjectChanged(program);
    else
        markProjectSaved(program);
}

bool salva_progetto(Program& program, common::CommonDialog& dialog) {
    if (!common::saveProject(program, dialog, projectFileTexts, projectExtension(common::lingua(program)),
                             [&program](const fs::path& nomefile) {
                                 // The path is remembered only after a successful write, so a
                                 // failed save leaves the remembered file as it was.
                                 auto saved = writeProjectFile(program, nomefile);
                                 if (saved) common::rememberProjectFile(program, "Muratura", nomefile);
                                 return saved;
                             }))
        return false;
    markProjectSaved(program);
    return true;
}

} // namespace tenacor::masonry::input
