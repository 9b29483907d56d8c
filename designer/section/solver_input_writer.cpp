// `scrivi_dati`: "1.in" written from the input window and the section windows, through the same
// replacement as the project files: the solver never finds half a file, a failed write leaves the
// old one whole, and a folder that cannot take it is reported with the system's reason and the run
// stops.
#include "common/file_replace.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/input/ancoraggi1.h"
#include "designer/section/kernel/solver_input_file.h"
#include "material_windows.h"
#include "outline_window.h"
#include "section_file_browser.h"
#include "solver_hand_off.h"
#include "steel_points_window.h"
#include "verification_window.h"
#include "written_section.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tenacor::designer::section {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

// Rows of a table that a count asks for, within what the table holds.
int linesRead(double count, const Grid& table) {
    const double n = std::nearbyint(count);
    if (!std::isfinite(n) || n < 1) return 0;
    return static_cast<int>(std::min(n, static_cast<double>(table.rows() - 1)));
}

std::string withPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace

bool Ancoraggi3::scrivi_dati(const std::int16_t& tcalcWritten, double NSd, const DesignMoments& moments) {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();
    auto& outline = p.form<vertici>();
    auto& points = p.form<Acciaio>();
    auto& cls = p.form<clss>();
    const fs::path file = cartella_lavoro(p) / solverInputFile;

    SectionData data;
    data.NSd = NSd;
    data.moments = moments;

    data.n_vertici = outline.n_vertici.text();
    const int nv = linesRead(common::pointValue(data.n_vertici), outline.poligono_sezione);
    for (int i = 1; i <= nv; ++i)
        data.outline.push_back({common::pointValue(outline.poligono_sezione.textMatrix(i, 1)),
                                common::pointValue(outline.poligono_sezione.textMatrix(i, 2))});

    const int concreteItems[6] = {0, 1, 2, 4, 6, 7};
    for (std::size_t k = 0; k < 6; ++k)
        data.legame_cls[k] = withPoint(cls.legame_cls(concreteItems[k]).text());
    // The class's cylinder strength, in the regional format as the catalogue writes it.
    const auto fck = common::regionalValue(in.fck.text(), p.services().numberFormat());
    if (!fck) {
        common::showWarning(p, "Resistenza del calcestruzzo mancante: scegliere la classe del calcestruzzo.",
                            "Concrete strength missing: choose the concrete class.");
        return false;
    }
    data.fcd = fcd(*fck);

    if (!MatAcciaio()) return false;
    data.tabella_acciaio = p.globals<SteelTable>().values;

    data.n_barre = common::pointValue(points.n_barre.text());
    const int nb = linesRead(data.n_barre, points.barre_sezione);
    for (int j = 1; j <= nb; ++j)
        data.bars.push_back({common::pointValue(points.barre_sezione.textMatrix(j, 1)),
                             common::pointValue(points.barre_sezione.textMatrix(j, 2)),
                             static_cast<float>(common::pointValue(points.barre_sezione.textMatrix(j, 3)))});
    data.tcalc = tcalcWritten;

    if (!allFinite(data)) {
        common::showWarning(
            p, "I dati della sezione della piastra contengono un numero non finito: nessun calcolo eseguito.",
            "The base-plate section data hold a number that is not finite: nothing was calculated.");
        return false;
    }
    p.globals<WrittenSection>().axialRange = axialRange(data);
    if (const auto written = common::replaceFile(file, solverInputText(data)); !written) {
        reportUnwritableFolder(p, file, written.error());
        return false;
    }
    return true;
}

} // namespace tenacor::designer::section
