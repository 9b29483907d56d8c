#include "solver_hand_off.h"

#include "common/language.h"
#include "common/number_text.h"
#include "section_file_browser.h"

#include <algorithm>
#include <cctype>
#include <thread>

namespace tenacor::designer::section {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

std::string maiuscole(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void messaggio(Program& program, std::string testo, std::string titolo, services::MessageIcon icona) {
    services::MessageRequest request;
    request.text = std::move(testo);
    request.title = std::move(titolo);
    request.icon = icona;
    program.services().messageBox(request);
}

void chiudi_attesa(Program& program) {
    program.unload("Form1");
    program.unload("Form1EN");
}

} // namespace

void visualizza_risultati(Program& program) {
    const auto& verifica = program.globals<Verifica>();
    if (verifica.visualizza_risultati) verifica.visualizza_risultati(program);
}

std::optional<fs::path> trova_elaboratore(const fs::path& cartella) {
    const std::string cercato = maiuscole(services::executableName("elaboratore").string());
    std::error_code errore;
    for (const auto& voce : fs::directory_iterator(cartella, errore))
        if (maiuscole(voce.path().filename().string()) == cercato && voce.is_regular_file(errore))
            return voce.path();
    return std::nullopt;
}

std::optional<services::ProcessId> avvia_elaboratore(Program& program) {
    const fs::path cartella = cartella_lavoro(program);
    const auto elaboratore = trova_elaboratore(cartella);
    if (!elaboratore) {
        messaggio(program, "Impossibile trovare elaboratore!", "Attenzione!",
                  services::MessageIcon::Critical);
        return std::nullopt;
    }
    const auto processo = program.services().startProgram(*elaboratore, cartella);
    if (!processo) {
        const int code = common::lingua(program);
        messaggio(program,
                  common::byLanguage(code, "Impossibile avviare elaboratore: ",
                                     "The section solver could not be started: ") +
                      elaboratore->string(),
                  "Attenzione!", services::MessageIcon::Critical);
    }
    return processo;
}

int controllo_applicazione(Program& program, const std::optional<CorsaElaboratore>& corsa) {
    if (corsa) {
        const auto& impostazioni = program.globals<ImpostazioniAttesa>();
        services::Services& servizi = program.services();
        const auto inizio = std::chrono::steady_clock::now();
        const int code = common::lingua(program);
        while (servizi.isRunning(corsa->processo)) {
            if (code == common::Italian) program.form("Form1").show();
            if (code == common::English) program.form("Form1EN").show();
            if (std::chrono::steady_clock::now() - inizio >= impostazioni.limite) {
                servizi.stopProgram(corsa->processo);
                chiudi_attesa(program);
                if (code == common::Italian) program.form("Form3").show();
                if (code == common::English) program.form("Form3EN").show();
                return 0;
            }
            std::this_thread::sleep_for(impostazioni.pausa);
        }
        chiudi_attesa(program);
        std::error_code errore;
        if (!fs::exists(cartella_lavoro(program) / file_risultato_solutore, errore)) {
            avviso_risultato_mancante(program, *corsa);
            return 0;
        }
    }
    chiudi_attesa(program);
    visualizza_risultati(program);
    return 0;
}

void avviso_risultato_mancante(Program& program, const CorsaElaboratore& corsa) {
    const int code = common::lingua(program);
    const auto formato = program.services().numberFormat();
    std::string testo;
    const bool fuori_campo =
        corsa.campo && (corsa.NSd > corsa.campo->trazione || -corsa.NSd > corsa.campo->compressione);
    if (fuori_campo) {
        const std::string trazione = common::twoDecimals(corsa.campo->trazione, formato);
        const std::string compressione = common::twoDecimals(corsa.campo->compressione, formato);
        const std::string N = common::twoDecimals(corsa.NSd, formato);
        testo = common::byLanguage(
            code,
            "Lo sforzo normale NSd = " + N +
                " kN è oltre il campo della sezione della piastra, che porta al "
                "massimo " +
                trazione + " kN di trazione e " + compressione +
                " kN di compressione. Nessun risultato: modificare i dati e ripetere il calcolo.",
            "The axial force NSd = " + N +
                " kN is beyond the range of the base-plate section, which carries at "
                "most " +
                trazione + " kN in tension and " + compressione +
                " kN in compression. No results: change the input and calculate again.");
    } else {
        testo = common::byLanguage(
            code,
            "L'elaboratore non ha trovato l'equilibrio della sezione della piastra sotto queste "
            "sollecitazioni. Nessun risultato: modificare i dati e ripetere il calcolo.",
            "The section solver found no equilibrium of the base-plate section under these actions. No "
            "results: change the input and calculate again.");
    }
    messaggio(program, testo, common::byLanguage(code, "Attenzione", "Caution"),
              services::MessageIcon::Exclamation);
}

void avviso_cartella_non_scrivibile(Program& program, const fs::path& file) {
    const int code = common::lingua(program);
    messaggio(program,
              common::byLanguage(code, "Impossibile scrivere il file ", "The file ") +
                  file.filename().string() +
                  common::byLanguage(code, " nella cartella del programma:\n",
                                     " cannot be written in the program folder:\n") +
                  file.parent_path().string() +
                  common::byLanguage(
                      code, "\nVerificare che la cartella esista e sia scrivibile. Nessun calcolo eseguito.",
                      "\nCheck that the folder exists and can be written. Nothing was calculated."),
              common::byLanguage(code, "Attenzione", "Caution"), services::MessageIcon::Exclamation);
}

} // namespace tenacor::designer::section
