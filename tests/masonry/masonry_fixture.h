// A masonry program started headless in a temporary program folder of its own, with its input
// and results windows on screen.
#pragma once

#include "common/language.h"
#include "masonry/input/muratura.h"
#include "masonry/masonry_program.h"
#include "masonry/results/results_windows.h"
#include "platform/headless/headless_services.h"
#include "stand_in_designer.h"
#include "tests/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tenacor::testing {

namespace fs = std::filesystem;
using services::RegionalFormat;

struct MasonryProgram : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("masonry");
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};

    MasonryProgram() {
        fs::create_directories(folder);
        putStandInDesigner(folder);
        masonry::programEntry().defineWindows(program);
    }
    ~MasonryProgram() override { fs::remove_all(folder); }

    // Starts the program in a language and a regional format.
    masonry::input::Muratura& openMasonry(int lingua, RegionalFormat format) {
        std::ofstream(folder / "lang.ini", std::ios::binary) << ' ' << lingua << "\r\n";
        services.setNumberFormat(format);
        masonry::programEntry().start(program);
        return program.form<masonry::input::Muratura>();
    }
    masonry::results::Ancoraggi33& resultsWindow() { return program.form<masonry::results::Ancoraggi33>(); }
    // Four rods in solid brick with N_Sd 20 kN and V_Sd,1 2 kN, spaced 100 x 200: both detail windows.
    static void fourRods(masonry::input::Muratura& m) {
        m.s1.setText("100");
        m.s2.setText("200");
        m.dmin.setText("50");
        m.NSd.setText("20");
        m.VSd1.setText("2");
    }

    // A picture-list choice made by the program, with the rule that the choice runs.
    static void numero_ancoranti(masonry::input::Muratura& m, const char* n) {
        m.numero_ancoranti.selectQuietly(m.numero_ancoranti.find(n));
        m.aggiorna_numero_ancoranti();
    }
};

} // namespace tenacor::testing
