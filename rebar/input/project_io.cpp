#include "project_io.h"

#include "box_names.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/looks.h"
#include "common/project_controls.h"
#include "project_file.h"
#include "rebar/help/help_windows.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

void resetToNewProject(Riprese1& w) {
    const Riprese1::CodeFills filling(w);
    if (w.Option1.value()) {
        w.imposta_applicazione();
    } else {
        w.Option1.setValue(true);
    }
    w.Option7.setValue(true);
    w.imposta_stato_esercizio();
    for (TextBox* empty : {&w.altezza_esistente, &w.Ephisup, &w.Essup, &w.Ecsup, &w.Ephiinf, &w.Esinf,
                           &w.Ecinf, &w.altezza_nuova, &w.ssup, &w.csup, &w.sinf, &w.cinf})
        empty->setText("");
    w.angolo_tirante_puntone.setText("22");
    // New writes the widths as the per-metre set-up does, in the regional grouping.
    for (Control* cover : {static_cast<Control*>(&w.csup), static_cast<Control*>(&w.cinf)})
        cover->setBackColor(colors::windowBackground);
    w.Frame10.setVisible(false);
    w.Frame9.setVisible(false);
    w.fillDiameters({"8", "10", "12", "14", "16", "20", "22", "24", "25"});
    for (ComboBox* list :
         {&w.aderenzasup, &w.tipo_presa, &w.classe_cls, &w.phisup, &w.perforazione, &w.guida_perforazione,
          &w.phiinf, &w.aderenzainf, &w.Eaderenzasup, &w.Eaderenzainf, &w.Ealfa1inf, &w.Ealfa1sup,
          &w.allineamento_sezione, &w.alfa4inf, &w.alfa4sup, &w.prodotto})
        if (list->listCount() > 0) list->setListIndex(0);
    for (TextBox* alpha : {&w.Ealfa3sup, &w.alfa3sup, &w.alfa3inf, &w.Ealfa3inf})
        alpha->setText("1");
    w.ptrasv.setText("0");
    w.Eptrasv.setText("0");
    w.clearStatusLine();
    help::closeHelpWindows(w.program());
}

std::vector<std::string> projectValues(const Riprese1& w) {
    std::vector<std::string> values;
    for (const common::ProjectLine& line : projectLines())
        values.push_back(common::lineValueOf(w.control(line.control), line.kind));
    return values;
}

bool Salvafile(Riprese1& w, const std::filesystem::path& nomefile) {
    return writeProjectFile(w, nomefile).ok();
}

common::Saved writeProjectFile(Riprese1& w, const std::filesystem::path& nomefile) {
    const int code = common::lingua(w.program());
    const auto target = projectFileName(nomefile, code);
    if (!target) return common::noProjectFilesRefusal(code);
    const std::string bytes = projectBytes(projectValues(w));
    // A file that its own reader would refuse could never be opened again: the old one is kept.
    if (const auto read = parseProject(bytes); !read) {
        const common::LineRefusal& refusal = read.error().kind.line;
        return common::unreopenableRefusal(common::lineRefusalSentence(common::Italian, refusal),
                                           common::lineRefusalSentence(common::English, refusal));
    }
    return common::replaceProjectFile(*target, bytes);
}

common::ProjectRead readProject(const std::filesystem::path& nomefile) {
    return common::readProjectFile(nomefile, parseProject);
}

void applyProject(Riprese1& w, const std::vector<std::string>& values) {
    const Riprese1::CodeFills filling(w);
    auto value = [&values](const char* control) -> const std::string& {
        return values[static_cast<std::size_t>(lineOf(control) - 1)];
    };
    auto text = [&](TextBox& box) { box.setText(value(box.name().c_str())); };
    auto position = [&](ComboBox& list) { common::putPosition(list, value(list.name().c_str())); };
    // The application type, then the limit state and the load mode with their set-ups.
    OptionButton* types[] = {&w.Option1, &w.Option2, &w.Option3, &w.Option4, &w.Option5};
    for (OptionButton* type : types)
        if (value(type->name().c_str()) == "True") {
            if (type->value()) {
                w.imposta_applicazione();
            } else {
                type->setValue(true);
            }
        }
    if (value("Option6") == "True") {
        w.Option6.setValue(true);
        // The load mode keeps its selection under the ultimate state.
        if (value("Option9") == "True") w.Option9.setValue(true);
        text(w.larghezza_esistente);
        text(w.larghezza_nuova);
    } else {
        w.Option7.setValue(true);
        w.imposta_stato_esercizio();
        if (value("Option9") == "True") {
            w.Option9.setValue(true);
            text(w.larghezza_esistente);
            text(w.larghezza_nuova);
        }
    }
    for (TextBox* box : {&w.NEd, &w.VEd, &w.MEd, &w.angolo_tirante_puntone, &w.estensione_sollecitazione})
        text(*box);
    // The product before every list whose items depend on it.
    position(w.tipo_presa);
    position(w.prodotto);
    for (ComboBox* list : {&w.perforazione, &w.guida_perforazione, &w.classe_cls})
        position(*list);
    for (TextBox* box :
         {&w.altezza_esistente, &w.Ephisup, &w.Essup, &w.Ecsup, &w.Ephiinf, &w.Esinf, &w.Ecinf})
        text(*box);
    position(w.Eaderenzasup);
    position(w.Ealfa1sup);
    text(w.Ealfa3sup);
    position(w.Eaderenzainf);
    position(w.Ealfa1inf);
    text(w.Ealfa3inf);
    text(w.Eptrasv);
    text(w.altezza_nuova);
    for (ComboBox* list : {&w.allineamento_sezione, &w.aderenzasup, &w.phisup})
        position(*list);
    text(w.ssup);
    text(w.csup);
    position(w.aderenzainf);
    position(w.phiinf);
    text(w.sinf);
    text(w.cinf);
    text(w.alfa3sup);
    position(w.alfa4sup);
    text(w.alfa3inf);
    position(w.alfa4inf);
    text(w.ptrasv);
}

bool correctRangesAfterOpen(Riprese1& w) {
    // In the order of their lines in the file, so the messages follow the file.
    TextBox* ranged[] = {&w.angolo_tirante_puntone,
                         &w.Ecsup,
                         &w.Ecinf,
                         &w.Ealfa3sup,
                         &w.Ealfa3inf,
                         &w.csup,
                         &w.cinf,
                         &w.alfa3sup,
                         &w.alfa3inf};
    bool corrected = false;
    // An empty box is a value not yet typed: the calculation asks for it.
    for (TextBox* box : ranged)
        if (!box->text().empty() && w.bringIntoRange(*box)) corrected = true;
    return corrected;
}

} // namespace tenacor::rebar::input
