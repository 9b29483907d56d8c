// The input window of threaded rods with a steel base plate: the shared input controls, plus the
// plate, the cylinder strength, the note on the polyester product and the plate checks.
#pragma once

#include "input_window.h"

namespace tenacor::designer::input {

class Ancoraggi1 : public InputWindow {
public:
    static constexpr const char* Name = "Ancoraggi1";
    explicit Ancoraggi1(forms::Program& program);

    forms::TextBox& fck = add<forms::TextBox>("Text15", &Frame2, 2040, 2520, 900, 285);
    // The note that the polyester product is verified by ETAG 001 Annex C (`nota_annex_c`).
    forms::Label& Label17 = add<forms::Label>("Label17", &Frame3, 120, 2100, 3660, 675);
    forms::Label& Label91 = add<forms::Label>("Label91", &Frame3, 120, 2100, 3660, 675);

    forms::Document& OLE1 = add<forms::Document>("OLE1", &Frame7, 120, 300, 2040, 2460);
    forms::Document& OLE2 = add<forms::Document>("OLE2", &Frame7, 120, 300, 2040, 2460);
    forms::Document& OLE3 = add<forms::Document>("OLE3", &Frame7, 120, 300, 2040, 2460);
    forms::Document& OLE4 = add<forms::Document>("OLE4", &Frame7, 120, 300, 2040, 2460);
    forms::Document& OLE5 = add<forms::Document>("OLE5", &Frame7, 120, 300, 2040, 2460);
    forms::Document& OLE6 = add<forms::Document>("OLE6", &Frame7, 120, 300, 2040, 2460);
    forms::TextBox& bfix = add<forms::TextBox>("Text14", &Frame7, 3040, 360, 600, 285);
    forms::TextBox& hfix = add<forms::TextBox>("Text13", &Frame7, 3040, 780, 600, 285);
    forms::TextBox& tfix = add<forms::TextBox>("Text11", &Frame7, 3040, 1200, 600, 285);

    // The drill-hole diameter of the chosen rod, mm: 0 until the catalogue's `diametro_foro`
    // sets it.
    int d0 = 0;

    // Least plate sides that the holes allow, with a warning, the least value and the focus back;
    // false, as the other field checks, for a least side beyond the largest value of a box.
    bool controlla_bfix();
    bool controlla_hfix();

protected:
    bool rerunPlateChecks() override;

private:
    bool checkPlateSide(forms::TextBox& side, const forms::TextBox& spacing, bool alongBfix);
};

} // namespace tenacor::designer::input
