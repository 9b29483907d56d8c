// Writes the sample reports that the read-back tests open: the small template with its test cell
// map, the rod report of two designs and the bar report of one, in both languages. Usage: write_samples
// <folder>.
#include "common/report/report_export.h"
#include "report_fixtures.h"

#include <iostream>

namespace fs = std::filesystem;
using namespace tenacor::report;
using tenacor::services::RegionalFormat;

namespace {

bool write(const fs::path& mapFile, const fs::path& templates, const fs::path& folder,
           const std::string& name, ReportLanguage language, FakeWindows windows) {
    const auto map = readCellMap(mapFile);
    if (!map) {
        std::cerr << map.error().english << "\n";
        return false;
    }
    fs::create_directories(folder / name);
    // The date and the version that the first sheet, the properties and the footers state.
    const ReportFacts facts{{2024, 3, 5}, "3.0"};
    const auto written =
        writeReport({map.value(), language, templates, folder / name, "schede", facts}, windows);
    if (!written) std::cerr << name << ": " << written.error().english << "\n";
    return written.ok();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path folder = argv[1];
    fs::remove_all(folder);
    const fs::path rod = fs::path(TEST_REPORT_DATA);
    const fs::path small = fs::path(TEST_FIXTURES);
    const auto it = RegionalFormat::italian();
    const auto en = RegionalFormat::english();
    bool ok = write(small / "small_cells.json", fs::path(TEST_SMALL_TEMPLATES), folder, "small",
                    ReportLanguage::Italian, smallDesign(it));
    ok = write(rod / "rod_cells.json", rod / "templates", folder, "rod_ordinary_it", ReportLanguage::Italian,
               rodDesignOrdinary(it, true)) &&
         ok;
    ok = write(rod / "rod_cells.json", rod / "templates", folder, "rod_ordinary_en", ReportLanguage::English,
               rodDesignOrdinary(en, false)) &&
         ok;
    ok = write(rod / "rod_cells.json", rod / "templates", folder, "rod_seismic_it", ReportLanguage::Italian,
               rodDesignSeismicShear(it, true)) &&
         ok;
    ok = write(rod / "rod_cells.json", rod / "templates", folder, "rod_seismic_en", ReportLanguage::English,
               rodDesignSeismicShear(en, false)) &&
         ok;
    ok = write(rod / "bar_cells.json", rod / "templates", folder, "bar_ordinary_it", ReportLanguage::Italian,
               barDesignOrdinary(it, true)) &&
         ok;
    ok = write(rod / "bar_cells.json", rod / "templates", folder, "bar_ordinary_en", ReportLanguage::English,
               barDesignOrdinary(en, false)) &&
         ok;
    return ok ? 0 : 1;
}
