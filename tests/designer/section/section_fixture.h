// A designer with the rod input and verification windows on screen, in a temporary program folder
// of its own that holds the section solver, and a complete design that needs the solver: four
// M16 rods of class 4.6 on a 300 x 300 plate, C30/37, N = 12 kN, M1 = -3 kNm, M2 = 5 kNm.
#pragma once

#include "common/language.h"
#include "designer/designer_program.h"
#include "designer/input/ancoraggi1.h"
#include "designer/section/solver_hand_off.h"
#include "designer/section/verification_window.h"
#include "platform/headless/headless_services.h"
#include "tests/temporary_folder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tenacor::testing {

namespace fs = std::filesystem;
using services::RegionalFormat;

struct RodDesign : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("designer-section");
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    int verifications = 0; // calculations that handed the group on to the verification

    RodDesign() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
    }
    ~RodDesign() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    // The section solver of the build, installed in the program folder under a name.
    void installSolver(const std::string& name = "elaboratore") {
        fs::create_symlink(TENACOR_SOLVER, folder / name);
    }
    // A stand-in solver: a shell script with this body.
    void installFakeSolver(const std::string& body) {
        const fs::path script = folder / "elaboratore";
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    designer::input::Ancoraggi1& openInput(int lingua, RegionalFormat format) {
        common::lingua(program) = lingua;
        services.setNumberFormat(format);
        program.form("MDIForm1").show();
        auto& input = program.form<designer::input::Ancoraggi1>();
        input.show();
        program.form<designer::section::Ancoraggi3>().show();
        return input;
    }
    designer::section::Ancoraggi3& verificationWindow() {
        return program.form<designer::section::Ancoraggi3>();
    }
    // The user's click on "Calcola" up to where the verification takes over (the focus moves as with
    // the click, then the calculation runs); true, and counted, when the group is handed on to the
    // verification. A click on the button itself runs the whole command of the program.
    bool prepareCalculation() {
        if (!verificationWindow().Command1.focusForUser()) return false;
        if (!verificationWindow().prepareCalculation()) return false;
        ++verifications;
        return true;
    }

    static void choose(forms::ComboBox& list, const std::string& item) {
        const int index = list.find(item);
        ASSERT_GE(index, 0) << list.name() << " has no item " << item << " (" << *list.property("List")
                            << ")";
        list.userChoose(index);
    }

    // The design of the golden file, every list by its Italian or English item.
    void fill(designer::input::Ancoraggi1& in) {
        const bool it = common::lingua(program) != common::English;
        choose(in.condizione_cls, it ? "CLS Non Fessurato" : "Non-Cracked Concrete");
        choose(in.classe_cls, "C30/37");
        choose(in.armatura_supporto, it ? "Normale" : "Normal");
        choose(in.perforazione, it ? "Rotopercussione" : "Rotopercussion");
        choose(in.prodotto, "Tenacor ZR LS");
        choose(in.campo_temperatura, "24°C/40°C");
        choose(in.classe_acciaio, it ? "classe 4.6" : "class 4.6");
        choose(in.d, "16");
        for (auto [box, text] :
             std::initializer_list<std::pair<forms::TextBox*, const char*>>{{&in.hef, "125"},
                                                                            {&in.h, "250"},
                                                                            {&in.s1, "150"},
                                                                            {&in.s2, "150"},
                                                                            {&in.bfix, "300"},
                                                                            {&in.hfix, "300"},
                                                                            {&in.tfix, "15"},
                                                                            {&in.NSd, "12"},
                                                                            {&in.MSd1, "-3"},
                                                                            {&in.MSd2, "5"}})
            box->userType(text);
    }

    std::string readFile(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // A field of the solver's fixed formats: right-aligned, the point printed also with no decimals.
    static std::string momentRange(double value, int fieldWidth, int decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%*.*f", fieldWidth, decimals, value);
        std::string field = text;
        if (decimals == 0) field = field.substr(1) + '.';
        return field;
    }
    // A row of "mom.out" for the concrete laws 1 to 6 with these M1 and M2 [N mm]: |M|, the
    // curvature and its two components, the strains, then Nu-, Nu+ and the concrete share (those of
    // the four-anchor plate, whose rods carry no compression: -4 x 157 x 400, 300 x 300 x 17 twice).
    static std::string momentLine(double M1, double M2) {
        std::string line;
        for (const double v : {M1, M2, std::hypot(M1, M2), 2.1e-5, 1.2e-5, 1.7e-5, 0.0021, -0.0087})
            line += momentRange(v, 26, 6);
        for (const double v : {-251200.0, 1530000.0, 1530000.0})
            line += momentRange(v, 10, 0);
        return line + "\r\n";
    }

    static std::string fixture(const std::string& name) {
        std::ifstream in(fs::path(TENACOR_SECTION_FIXTURES) / name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

} // namespace tenacor::testing
