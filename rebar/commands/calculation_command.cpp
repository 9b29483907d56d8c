#include "rebar/commands/calculation_command.h"

#include "common/language.h"
#include "rebar/commands/completeness_check.h"
#include "rebar/commands/joint_run.h"
#include "rebar/input/box_places.h"
#include "rebar/results/result_windows.h"

namespace tenacor::rebar::driver {

using namespace tenacor::forms;

namespace {

constexpr Color yellow = 0x00FFFF;

} // namespace

void alarmMessage(input::Riprese1& w, const std::string& text) {
    w.program().services().beep();
    w.messaggio_riprese.setBackColor(yellow);
    w.messaggio_riprese.setCaption(text);
}

void calcola_riprese(input::Riprese1& w) {
    // A box whose text is not a number, or a number beyond what the calculation carries, is named
    // before anything is computed; the results of the last run go, since they no longer belong to
    // the boxes.
    if (!computableValues(w)) {
        w.azzera_risultati_riprese();
        results::hideResultWindows(w.program());
        return;
    }
    if (!controlla_dati_riprese(w)) {
        const int code = common::lingua(w.program());
        // The box or list at fault holds the focus: the message names it.
        const Control* missing = w.activeControl();
        const std::string place = missing != nullptr ? input::boxPlaceText(missing->name(), code) : "";
        const std::string named = place.empty() ? "." : " (" + place + ").";
        alarmMessage(w, common::byLanguage(code,
                                           std::string(45, ' ') + "Attenzione!" + std::string(55, ' ') +
                                               "E' necessario completare tutti i campi richiesti" + named,
                                           std::string(48, ' ') + "Caution!" + std::string(61, ' ') +
                                               "It is necessary to complete all required boxes" + named));
        return;
    }
    w.azzera_risultati_riprese();
    // The marks of an earlier run never stay on.
    for (const char* side : {results::Risultatisup::Name, results::Risultatiinf::Name}) {
        auto& window = static_cast<results::ResultWindow&>(w.program().form(side));
        window.asterisco_lbmin().setVisible(false);
        window.asterisco_l0min().setVisible(false);
    }
    runJoint(w);
}

} // namespace tenacor::rebar::driver
