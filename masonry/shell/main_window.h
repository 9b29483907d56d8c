// The main window of the masonry program: the programs' shared main window, with the input window
// at the top of its document area and the results window below it, and the masonry program's
// menus and reference documents. Closing it asks about a changed design, then hands control back
// to the main designer.
#pragma once

#include "common/main_window.h"

namespace tenacor::masonry::shell {

class MDIForm1 : public common::MainWindow {
public:
    explicit MDIForm1(forms::Program& program);

    // The open and save dialogs of the file commands; what one command leaves in it stays.
    common::CommonDialog& projectFileDialog() { return dialogo_file(); }

    Menu& TR023 = item("TR023");
    Menu& AnnexA = item("AnnexA");
    Menu& AnnexB = item("AnnexB");
    Menu& AnnexC = item("AnnexC");
    Menu& RXCseismic = item("RXCseismic");
    Menu& RXSseismicrebar = item("RXSseismicrebar");
    Menu& RXSicSimico = item("RXSicSimico");
    Menu& RXsA = item("RXsA");
    Menu& RXsB = item("RXsB");

private:
    std::vector<forms::Form*> aboutWindows() override;
    void afterLoad() override;
    void closeWorkingWindows() override;
};

void defineWindows(forms::Program& program);
void start(forms::Program& program);

} // namespace tenacor::masonry::shell
