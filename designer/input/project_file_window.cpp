#include "project_file_window.h"

#include "ancoraggi1.h"
#include "box_values.h"
#include "common/box_number.h"
#include "common/file_read.h"
#include "common/language.h"
#include "common/number_line.h"
#include "common/number_text.h"
#include "common/path_text.h"
#include "common/project_files.h"
#include "common/warning_box.h"
#include "designer/catalogue/catalogue.h"
#include "designer/input/kernel/project_file.h"
#include "saved_state.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

// Rod products whose embedment depth the user types; the polyester product has a fixed one.
bool typedHef(const InputWindow& finestra) {
    if (!finestra.family().rods()) return true;
    const std::string& p = finestra.prodotto.text();
    return p == "Tenacor RX 720" || p == "Tenacor ZR LS" || p == "Tenacor RX 910 Quake";
}

// A list position restored from a file runs the list's handler, also when the list is already
// there. A position that the list no longer has is skipped: the list keeps what its rules gave it.
void applyPosition(ComboBox& list, int position) {
    if (position < 0 || position >= list.listCount()) return;
    list.setListIndex(position);
}

int leverArmIndex(const InputWindow& finestra, const std::string& testo) {
    for (int i = 0; i < finestra.family().leverArmCases; ++i) {
        const Caption& caso = leverArmCaseTexts()[static_cast<std::size_t>(i)];
        if (testo == caso.italiano || testo == caso.inglese) return i;
    }
    return -1;
}

void applyRow(InputWindow& finestra, const FileLine& riga, const std::string& valore, bool& correct) {
    Control& control = finestra.control(riga.control);
    switch (riga.shape) {
    case LineForm::Tick: static_cast<CheckBox&>(control).setValue(valore == "1" ? 1 : 0); return;
    case LineForm::Option: {
        // Without the seismic tick the categories stay hidden and their routines do not run (the
        // window keeps the last choice for when the tick comes back). With it, the bar window
        // shows C2 when a file selects it, so that the category in force can be seen.
        auto& option = static_cast<OptionButton&>(control);
        option.setValue(valore == "True");
        if (option.value() && finestra.verifica_sismica.value() == 1) option.setVisible(true);
        return;
    }
    case LineForm::Posizione: applyPosition(static_cast<ComboBox&>(control), std::stoi(valore)); return;
    case LineForm::Numero: {
        auto& list = static_cast<ComboBox&>(control);
        list.selectQuietly(list.find(valore));
        finestra.aggiorna_geometria();
        return;
    }
    case LineForm::Braccio:
        // The seismic option allows no lever arm: the window keeps the case it forces.
        if (finestra.verifica_sismica.value() == 1) return;
        finestra.braccio_leva.selectQuietly(leverArmIndex(finestra, valore));
        finestra.flessione();
        return;
    case LineForm::Text:
        if (&control == &finestra.hef) {
            if (!typedHef(finestra)) return;
            finestra.hef.setText(valore);
            finestra.controlla_hef();
            if (finestra.hef.text() != valore) correct = true;
            return;
        }
        control.setText(valore);
        return;
    }
}

// The checks that run when a box is left run on the values of a file too, each with its message:
// what one of them corrects is no longer the design of the file. True when one corrected a box.
bool runFieldChecksOfOpen(InputWindow& finestra) {
    bool correct = false;
    const auto check = [&correct](TextBox& box, const std::function<void()>& boxCheck) {
        const std::string prima = box.text();
        boxCheck();
        if (box.text() != prima) correct = true;
    };
    check(finestra.h, [&] { finestra.controlla_h(); });
    check(finestra.c1, [&] { finestra.controlla_c1(); });
    check(finestra.c2, [&] { finestra.controlla_c2(); });
    check(finestra.c3, [&] { finestra.controlla_c3(); });
    check(finestra.c4, [&] { finestra.controlla_c4(); });
    if (!finestra.s1.locked()) check(finestra.s1, [&] { finestra.controlla_s1(); });
    if (!finestra.s2.locked()) check(finestra.s2, [&] { finestra.controlla_s2(); });
    if (auto* rods = dynamic_cast<Ancoraggi1*>(&finestra)) {
        check(rods->bfix, [&] { rods->controlla_bfix(); });
        check(rods->hfix, [&] { rods->controlla_hfix(); });
    }
    if (finestra.alfaM.visible()) check(finestra.alfaM, [&] { finestra.controlla_alfaM(); });
    return correct;
}

} // namespace

