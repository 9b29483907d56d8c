#include "output_files.h"

#include "fixed_format.h"

#include <fstream>

namespace elaboratore {

std::string stress_file_text(const std::vector<double>& steel_stresses) {
    std::string text;
    for (const double stress : steel_stresses)
        text += fixed_field(stress, 26, 9) + "\r\n";
    text += text_field("sigmas", 26) + "\r\n";
    return text;
}

bool write_stress_file(const std::filesystem::path& file, const std::vector<double>& steel_stresses) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << stress_file_text(steel_stresses);
    out.close();
    return static_cast<bool>(out);
}

std::string free_format_line(const std::string& text) {
    return " " + text + "\n";
}

std::string out_of_range_message(double nu_plus, double nu_minus) {
    return free_format_line("LO SFORZO NORMALE E' MAGGIORE DI QUELLO ULTIMO") +
           text_field("LO SFORZO NORMALE ULTIMO E' COMPRESO FRA", 41) + fixed_field(nu_plus, 12, 4) +
           text_field("E", 2) + fixed_field(nu_minus, 12, 4) + "\n";
}

} // namespace elaboratore
