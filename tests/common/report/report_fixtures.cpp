#include "report_fixtures.h"

namespace tenacor::report {

namespace {

// The notices of the checks that may be waived, in the window's words.
void notices(FakeWindows& w) {
    for (const char* label : {"Ancoraggi3.Label47", "Ancoraggi3.Label41"})
        w.texts[label] = "Verifica non necessaria";
    for (const char* label : {"Ancoraggi3.Label48", "Ancoraggi3.Label49"})
        w.texts[label] = "Verification is not required";
}

std::string num(double value, const services::RegionalFormat& f) {
    std::string s = std::to_string(value);
    s = s.substr(0, s.find('.') + 3);
    if (f.decimalSeparator != '.') s[s.find('.')] = f.decimalSeparator;
    return s;
}

} // namespace

FakeWindows rodDesignOrdinary(services::RegionalFormat f, bool italian) {
    FakeWindows w(f);
    w.values["Ancoraggi1.Check3"] = 0;
    w.values["Ancoraggi1.Option1"] = 1; // left over from an earlier seismic design: not reported
    w.values["Ancoraggi1.Check1"] = 1;
    w.texts["Ancoraggi1.Combo3"] = italian ? "CLS Fessurato" : "Cracked Concrete";
    w.texts["Ancoraggi1.Combo4"] = "C20/25";
    w.texts["Ancoraggi1.Combo6"] = italian ? "Normale" : "Normal";
    w.texts["Ancoraggi1.Combo8"] = italian ? "Senza armatura di bordo" : "Without edge reinforcement";
    w.texts["Ancoraggi1.Combo7"] = italian ? "Rotopercussione" : "Rotopercussion";
    w.texts["Ancoraggi1.Combo5"] = "Tenacor RX 720";
    w.texts["Ancoraggi1.Combo9"] = "24°C/40°C";
    w.texts["Ancoraggi1.Combo10"] = italian ? "Foro secco, umido o bagnato" : "Dry and wet concrete";
    w.texts["Ancoraggi1.Combo1"] = "16";
    w.texts["Ancoraggi1.Combo12"] = italian ? "classe 8.8" : "class 8.8";
    w.texts["Ancoraggi1.Combo2"] = italian ? "Senza braccio di leva" : "Without lever arm";
    w.listIndexes["Ancoraggi1.Combo2"] = 0;
    w.texts["Ancoraggi1.Text1"] = "20"; // hidden e1 of an earlier case
    w.texts["Ancoraggi1.Combo11"] = "4";
    w.texts["Ancoraggi1.Text10"] = "125";
    w.texts["Ancoraggi1.Text85"] = "100";
    w.texts["Ancoraggi1.Text87"] = "";
    w.texts["Ancoraggi1.Text45"] = "0";
    w.texts["Ancoraggi1.Text46"] = " ";
    w.texts["Ancoraggi1.Text50"] = "150";
    w.texts["Ancoraggi1.Text54"] = "150";
    w.texts["Ancoraggi1.Text14"] = "300";
    w.texts["Ancoraggi1.Text55"] = "40.5"; // typed: point form under every regional format
    w.texts["Ancoraggi1.Text58"] = "10";
    w.texts["Ancoraggi1.Text7"] = "64";
    w.texts["Ancoraggi1.Text71"] = num(1.02, f);
    w.texts["Ancoraggi8.Text60"] = num(7.5, f);
    w.texts["Ancoraggi8.Text17"] = num(375, f);
    // Tension details and results.
    w.texts["Ancoraggi4.Text3"] = num(125.6, f);
    w.texts["Ancoraggi4.Text1"] = num(1.5, f);
    w.texts["Ancoraggi4.Text4"] = num(83.73, f);
    w.texts["Ancoraggi4.Text13"] = num(12.34, f);
    w.texts["Ancoraggi3.Text42"] = num(0.15, f);
    w.texts["Ancoraggi4.Text7"] = f.decimalSeparator == ',' ? "1.234,56" : "1,234.56"; // grouped, as written
    w.texts["Ancoraggi4.Text21"] = num(98.76, f);
    w.texts["Ancoraggi4.Text56"] = num(54.32, f);
    w.texts["Ancoraggi3.Text43"] = num(0.42, f);
    w.texts["Ancoraggi3.Label126"] = italian ? "punto 5.2.2.4 f)" : "section 5.2.2.4 f)";
    w.texts["Ancoraggi3.Label125"] =
        italian ? "section 5.2.2.3 g)" : "punto 5.2.2.3 g)"; // the other language
    w.texts["Ancoraggi4.Text24"] = "-";
    w.hidden.insert(italian ? "Ancoraggi3.Label48" : "Ancoraggi3.Label47");
    notices(w);
    // The ratio boxes as the window coloured them: the combined pull-out fails.
    w.texts["Ancoraggi3.Text41"] = num(1.07, f);
    for (const char* box : {"Text42", "Text43", "Text2", "Text3", "Text4", "Text1"})
        w.colours[std::string("Ancoraggi3.") + box] = "#80FF80";
    w.colours["Ancoraggi3.Text41"] = "#FF0000";
    // Shear.
    w.texts["Ancoraggi2.Text47"] = num(75.0, f);
    w.texts["Ancoraggi3.Text2"] = num(0.01, f);
    // Pry-out of the whole group by its bond resistance, the lower one.
    w.texts["Ancoraggi2.Text9"] = num(61.4, f);
    w.texts["Ancoraggi2.Label87"] = "Rk,p";
    w.texts["Ancoraggi2.taglio_pryout"] = "gruppo";
    w.texts["Ancoraggi2.Text73"] = num(31.2, f);
    w.hidden.insert("Ancoraggi3.Label41");
    w.hidden.insert("Ancoraggi3.Label49");
    w.texts["Ancoraggi3.Text14"] = num(0.42, f);
    w.texts["Ancoraggi3.Text15"] = num(0.2, f);
    w.texts["Ancoraggi3.Text1"] = num(0.36, f);
    w.texts["Ancoraggi3.Label2"] = f.decimalSeparator == ',' ? "1,5" : "1.5"; // the exponent as shown
    // Plan: the drawing's own numbers, with decimals, in a picture of 7453 x 5715 twips.
    w.sizes["Ancoraggi3.Picture1"] = {7453, 5715};
    const double corners[] = {2422.75, 1553.75, 5030.25, 1553.75, 2422.75, 4161.25, 5030.25, 4161};
    const char* cornerLabels[] = {"97", "98", "99", "100", "101", "102", "103", "104"};
    for (int i = 0; i < 8; ++i)
        w.plan[std::string("Ancoraggi3.Label") + cornerLabels[i]] = corners[i];
    const char* anchorLabels[] = {"105", "106", "107", "108", "109", "111", "112", "113"};
    const double anchors[] = {3164.5, 2295.5, 4288.5, 2295.5, 3164.5, 3419.5, 4288.5, 3419.5};
    for (int i = 0; i < 8; ++i)
        w.plan[std::string("Ancoraggi3.Label") + anchorLabels[i]] = anchors[i];
    return w;
}

FakeWindows rodDesignSeismicShear(services::RegionalFormat f, bool italian) {
    FakeWindows w(f);
    w.values["Ancoraggi1.Check3"] = 1;
    w.values["Ancoraggi1.Option2"] = 1;
    w.values["Ancoraggi1.Check4"] = 0;
    w.disabled.insert("Ancoraggi1.Combo8");
    w.disabled.insert("Ancoraggi1.Check1");
    w.texts["Ancoraggi1.Combo8"] = italian ? "Tipo armatura di bordo" : "Edge reinforcement";
    w.texts["Ancoraggi1.Combo5"] = "Tenacor GM LS";
    w.texts["Ancoraggi1.Label17"] =
        "Per tale prodotto la verifica segue le disposizioni dell'ETAG001-Annex C";
    w.texts["Ancoraggi1.Label91"] = "The verification follows the provisions of ETAG001-Annex C";
    w.hidden.insert("Ancoraggi1.Combo9");
    w.hidden.insert("Ancoraggi1.Combo10");
    w.texts["Ancoraggi1.Combo9"] = "24°C/40°C";
    w.texts["Ancoraggi1.Combo11"] = "1";
    w.texts["Ancoraggi1.Text7"] = "-";
    w.hidden.insert("Ancoraggi3.Frame5");
    w.hidden.insert("Ancoraggi3.Frame1");
    w.texts["Ancoraggi7.Text3"] = num(1, f);
    w.texts["Ancoraggi7.Text13"] = num(42.5, f);
    w.texts["Ancoraggi4.Text56"] = num(20, f);
    w.texts["Ancoraggi3.Label128"] = italian ? "punto 5.2.3.4 i)" : "section 5.2.3.4 i)";
    w.hidden.insert(italian ? "Ancoraggi3.Label49" : "Ancoraggi3.Label41");
    notices(w);
    w.colours["Ancoraggi3.Text2"] = "#80FF80";
    w.colours["Ancoraggi3.Text3"] = "#FF0000";
    w.texts["Ancoraggi2.Text73"] = "-";
    // The one anchor's pry-out by its cone, the only set of this product.
    w.texts["Ancoraggi2.Text9"] = num(21.25, f);
    w.texts["Ancoraggi2.Label87"] = "Rk,c";
    w.texts["Ancoraggi2.taglio_pryout"] = "gruppo";
    w.sizes["Ancoraggi3.Picture1"] = {7453, 5715};
    w.plan["Ancoraggi3.Label105"] = 3726.5;
    w.plan["Ancoraggi3.Label106"] = 2857.5;
    return w;
}

FakeWindows barDesignOrdinary(services::RegionalFormat f, bool italian) {
    const FakeWindows rod = rodDesignOrdinary(f, italian);
    FakeWindows bar(f);
    auto renamed = [](const std::string& name) {
        const std::string rodWindow = "Ancoraggi";
        return name.rfind(rodWindow, 0) == 0 ? "Barre" + name.substr(rodWindow.size()) : name;
    };
    for (const auto& [name, text] : rod.texts)
        bar.texts[renamed(name)] = text;
    for (const auto& [name, value] : rod.values)
        bar.values[renamed(name)] = value;
    for (const auto& [name, index] : rod.listIndexes)
        bar.listIndexes[renamed(name)] = index;
    for (const auto& [name, number] : rod.plan)
        bar.plan[renamed(name)] = number;
    for (const auto& [name, size] : rod.sizes)
        bar.sizes[renamed(name)] = size;
    for (const std::string& name : rod.hidden)
        bar.hidden.insert(renamed(name));
    for (const std::string& name : rod.disabled)
        bar.disabled.insert(renamed(name));
    for (const auto& [name, colour] : rod.colours)
        bar.colours[renamed(name)] = colour;
    bar.texts["Barre1.Combo12"] = "B500(A o B)";
    bar.texts["Barre1.Combo5"] = "Tenacor ZR LS";
    bar.texts["Barre1.Text33"] = "250";
    return bar;
}

FakeWindows smallDesign(services::RegionalFormat f) {
    FakeWindows w(f);
    w.texts["Finestra.Text1"] = num(1234.5, f) == "1234.50" ? "1,234.50" : "1.234,50";
    w.texts["Finestra.Text3"] = "C20/25";
    w.values["Finestra.Check1"] = 1;
    w.texts["Finestra.Label1"] = "punto 5.2.2.6";
    w.plan["Finestra.Label97"] = 2422.75;
    w.plan["Finestra.Label98"] = 1553.75;
    w.plan["Finestra.Label99"] = 5030.25;
    w.plan["Finestra.Label100"] = 1553.75;
    w.hidden.insert("Finestra.Frame1");
    return w;
}

} // namespace tenacor::report
