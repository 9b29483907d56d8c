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
double fourDecimals(double valore) {
    return common::pointValue(common::fixedText(valore, 4, services::RegionalFormat::english()));
}

// Why the class gives no law, with the numbers that show it, in both languages.
common::Reason<LawRefusal> refusal(const LawRefusal& rifiuto, const ClassLaw& classe, double d, double hef,
                                   const LawQuoting& quoting) {
    const std::string& nome = quoting.classText;
    const services::RegionalFormat& formato = quoting.format;
    auto numero = [&](double x) { return common::generalText(x, formato); };
    auto deformazione = [&](double x) { return common::fixedText(x, 4, formato); };
    if (!(rifiuto.E_s > 0) || !std::isfinite(rifiuto.E_s)) {
        return {rifiuto,
                "Il legame dell'acciaio degli ancoranti non si può formare: il modulo elastico E1 = " +
                    numero(rifiuto.E_s) + " N/mm² non è un numero positivo. Nessun calcolo eseguito.",
                "The steel law of the anchors cannot be formed: the elastic modulus E1 = " +
                    numero(rifiuto.E_s) + " N/mm² is not a positive number. Nothing was calculated."};
    }
    std::string regola;
    if (classe.inox())
        regola = " (" + numero(classe.k1) + " d / (" + numero(classe.k2) + " h_ef), d = " + numero(d) +
                 " mm, h_ef = " + numero(hef) + " mm)";
    if (rifiuto.eps_su > epsOverMaximum) {
        return {
            rifiuto,
            "Il legame dell'acciaio " + nome + " non si può formare: la deformazione ultima εsu = " +
                deformazione(rifiuto.eps_su) + regola + " supera " + numero(epsOverMaximum) +
                ", l'allungamento che nessun acciaio raggiunge. Aumentare la profondità di ancoraggio h_ef. "
                "Nessun calcolo eseguito.",
            "The steel law of " + nome + " cannot be formed: the ultimate strain εsu = " +
                deformazione(rifiuto.eps_su) + regola + " exceeds " + numero(epsOverMaximum) +
                ", an elongation no steel reaches. Increase the embedment depth h_ef. Nothing was "
                "calculated."};
    }
    const std::string limite =
        numero(classe.f_uk) + " / " + numero(rifiuto.E_s) + " = " + deformazione(rifiuto.eps_limit);
    return {
        rifiuto,
        "Il legame dell'acciaio " + nome + " non si può formare: la deformazione ultima εsu = " +
            deformazione(rifiuto.eps_su) + regola + " è minore di f_uk / E_s = " + limite +
            ", la deformazione a cui l'ancorante elastico raggiunge la resistenza a trazione. Ridurre la "
            "profondità di ancoraggio h_ef. Nessun calcolo eseguito.",
        "The steel law of " + nome + " cannot be formed: the ultimate strain εsu = " +
            deformazione(rifiuto.eps_su) + regola + " is below f_uk / E_s = " + limite +
            ", the strain at which an elastic rod reaches its tensile strength. Reduce the embedment depth "
            "h_ef. Nothing was calculated."};
}

} // namespace

std::span<const ClassLaw> classLaws() {
    return grades;
}

const ClassLaw* classLaw(std::string_view testo) {
    for (const ClassLaw& classe : grades)
        if (testo == classe.italiano || testo == classe.inglese) return &classe;
    return nullptr;
}

LawResult lawValues(const ClassLaw& classe, double d, double hef, double E_s, const LawQuoting& quoting) {
    LawValues valori;
    // Written with a point whatever the regional format, so that the boxes read back in full.
    valori.eps_sy = common::pointText(classe.f_yk / E_s);
    if (classe.inox()) {
        valori.epsu_inox = classe.k1 * d / (classe.k2 * hef);
        valori.eps_su_solver = fourDecimals(*valori.epsu_inox);
    } else {
        valori.eps_su = common::pointText(classe.eps_su);
        valori.eps_su_solver = common::pointValue(*valori.eps_su);
    }
    const double E2 =
        (classe.f_uk - classe.f_yk) / (valori.eps_su_solver - common::pointValue(valori.eps_sy));
    // A hardening branch no steeper than the elastic one: never infinite, never falling.
    if (!(E_s > 0) || !std::isfinite(E_s) || !(E2 > 0) || !(E2 <= E_s) ||
        !(valori.eps_su_solver <= epsOverMaximum))
        return refusal({valori.eps_su_solver, classe.f_uk / E_s, E_s}, classe, d, hef, quoting);
    valori.E2 = common::pointText(E2);
    return valori;
}

std::optional<SteelLawTable> lawTable(const ClassLaw& classe, double d, double hef) {
    const LawResult risultato = lawValues(classe, d, hef);
    if (!risultato.ok()) return std::nullopt;
    const LawValues* valori = &risultato.value();
    SteelLawTable legge{};
    legge[1] = rodLawType;
    legge[2] = common::pointValue(valori->eps_sy);
    legge[3] = valori->eps_su_solver;
    legge[4] = E1_steel;
    legge[5] = common::pointValue(valori->E2);
    return legge;
}

double sigma_su(const SteelLawTable& legge) {
    return legge[4] * legge[2] + (legge[3] - legge[2]) * legge[5];
}

} // namespace tenacor::designer::section
