// The designer's windows under an Italian or an English regional format, with the choices of an
// input window set directly (each list holds the chosen item at its usual place), the product data
// written by the program's own writer, and every box read as the user sees it.
#pragma once

#include "common/language.h"
#include "designer/designer_program.h"
#include "designer/input/input_window.h"
#include "designer/resin/resin_window_glue.h"
#include "platform/headless/headless_services.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tenacor::testing {

struct ProductWindows : ::testing::TestWithParam<bool> {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("designer-resin-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, services::RegionalFormat::italian(),
                                        services::languageItalian};
    forms::Program program{services};

    ProductWindows() {
        std::filesystem::create_directories(folder);
        designer::programEntry().defineWindows(program);
        services.setNumberFormat(italian() ? services::RegionalFormat::italian()
                                           : services::RegionalFormat::english());
        common::lingua(program) = italian() ? common::Italian : common::English;
    }
    ~ProductWindows() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    bool italian() const { return GetParam(); }

    // A number as a box shows it: two decimals, grouped thousands, the format's separators.
    std::string shown(double value) const {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", std::floor(std::abs(value) * 100 + 0.5) / 100);
        std::string digits = text;
        const std::size_t point = digits.find('.');
        std::string whole = digits.substr(0, point);
        for (int k = static_cast<int>(whole.size()) - 3; k > 0; k -= 3)
            whole.insert(static_cast<std::size_t>(k), italian() ? "." : ",");
        return (value < 0 && value <= -0.005 ? "-" : "") + whole + (italian() ? "," : ".") +
               digits.substr(point + 1);
    }

    // A bond strength as its box shows it: "-" where the certificate gives none (a 0 in its table).
    std::string bond(double value) const { return value == 0 ? "-" : shown(value); }

    // A text as the certificate prints it in Italian, in the run's format.
    std::string local(std::string text) const {
        if (!italian())
            for (char& c : text)
                c = c == ',' ? '.' : c == '.' ? ',' : c;
        return text;
    }

    // One pass of the writer at the start of a run: every box it fills emptied first.
    designer::resin::ResinValues rodRun() {
        designer::resin::clearResinData(program);
        return designer::resin::rodProductData(program);
    }
    designer::resin::ResinValues barRun() {
        designer::resin::clearBarResinData(program);
        return designer::resin::barProductData(program);
    }

    std::string box(const char* window, const char* control) {
        return program.form(window).control<forms::TextBox>(control).text();
    }

    // The input window with these choices. A list holds its heading and the chosen item at the
    // chosen place; boxes are typed with a point.
    struct Choice {
        const char* prodotto = "";
        int perforazione = 1;
        int d = 0;
        const char* grade = "";
        int testCase = 1;
        const char* e1 = "";
        const char* alfaM = "";
        const char* temperature = "";
        int hole = 1;
        int cls = 2;
        const char* hef = "100";
        const char* h = "200";
        const char* hmin = "";
        bool seismic = false;
        bool filling = false;
        int n = 1;
        bool C1 = true;
    };
    static void place(forms::ComboBox& list, int index, const std::string& item) {
        list.clear();
        for (int k = 0; k < index; ++k)
            list.addItem(k == 0 ? "-" : "item " + std::to_string(k));
        list.addItem(item);
        list.selectQuietly(index);
    }
    designer::input::InputWindow& choose(const char* windowName, const Choice& c) {
        auto& in = static_cast<designer::input::InputWindow&>(program.form(windowName));
        // The seismic option first: ticking it sets other lists, which are set again below.
        in.verifica_sismica.setValue(c.seismic ? 1 : 0);
        in.riempimento_fori.setValue(c.filling ? 1 : 0);
        in.categoria_C1.setValue(c.C1);
        in.categoria_C2.setValue(!c.C1);
        place(in.prodotto, 1, c.prodotto);
        place(in.perforazione, c.perforazione, "drilling");
        place(in.d, 1, std::to_string(c.d));
        place(in.classe_acciaio, 1, c.grade);
        place(in.braccio_leva, c.testCase - 1, "case");
        place(in.campo_temperatura, 1, c.temperature);
        place(in.condizione_foro, c.hole, "hole");
        place(in.condizione_cls, c.cls, "concrete");
        place(in.numero_ancoranti, 0, std::to_string(c.n));
        in.e1.setText(c.e1);
        in.alfaM.setText(c.alfaM);
        in.hef.setText(c.hef);
        in.h.setText(c.h);
        in.hmin.setText(c.hmin);
        return in;
    }
};

} // namespace tenacor::testing
