#include "project_file_window.h"

#include "ancoraggi1.h"
#include "box_values.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/project_controls.h"
#include "common/project_files.h"
#include "common/warning_box.h"
#include "designer/catalogue/catalogue.h"
#include "designer/input/kernel/project_file.h"
#include "saved_state.h"

#include <functional>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

// Rod products whose embedment depth the user types; the polyester product has a fixed one.
bool typedHef(const InputWindow& window) {
    if (!window.family().rods()) return true;
    const std::string& p = window.prodotto.text();
    return p == "Tenacor RX 720" || p == "Tenacor ZR LS" || p == "Tenacor RX 910 Quake";
}

void applyLine(InputWindow& window, const common::ProjectLine& line, const std::string& value,
               bool& correct) {
    Control& control = window.control(line.control);
    switch (line.kind) {
    case common::LineKind::Tick:
        static_cast<CheckBox&>(control).setValue(std::stoi(value) == 1 ? 1 : 0);
        return;
    case common::LineKind::Option: {
        // Without the seismic tick the categories stay hidden and their routines do not run (the
        // window keeps the last choice for when the tick comes back). With it, the bar window
        // shows C2 when a file selects it, so that the category in force can be seen.
        auto& option = static_cast<OptionButton&>(control);
        option.setValue(value == "True");
        if (option.value() && window.verifica_sismica.value() == 1) option.setVisible(true);
        return;
    }
    case common::LineKind::Position: common::putPosition(static_cast<ComboBox&>(control), value); return;
    case common::LineKind::Item:
        if (&control == &window.braccio_leva) {
            // The seismic option allows no lever arm: the window keeps the case it forces.
            if (window.verifica_sismica.value() == 1) return;
            window.braccio_leva.selectQuietly(leverArmCaseIndex(window.family(), value));
            window.flessione();
            return;
        }
        static_cast<ComboBox&>(control).selectQuietly(static_cast<ComboBox&>(control).find(value));
        window.aggiorna_geometria();
        return;
    case common::LineKind::Text:
        if (&control == &window.hef) {
            if (!typedHef(window)) return;
            window.hef.setText(value);
            window.controlla_hef();
            if (window.hef.text() != value) correct = true;
            return;
        }
        control.setText(value);
        return;
    }
}

// The checks that run when a box is left run on the values of a file too, each with its message:
// what one of them corrects is no longer the design of the file. True when one corrected a box.
bool runFieldChecksOfOpen(InputWindow& window) {
    bool correct = false;
    const auto check = [&correct](TextBox& box, const std::function<void()>& boxCheck) {
        const std::string before = box.text();
        boxCheck();
        if (box.text() != before) correct = true;
    };
    check(window.h, [&] { window.controlla_h(); });
    check(window.c1, [&] { window.controlla_c1(); });
    check(window.c2, [&] { window.controlla_c2(); });
    check(window.c3, [&] { window.controlla_c3(); });
    check(window.c4, [&] { window.controlla_c4(); });
    if (!window.s1.locked()) check(window.s1, [&] { window.controlla_s1(); });
    if (!window.s2.locked()) check(window.s2, [&] { window.controlla_s2(); });
    if (auto* rods = dynamic_cast<Ancoraggi1*>(&window)) {
        check(rods->bfix, [&] { rods->controlla_bfix(); });
        check(rods->hfix, [&] { rods->controlla_hfix(); });
    }
    if (window.alfaM.visible()) check(window.alfaM, [&] { window.controlla_alfaM(); });
    return correct;
}

} // namespace

std::vector<std::string> windowValues(const InputWindow& window) {
    std::vector<std::string> values;
    for (const common::ProjectLine& line : projectLines(window.family()))
        values.push_back(common::lineValueOf(window.control(line.control), line.kind));
    return values;
}

bool Salvafile(InputWindow& window, const std::filesystem::path& nomefile) {
    return writeProjectFile(window, nomefile).ok();
}

common::Saved writeProjectFile(InputWindow& window, const std::filesystem::path& nomefile) {
    const auto target = projectPath(window.family(), common::lingua(window.program()), nomefile);
    if (!target) return common::noProjectFilesRefusal(common::lingua(window.program()));
    const std::string bytes = projectText(windowValues(window));
    // A file that its own reader would refuse could never be opened again: the old one is kept.
    if (const auto read = parseProject(window.family(), bytes); !read) {
        const common::LineRefusal& refusal = read.error().kind.line;
        return common::unreopenableRefusal(common::lineRefusalSentence(common::Italian, refusal),
                                           common::lineRefusalSentence(common::English, refusal));
    }
    if (auto replaced = common::replaceProjectFile(*target, bytes); !replaced) return replaced;
    markProjectSaved(window);
    common::rememberProjectFile(window.program(), window.name(), *target);
    return common::Done{};
}

common::ProjectRead readProject(const base::Family& family, const std::filesystem::path& nomefile) {
    return common::readProjectFile(nomefile,
                                   [&family](std::string_view bytes) { return parseProject(family, bytes); });
}

void applyProject(InputWindow& window, const std::vector<std::string>& values) {
    // The values go into the boxes as the file holds them, then through the boxes' checks.
    const InputWindow::TextsFromCode fromFile(window);
    const std::vector<common::ProjectLine> lines = projectLines(window.family());
    bool correct = false;
    for (std::size_t i = 0; i < lines.size() && i < values.size(); ++i)
        applyLine(window, lines[i], values[i], correct);
    if (runFieldChecksOfOpen(window)) correct = true;
    // A design that a check corrected is not the one in the file: Exit, New and Open ask first.
    if (correct)
        markProjectChanged(window);
    else
        markProjectSaved(window);
}

void reportUnreadProject(Program& program, const common::ProjectRead& reading,
                         const std::filesystem::path& nomefile) {
    common::showWarning(program, common::projectReadText(common::lingua(program), nomefile, reading.error()));
}

bool Aprifile(InputWindow& window, const std::filesystem::path& nomefile) {
    const common::ProjectRead reading = readProject(window.family(), nomefile);
    if (!reading) {
        reportUnreadProject(window.program(), reading, nomefile);
        return false;
    }
    applyProject(window, reading.value());
    return true;
}

} // namespace tenacor::designer::input
