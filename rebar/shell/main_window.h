// The main window of the rebar-connection program: the programs' shared main window, whose
// document area holds the input window and, on request, the result windows, with the rebar
// program's menus and reference documents. Closing it, in any way, hands control back to the main
// designer.
#pragma once

#include "common/main_window.h"

namespace tenacor::rebar::shell {

class MDIForm1 : public common::MainWindow {
public:
    explicit MDIForm1(forms::Program& program);

    Menu& TR023 = item("TR023");
    Menu& RXCseismic = item("RXCseismic");
    Menu& RXriprese = item("RXriprese");
    Menu& ZRLSresine = item("ZRLSresine");
    Menu& RXSseismicrebar = item("RXSseismicrebar");
    Menu& RXs = item("RXs");
    Menu& ZRS = item("ZRS");
    Menu& RXSicSimico = item("RXSicSimico");
    Menu& RXsA = item("RXsA");
    Menu& RXsB = item("RXsB");
    Menu& RXSic = item("RXSic");
    Menu& RxA = item("RxA");
    Menu& RxB = item("RxB");
    Menu& ZRsic = item("ZRsic");
    Menu& ZrA = item("ZrA");
    Menu& ZrB = item("ZrB");

private:
    std::vector<forms::Form*> aboutWindows() override;
    void closeWorkingWindows() override;
};

} // namespace tenacor::rebar::shell