std::vector<std::string> windowValues(const InputWindow& finestra) {
    std::vector<std::string> values;
    for (const FileLine& riga : projectLines(finestra.family())) {
        const Control& control = finestra.control(riga.control);
        switch (riga.shape) {
        case LineForm::Tick:
            values.push_back(" " + std::to_string(static_cast<const CheckBox&>(control).value()));
            break;
        case LineForm::Option:
            values.push_back(boolText(static_cast<const OptionButton&>(control).value()));
            break;
        case LineForm::Posizione: {
            const int position = static_cast<const ComboBox&>(control).listIndex();
            values.push_back(position < 0 ? "-1" : " " + std::to_string(position));
            break;
        }
        case LineForm::Numero:
        case LineForm::Braccio:
        case LineForm::Text: values.push_back(control.text()); break;
        }
    }
    return values;
}

bool Salvafile(InputWindow& finestra, const std::filesystem::path& nomefile) {
    return writeProjectFile(finestra, nomefile).ok();
}

common::Saved writeProjectFile(InputWindow& finestra, const std::filesystem::path& nomefile) {
    const auto target = projectPath(finestra.family(), common::lingua(finestra.program()), nomefile);
    if (!target) return common::noProjectFilesRefusal(common::lingua(finestra.program()));
    const std::string bytes = projectText(windowValues(finestra));
    // A file that its own reader would refuse could never be opened again: the old one is kept.
    common::LineRefusal refusal;
    if (!parseProject(finestra.family(), bytes, &refusal))
        return common::unreopenableRefusal(common::lineRefusalSentence(common::Italian, refusal),
                                           common::lineRefusalSentence(common::English, refusal));
    if (auto scrittura = common::replaceProjectFile(*target, bytes); !scrittura) return scrittura;
    markProjectSaved(finestra);
    common::rememberProjectFile(finestra.program(), finestra.name(), *target);
    return common::Done{};
}

ProjectReading readProject(const base::Family& family, const std::filesystem::path& nomefile) {
    using enum ProjectReading::Outcome;
    const common::FileBytes bytes = common::readWholeFile(nomefile);
    if (!bytes) return {unreadable, {}, {}, bytes.error()};
    common::LineRefusal refusal;
    auto valori = parseProject(family, bytes.value(), &refusal);
    if (!valori) return {invalid, {}, std::move(refusal)};
    return {read, std::move(*valori)};
}

void applyProject(InputWindow& finestra, const std::vector<std::string>& valori) {
    // The values go into the boxes as the file holds them, then through the boxes' checks.
    const InputWindow::TextsFromCode fromFile(finestra);
    const std::vector<FileLine> righe = projectLines(finestra.family());
    bool correct = false;
    for (std::size_t i = 0; i < righe.size() && i < valori.size(); ++i)
        applyRow(finestra, righe[i], valori[i], correct);
    if (runFieldChecksOfOpen(finestra)) correct = true;
    // A design that a check corrected is not the one in the file: Exit, New and Open ask first.
    if (correct)
        markProjectChanged(finestra);
    else
        markProjectSaved(finestra);
}

void reportUnreadProject(Program& program, const ProjectReading& reading,
                         const std::filesystem::path& nomefile) {
    const int code = common::lingua(program);
    common::showWarning(program, reading.outcome == ProjectReading::Outcome::unreadable
                                     ? common::unreadFileText(code, nomefile, reading.why.value())
                                     : common::projectRefusalText(code, nomefile, reading.refusal));
}

bool Aprifile(InputWindow& finestra, const std::filesystem::path& nomefile) {
    const ProjectReading reading = readProject(finestra.family(), nomefile);
    if (reading.outcome != ProjectReading::Outcome::read) {
        reportUnreadProject(finestra.program(), reading, nomefile);
        return false;
    }
    applyProject(finestra, reading.valori);
    return true;
}

} // namespace tenacor::designer::input
