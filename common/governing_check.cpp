#include "common/governing_check.h"

#include "common/language.h"

#include <cmath>
#include <limits>

namespace tenacor::common {

namespace {

// How far a check has used its limit; a ratio that is not a number counts as used up beyond any.
double utilisation(const CheckRatio& check) {
    const double used = check.ratio / check.limit;
    return std::isnan(used) ? std::numeric_limits<double>::infinity() : used;
}

} // namespace

std::optional<Verdict> verdictOf(std::span<const CheckRatio> checks) {
    const CheckRatio* governing = nullptr;
    for (const CheckRatio& check : checks)
        if (governing == nullptr || utilisation(check) > utilisation(*governing)) governing = &check;
    if (governing == nullptr) return std::nullopt;
    return Verdict{utilisation(*governing) <= 1, *governing};
}

std::string verdictText(const Verdict& verdict, int lingua, const std::string& limitText) {
    const bool italian = lingua != English;
    std::string text = italian ? (verdict.verified ? "Verifica soddisfatta – governa: "
                                                   : "Verifica NON soddisfatta – governa: ")
                               : (verdict.verified ? "Design verified – governing check: "
                                                   : "Design NOT verified – governing check: ");
    // An unbounded ratio shows as "> 99": it reads after the symbol without an equals sign.
    const std::string& shown = verdict.governing.shown;
    text += verdict.governing.name + ", β " + (shown.starts_with(">") ? shown : "= " + shown);
    if (!limitText.empty()) text += italian ? " (limite " + limitText + ")" : " (limit " + limitText + ")";
    return text;
}

} // namespace tenacor::common
