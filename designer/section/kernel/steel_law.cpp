/*
 * Builds the bilinear law of a steel class and explains a refusal in Italian and English. A row
 * found by classLaw goes to lawValues, which works out the strains and the hardening slope and
 * calls refusal when they form no usable law. lawTable runs the same calculation with the default
 * modulus and turns the texts back into numbers, and sigma_su gives the stress at the end of such
 * a table.
 */
#include "designer/section/kernel/steel_law.h"

#include "common/number_text.h"

#include <cmath>

namespace tenacor::designer::section {

namespace {

// f_yk / f_uk of ISO 898-1 (carbon steels) and EN ISO 3506-1 (stainless steels).
constexpr ClassLaw grades[] = {
    {"classe 4.6", "class 4.6", 240, 400, 0.11},    {"classe 4.8", "class 4.8", 320, 400, 0.12},
    {"classe 5.6", "class 5.6", 300, 500, 0.13},    {"classe 5.8", "class 5.8", 400, 500, 0.15},
    {"classe 6.8", "class 6.8", 480, 600, 0.13},    {"classe 8.8", "class 8.8", 640, 800, 0.08},
    {"A4-50", "A4/HCR-50", 210, 500, 0, 0.6, 2.86}, {"A4-70", "A4/HCR-70", 450, 700, 0, 0.4, 1.86},
    {"A4-80", "A4/HCR-80", 600, 800, 0, 0.3, 1.6},
};

// The stainless ultimate strain reaches the solver with four decimals, the same in either
// regional format.
double fourDecimals(double value) {
    // The English format is fixed here because pointValue has to read the text back: 0.043011
    // becomes 0.0430.
    return common::pointValue(common::fixedText(value, 4, services::RegionalFormat::english()));
}

// Why the class gives no law, with the numbers that show it, in both languages.
common::Reason<LawRefusal> refusal(const LawRefusal& refused, const ClassLaw& grade, double d, double hef,
                                   const LawQuoting& quoting) {
    const std::string& name = quoting.classText;
    const services::RegionalFormat& format = quoting.format;
    auto number = [&](double x) { return common::generalText(x, format); };
    auto strain = [&](double x) { return common::fixedText(x, 4, format); };
    // The modulus is judged first, since the last message divides f_uk by it and quotes the
    // quotient.
    if (!(refused.E_s > 0) || !std::isfinite(refused.E_s)) {
        return {refused,
                "Il legame dell'acciaio degli ancoranti non si può formare: il modulo elastico E1 = " +
                    number(refused.E_s) + " N/mm² non è un numero positivo. Nessun calcolo eseguito.",
                "The steel law of the anchors cannot be formed: the elastic modulus E1 = " +
                    number(refused.E_s) + " N/mm² is not a positive number. Nothing was calculated."};
    }
    // Stays empty for carbon classes, whose strain is a constant of the table; only the stainless
    // formula has a d and an h_ef to quote.
    std::string rule;
    if (grade.inox())
        rule = " (" + number(grade.k1) + " d / (" + number(grade.k2) + " h_ef), d = " + number(d) +
               " mm, h_ef = " + number(hef) + " mm)";
    if (refused.eps_su > epsOverMaximum) {
        return {
            refused,
            "Il legame dell'acciaio " + name + " non si può formare: la deformazione ultima εsu = " +
                strain(refused.eps_su) + rule + " supera " + number(epsOverMaximum) +
                ", l'allungamento che nessun acciaio raggiunge. Aumentare la profondità di ancoraggio h_ef. "
                "Nessun calcolo eseguito.",
            "The steel law of " + name + " cannot be formed: the ultimate strain εsu = " +
                strain(refused.eps_su) + rule + " exceeds " + number(epsOverMaximum) +
                ", an elongation no steel reaches. Increase the embedment depth h_ef. Nothing was "
                "calculated."};
    }
    // With the modulus and the upper bound dealt with, what remains is a strain too small for the
    // slope to stay within E_s.
    const std::string bound =
        number(grade.f_uk) + " / " + number(refused.E_s) + " = " + strain(refused.eps_limit);
    return {
        refused,
        "Il legame dell'acciaio " + name + " non si può formare: la deformazione ultima εsu = " +
            strain(refused.eps_su) + rule + " è minore di f_uk / E_s = " + bound +
            ", la deformazione a cui l'ancorante elastico raggiunge la resistenza a trazione. Ridurre la "
            "profondità di ancoraggio h_ef. Nessun calcolo eseguito.",
        "The steel law of " + name + " cannot be formed: the ultimate strain εsu = " +
            strain(refused.eps_su) + rule + " is below f_uk / E_s = " + bound +
            ", the strain at which an elastic rod reaches its tensile strength. Reduce the embedment depth "
            "h_ef. Nothing was calculated."};
}

} // namespace

std::span<const ClassLaw> classLaws() {
    return grades;
}

// The pointer refers to the constant table, so it stays valid and must not be freed; a text that
// matches neither name exactly gives null.
const ClassLaw* classLaw(std::string_view text) {
    for (const ClassLaw& grade : grades)
        if (text == grade.italian || text == grade.english) return &grade;
    return nullptr;
}

LawResult lawValues(const ClassLaw& grade, double d, double hef, double E_s, const LawQuoting& quoting) {
    LawValues values;
    // Written with a point whatever the regional format, so that the boxes read back in full.
    values.eps_sy = common::pointText(grade.f_yk / E_s);
    if (grade.inox()) {
        // For A4-70 with d = 16 and hef = 80 this is 6.4 / 148.8 = 0.043011, and the solver gets
        // 0.0430.
        values.epsu_inox = grade.k1 * d / (grade.k2 * hef);
        values.eps_su_solver = fourDecimals(*values.epsu_inox);
    } else {
        values.eps_su = common::pointText(grade.eps_su);
        values.eps_su_solver = common::pointValue(*values.eps_su);
    }
    // Both strains are taken as they read back from text, so the slope fits the values handed on.
    // A4-70 with eps_su 0.0430 and eps_sy 0.00225 gives 250 / 0.04075, about 6135 N/mm². The slope
    // stays within E_s exactly when eps_su is at least f_uk / E_s. The tests below are written as
    // negated comparisons so that a NaN is refused too.
    const double E2 = (grade.f_uk - grade.f_yk) / (values.eps_su_solver - common::pointValue(values.eps_sy));
    // A hardening branch no steeper than the elastic one: never infinite, never falling.
    if (!(E_s > 0) || !std::isfinite(E_s) || !(E2 > 0) || !(E2 <= E_s) ||
        !(values.eps_su_solver <= epsOverMaximum))
        return refusal({values.eps_su_solver, grade.f_uk / E_s, E_s}, grade, d, hef, quoting);
    values.E2 = common::pointText(E2);
    return values;
}

std::optional<SteelLawTable> lawTable(const ClassLaw& grade, double d, double hef) {
    const LawResult result = lawValues(grade, d, hef);
    if (!result.ok()) return std::nullopt;
    const LawValues* values = &result.value();
    // Zero-filled, so the unused element 0 is defined. The ultimate strain stands before the
    // modulus here, whereas solverInputText writes element 4 ahead of element 3.
    SteelLawTable law{};
    law[1] = rodLawType;
    law[2] = common::pointValue(values->eps_sy);
    law[3] = values->eps_su_solver;
    law[4] = E1_steel;
    law[5] = common::pointValue(values->E2);
    return law;
}

// Elastic part up to yield plus the hardening part: class 8.8 gives 200000 x 0.0032 = 640, then
// 0.0768 x 2083.33 = 160, together its f_uk of 800. axialRange multiplies this stress by the rods'
// area.
double sigma_su(const SteelLawTable& law) {
    return law[4] * law[2] + (law[3] - law[2]) * law[5];
}

} // namespace tenacor::designer::section
