// The main window of the designer of anchors in concrete: the programs' shared main window, whose
// document area holds the design windows of the active family, with the designer's menus and
// reference documents. Exit asks about a changed design and goes back to the intro page; closing
// the window ends the program without handing over.
#pragma once

#include "common/main_window.h"

namespace tenacor::designer::shell {

class MDIForm1 : public common::MainWindow {
public:
    explicit MDIForm1(forms::Program& program);

    Menu& TR029 = item("TR029");
    Menu& TR045 = item("TR045");
    Menu& Parte5 = item("Parte5");
    Menu& Ac = item("Ac");
    Menu& RX910 = item("RX910");
    Menu& Fsrx910 = item("Fsrx910");
    Menu& RX = item("RX");
    Menu& scabro = item("scabro");
    Menu& carotato = item("carotato");
    Menu& Zr = item("Zr");
    Menu& scabroa = item("scabroa");
    Menu& Gm = item("Gm");
    Menu& scabrop = item("scabrop");
    Menu& RXSquake = item("RXSquake");
    Menu& RXs = item("RXs");
    Menu& ZRs = item("ZRs");
    Menu& GMs = item("GMs");
    Menu& RXquake = item("RXquake");
    Menu& RXquakeA = item("RXquakeA");
    Menu& RXquakeB = item("RXquakeB");
    Menu& RXsic = item("RXsic");
    Menu& RxA = item("RxA");
    Menu& RxB = item("RxB");
    Menu& ZRsic = item("ZRsic");
    Menu& ZrA = item("ZrA");
    Menu& ZrB = item("ZrB");
    Menu& GMsic = item("GMsic");
    Menu& GmA = item("GmA");
    Menu& GmB = item("GmB");

private:
    void exitCommand() override;
    std::vector<forms::Form*> aboutWindows() override;
    void closeWorkingWindows() override;
};

} // namespace tenacor::designer::shell
