// The steel points of the section that the solver analyses (`Acciaio`): their count and a table
// of X, Y and area. Beyond the window's right edge it carries a panel for the bars of a circular
// section and an area calculator, which the designer never shows.
#pragma once

#include "platform/forms/forms.h"

#include <array>

namespace tenacor::designer::section {

class Acciaio : public forms::Form {
public:
    static constexpr const char* Name = "Acciaio";
    explicit Acciaio(forms::Program& program);

    // Steel points at most: what the solver holds.
    static constexpr int maxBars = 100;

    forms::Label& barCountLabel = add<forms::Label>("Label1", nullptr, 120, 120, 1500, 255);
    forms::TextBox& n_barre = add<forms::TextBox>("n_barre", nullptr, 1680, 90, 600, 285);
    forms::Grid& barre_sezione = add<forms::Grid>("barre_sezione", nullptr, 60, 480, 2400, 3600);
    forms::Label& unitLabel = add<forms::Label>("Label2", nullptr, 60, 4200, 1200, 255);
    forms::Label& unita_misura = add<forms::Label>("unita_misura", nullptr, 1260, 4200, 1200, 255);

    // The circular section's panel.
    forms::Frame& circularSection = add<forms::Frame>("Frame1", nullptr, 4200, 0, 3000, 3000);
    forms::TextBox& n_barre_cerchio =
        add<forms::TextBox>("n_barre_cerchio", &circularSection, 1800, 300, 900, 285);
    forms::TextBox& copriferro = add<forms::TextBox>("copriferro", &circularSection, 1800, 660, 900, 285);
    forms::TextBox& area_barre_circolare =
        add<forms::TextBox>("area_barre_circolare", &circularSection, 1800, 1020, 900, 285);
    forms::OptionButton& additionalYes =
        add<forms::OptionButton>("barre_aggiuntive(0)", &circularSection, 120, 1740, 600, 255);
    forms::OptionButton& additionalNo =
        add<forms::OptionButton>("barre_aggiuntive(1)", &circularSection, 840, 1740, 600, 255);
    forms::Label& additionalLabel = add<forms::Label>("Label7", &circularSection, 120, 2160, 1500, 255);
    forms::TextBox& n_barre_aggiuntive =
        add<forms::TextBox>("n_barre_aggiuntive", &circularSection, 1800, 2130, 900, 285);
    forms::CommandButton& placeLabel =
        add<forms::CommandButton>("Command2", &circularSection, 120, 2520, 2700, 375);

    // The area calculator: three rows of quantity, diameter and area [cm²], the total and the
    // total in another unit.
    struct CalculatorRow {
        forms::TextBox* quantity;
        forms::ComboBox* diameter;
        forms::Label* area;
    };
    forms::Frame& calcolatore_area = add<forms::Frame>("Frame2", nullptr, 7320, 0, 3000, 3000);
    std::array<CalculatorRow, 3> calculatorRows{makeRow(0), makeRow(1), makeRow(2)};
    forms::Label& totalArea = add<forms::Label>("totale", &calcolatore_area, 1560, 1800, 900, 255);
    forms::ComboBox& totalUnit =
        add<forms::ComboBox>("unita_totale", &calcolatore_area, 120, 2160, 1200, 315);
    forms::Label& convertedTotal =
        add<forms::Label>("totale_convertito", &calcolatore_area, 1560, 2160, 900, 255);

    forms::CommandButton& confirm = add<forms::CommandButton>("Command1", nullptr, 600, 4560, 1500, 375);

private:
    CalculatorRow makeRow(int k);
    void computeCalculatorRow(const CalculatorRow& r);
    void convertTotal();
    void sumCircleBars();
};

} // namespace tenacor::designer::section
