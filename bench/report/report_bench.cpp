// Writing the largest rod and bar reports: every sheet in its value pass, seismic values, eight
// anchors, every box holding a two-decimal number, from the template file to the saved .xlsx.
#include "common/report/report_export.h"
#include "platform/workbook/workbook.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tenacor::report;

namespace {

class FullDesign : public BoxSource {
public:
    std::optional<std::string> text(const ControlName& n) override {
        return n.control.rfind("Label", 0) == 0 ? std::string("punto 5.2.2.6") : std::string("1.234,56");
    }
    std::optional<int> value(const ControlName&) override { return 1; }
    std::optional<int> listIndex(const ControlName&) override { return 2; }
    std::optional<bool> visible(const ControlName& n) override { return n.control.rfind("Frame", 0) == 0; }
    std::optional<bool> enabled(const ControlName&) override { return true; }
    std::optional<bool> locked(const ControlName&) override { return false; }
    std::optional<double> planNumber(const ControlName&) override { return 2422.75; }
    std::optional<std::pair<double, double>> size(const ControlName&) override {
        return std::pair<double, double>(7453, 5715);
    }
    // Every ratio failing: each verdict marks its cells.
    std::optional<std::string> backColour(const ControlName&) override { return std::string("#FF0000"); }
    std::optional<fs::path> projectFile(const std::string&) override {
        return fs::path("/progetti/pila 3.ternuBF");
    }
    tenacor::services::RegionalFormat numberFormat() const override {
        return tenacor::services::RegionalFormat::italian();
    }
};

void writeLargestReport(benchmark::State& state, const char* cellMap) {
    const fs::path data = fs::path(REPORT_DATA);
    const auto map = readCellMap(data / cellMap);
    if (!map) {
        state.SkipWithError(map.error().english.c_str());
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("report_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    FullDesign design;
    for (auto _ : state) {
        const auto written =
            writeReport({map.value(), ReportLanguage::Italian, data / "templates", folder, "schede"}, design);
        if (!written) {
            state.SkipWithError(written.error().english.c_str());
            break;
        }
        fs::remove(written.value());
    }
    fs::remove_all(folder);
}
BENCHMARK_CAPTURE(writeLargestReport, rods, "rod_cells.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeLargestReport, bars, "bar_cells.json")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
