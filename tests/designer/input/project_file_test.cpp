// Project files of threaded rods and bonded bars through the File commands: a design saved, reset
// by New and opened again comes back as it was; the files are the ones the line table gives, byte
// for byte; a file that is not a project of the family is refused and changes nothing; Save never
// leaves a half-written file and never replaces a file without a question.
#include "common/number_text.h"
#include "designer/catalogue/catalogue.h"
#include "designer/input/project_commands.h"
#include "designer/input/project_file.h"
#include "designer/input/project_file_window.h"
#include "input_fixture.h"

#include <functional>

using namespace tenacor;
using namespace tenacor::testing;
using designer::input::Famiglia;
using designer::input::famiglia_ancoraggi;
using designer::input::famiglia_barre;
using services::Answer;
using services::FileDialogKind;

namespace {

const fs::path fixtures = fs::path(TENACOR_INPUT_FIXTURES);

// A list on its first item unless a rule has already chosen one.
void primo_se_libero(forms::ComboBox& list) {
    if (list.listIndex() <= 0 && list.listCount() > 1) list.userChoose(1);
}

// The installation choices below the product, then the embedment depth at its least value, left
// as the user leaves the box (which writes the least member thickness).
void completa_posa(FinestraInput& w) {
    primo_se_libero(w.campo_temperatura);
    primo_se_libero(w.condizione_foro);
    primo_se_libero(w.classe_acciaio);
    primo_se_libero(w.d);
    EXPECT_GT(w.d.listIndex(), 0) << *w.d.property("List");
    const auto format = w.program().services().numberFormat();
    if (const auto hefmin = common::regionalValue(w.hefmin.text(), format)) {
        w.hef.setText(common::pointText(*hefmin));
        designer::catalogue::controlla_hef(w);
    }
    EXPECT_FALSE(w.hef.text().empty());
    EXPECT_FALSE(w.hmin.text().empty());
}

struct Caso {
    const char* nome;
    const Famiglia& famiglia;
    int lingua;
    RegionalFormat formato;
    std::function<void(FinestraInput&)> prepara;
};

const Caso casi[] = {
    {"rods, Italian, seismic C2", famiglia_ancoraggi, common::Italian, RegionalFormat::italian(),
     [](FinestraInput& w) {
         w.verifica_sismica.userClick();
         w.categoria_C2.userClick();
         completa_posa(w);
         w.h.setText("500");
         w.c1.setText("150");
         w.s1.setText("200");
         w.s2.setText("180.5");
         w.control("Text14").setText("400");
         w.control("Text13").setText("380");
         w.control("Text11").setText("20");
         w.NSd.setText("30");
     }},
    {"rods, English, polyester", famiglia_ancoraggi, common::English, RegionalFormat::english(),
     [](FinestraInput& w) {
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(1);
         w.prodotto.userChoose(w.prodotto.find("Tenacor GM LS"));
         primo_se_libero(w.classe_acciaio);
         w.d.userChoose(w.d.find("12"));
         w.h.setText("200");
         w.c1.setText("100");
         w.c2.setText("100");
         w.VSd1.setText("4.5");
     }},
    {"rods, Italian, one anchor", famiglia_ancoraggi, common::Italian, RegionalFormat::english(),
     [](FinestraInput& w) {
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(1);
         w.prodotto.userChoose(w.prodotto.find("Tenacor RX 720"));
         completa_posa(w);
         w.numero_ancoranti.userChoose(0);
         w.NSd.setText("12.5");
         w.VSd1.setText("3");
         w.c1.setText("200");
     }},
    {"rods, English, lever arm", famiglia_ancoraggi, common::English, RegionalFormat::italian(),
     [](FinestraInput& w) {
         w.braccio_leva.userChoose(2);
         w.e1.setText("20");
         w.alfaM.setText("1.5");
         w.classe_cls.userChoose(3);
         w.armatura_supporto.userChoose(2);
         w.MSd3.setText("-2.5");
     }},
    {"bars, Italian, cored hole", famiglia_barre, common::Italian, RegionalFormat::italian(),
     [](FinestraInput& w) {
         w.condizione_cls.userChoose(2);
         w.perforazione.userChoose(2);
         completa_posa(w);
         w.h.setText("250");
         w.numero_ancoranti.userChoose(2);
         w.s2.setText("150");
     }},
    {"bars, English, seismic C1 and lever arm", famiglia_barre, common::English, RegionalFormat::english(),
     [](FinestraInput& w) {
         w.verifica_sismica.userClick();
         w.riempimento_fori.userClick();
         primo_se_libero(w.prodotto);
         completa_posa(w);
         w.armatura_fessurazione.userClick();
         w.armatura_bordo.userChoose(3);
         w.c3.setText("95.5");
     }},
};

} // namespace

// Save, New, Open: every control of the input window shows what it showed before the save, and
// saving again gives the same file.
TEST_F(InputWindows, SaveNewOpenRestoresTheDesign) {
    int numero = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::string progetto = "progetto" + std::to_string(++numero);
        const std::string copia = "copia" + std::to_string(numero);
        FinestraInput& w = apri(caso.famiglia, caso.lingua, caso.formato);
        caso.prepara(w);
        const auto prima = istantanea(w);
        const std::string estensione =
            caso.lingua == common::Italian ? caso.famiglia.estensione_it : caso.famiglia.estensione_en;

        services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, progetto);
        designer::input::salva_progetto(program);
        ASSERT_TRUE(fs::exists(folder / (progetto + estensione)));

        designer::input::nuovo_progetto(program);
        EXPECT_EQ(w.numero_ancoranti.text(), "4");
        EXPECT_EQ(w.verifica_sismica.value(), 0);
        EXPECT_EQ(w.prodotto.listCount(), 1);

        services.queueFile(FileDialogKind::Open, progetto + estensione);
        designer::input::apri_progetto(program);
        confronta(prima, istantanea(w), "after open");

        services.queueAnswer(Answer::Ok);
        services.queueFile(FileDialogKind::Save, copia);
        designer::input::salva_progetto(program);
        EXPECT_EQ(leggi(folder / (copia + estensione)), leggi(folder / (progetto + estensione)));
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

// Positions and item texts do not depend on the language: a project saved in English opens in
// Italian with the same choices.
TEST_F(InputWindows, ProjectSavedInEnglishOpensInItalian) {
    FinestraInput& en = apri(famiglia_ancoraggi, common::English, RegionalFormat::english());
    en.condizione_cls.userChoose(2);
    en.perforazione.userChoose(1);
    en.prodotto.userChoose(en.prodotto.find("Tenacor ZR LS"));
    completa_posa(en);
    en.braccio_leva.userChoose(4);
    en.e1.setText("35");
    ASSERT_TRUE(designer::input::Salvafile(en, (folder / "inglese").string()));
    const std::string prodotto = en.prodotto.text();
    const int d = en.d.listIndex();
    const std::string hef = en.hef.text();
    program.unloadAll();

    FinestraInput& it = apri(famiglia_ancoraggi, common::Italian, RegionalFormat::italian());
    services.queueFile(FileDialogKind::Open, "inglese.ternuTR");
    designer::input::apri_progetto(program);
    EXPECT_EQ(it.condizione_cls.text(), "CLS Non Fessurato");
    EXPECT_EQ(it.prodotto.text(), prodotto);
    EXPECT_EQ(it.d.listIndex(), d);
    EXPECT_EQ(it.hef.text(), hef);
    EXPECT_EQ(it.braccio_leva.text(), "Fissaggio distanziato con serraggio");
    EXPECT_TRUE(it.e1.visible());
    EXPECT_EQ(it.e1.text(), "35");
}

// The files as the line table gives them, written by hand: 41 lines for rods, 38 for bars, CR LF,
// ticks with a blank, options as True/False, list positions, item texts and box texts.
TEST_F(InputWindows, GoldenRodFile) {
    FinestraInput& w = apri(famiglia_ancoraggi, common::Italian, RegionalFormat::italian());
    w.condizione_cls.userChoose(2);
    w.classe_cls.userChoose(2);
    w.armatura_supporto.userChoose(1);
    w.perforazione.userChoose(1);
    scegli(w.prodotto, 3);
    scegli(w.campo_temperatura, 1);
    primo_se_libero(w.condizione_foro);
    primo_se_libero(w.classe_acciaio);
    scegli(w.d, 3);
    const std::pair<const char*, const char*> boxes[] = {
        {"Text10", "125"},   {"Text33", "200"},  {"Text85", "100"}, {"Text45", "150"},
        {"Text50", "120.5"}, {"Text54", "130"},  {"Text14", "300"}, {"Text13", "280"},
        {"Text11", "15"},    {"Text55", "12.5"}, {"Text19", "10"},  {"Text3", "-3"},
        {"Text4", "4.25"},   {"Text58", "6"},    {"Text88", "15"},  {"Text6", "1.2"}};
    for (const auto& [box, text] : boxes)
        w.control(box).setText(text);
    w.braccio_leva.userChoose(1);
    w.e1.setText("20");
    w.alfaM.setText("1.5");
    ASSERT_TRUE(designer::input::Salvafile(w, (folder / "progetto").string()));
    EXPECT_EQ(leggi(folder / "progetto.ternuBF"), leggi(fixtures / "rods.ternuBF"));
}

TEST_F(InputWindows, GoldenBarFile) {
    FinestraInput& w = apri(famiglia_barre, common::English, RegionalFormat::english());
    w.verifica_sismica.userClick();
    w.riempimento_fori.userClick();
    w.classe_cls.userChoose(4);
    w.armatura_supporto.userChoose(2);
    w.armatura_bordo.userChoose(3);
    w.armatura_fessurazione.userClick();
    scegli(w.prodotto, 2);
    scegli(w.campo_temperatura, 3);
    scegli(w.condizione_foro, 2);
    primo_se_libero(w.classe_acciaio);
    scegli(w.d, 2);
    w.numero_ancoranti.userChoose(1);
    const std::pair<const char*, const char*> boxes[] = {
        {"Text10", "110"}, {"Text33", "250"}, {"Text85", "80"}, {"Text46", "95.5"},
        {"Text50", "100"}, {"Text55", "20"},  {"Text19", "5"},  {"Text4", "1.5"},
        {"Text58", "8"},   {"Text88", "10"},  {"Text6", "0.5"}};
    for (const auto& [box, text] : boxes)
        w.control(box).setText(text);
    ASSERT_TRUE(designer::input::Salvafile(w, (folder / "progetto").string()));
    EXPECT_EQ(leggi(folder / "progetto.ternuPR"), leggi(fixtures / "bars.ternuPR"));
}

// A file that is not a project of the family is refused before anything is reset: the design on
// screen stays as it was, and the user is told.
TEST_F(InputWindows, OpenRefusesWhatIsNotAProjectAndKeepsTheDesign) {
    const std::string golden = leggi(fixtures / "rods.ternuBF");
    auto sostituisci_riga = [&golden](int line, const std::string& text) {
        std::vector<std::string> lines;
        std::stringstream in(golden);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l.substr(0, l.size() - 1));
        lines[static_cast<std::size_t>(line - 1)] = text;
        std::string out;
        for (const std::string& l : lines)
            out += l + "\r\n";
        return out;
    };
    const struct {
        const char* nome;
        std::string bytes;
    } file[] = {
        {"40 lines", golden.substr(0, golden.rfind("1.2\r\n"))},
        {"42 lines", golden + "7\r\n"},
        {"a bar file", leggi(fixtures / "bars.ternuPR")},
        {"a tick 2", sostituisci_riga(1, " 2")},
        {"an option Yes", sostituisci_riga(2, "Yes")},
        {"a position -2", sostituisci_riga(11, "-2")},
        {"six anchors written 5", sostituisci_riga(16, "5")},
        {"an unknown lever-arm case", sostituisci_riga(28, "Fissaggio con tasselli")},
        {"an empty file", ""},
    };
    const struct {
        int lingua;
        const char* testo;
        const char* titolo;
    } lingue[] = {{common::Italian, "Il file selezionato non è un file di progetto valido", "Attenzione"},
                  {common::English, "The selected file is not a valid project file", "Caution"}};
    for (const auto& lingua : lingue) {
        FinestraInput& w = apri(famiglia_ancoraggi, lingua.lingua, RegionalFormat::italian());
        w.verifica_sismica.userClick();
        w.numero_ancoranti.userChoose(1);
        w.h.setText("300");
        w.messaggio_verifica.setCaption("Attenzione! E' necessario completare tutti i campi richiesti.");
        const auto prima = istantanea(w);
        for (const auto& f : file) {
            SCOPED_TRACE(f.nome);
            scrivi(folder / "errato.ternuBF", f.bytes);
            services.queueFile(FileDialogKind::Open, "errato.ternuBF");
            services.queueAnswer(Answer::Ok);
            designer::input::apri_progetto(program);
            ASSERT_FALSE(services.messages().empty());
            EXPECT_EQ(services.messages().back().text, lingua.testo);
            EXPECT_EQ(services.messages().back().title, lingua.titolo);
            EXPECT_EQ(services.messages().back().icon, services::MessageIcon::Exclamation);
            confronta(prima, istantanea(w), f.nome);
        }
        // A missing file and a cancelled dialog leave the design too; only the first says so.
        const std::size_t shown = services.messages().size();
        services.queueFile(FileDialogKind::Open, "mancante.ternuBF");
        services.queueAnswer(Answer::Ok);
        designer::input::apri_progetto(program);
        EXPECT_EQ(services.messages().size(), shown + 1);
        services.queueFile(FileDialogKind::Open, std::nullopt);
        designer::input::apri_progetto(program);
        EXPECT_EQ(services.messages().size(), shown + 1);
        confronta(prima, istantanea(w), "missing or cancelled");
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

// The reader takes what the writer leaves and what a hand may: a lone LF, a last line without its
// end, blanks around values, commas in numbers, options in any letter case.
TEST_F(InputWindows, ReaderAcceptsLooseButValidLines) {
    const std::string bytes = leggi(fixtures / "rods.ternuBF");
    std::string loose;
    for (const char c : bytes)
        if (c != '\r') loose += c;
    loose.pop_back();
    auto values = designer::input::analizza_progetto(famiglia_ancoraggi, loose);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 41u);
    std::string comma = bytes;
    comma.replace(comma.find("120.5"), 5, " 120,5 ");
    values = designer::input::analizza_progetto(famiglia_ancoraggi, comma);
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)[22], "120.5");
    std::string options = bytes;
    options.replace(options.find("False"), 5, " fALSE");
    values = designer::input::analizza_progetto(famiglia_ancoraggi, options);
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)[1], "False");
}

// Save: the extension of the language is added once; a file that the dialog did not ask about is
// replaced only after a question; a failed write keeps the old file and says so.
TEST_F(InputWindows, SaveAddsTheExtensionOnceAndAsksBeforeReplacing) {
    FinestraInput& w = apri(famiglia_barre, common::Italian, RegionalFormat::italian());
    w.h.setText("300");

    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "gia.ternuBA");
    designer::input::salva_progetto(program);
    EXPECT_TRUE(fs::exists(folder / "gia.ternuBA"));
    EXPECT_FALSE(fs::exists(folder / "gia.ternuBA.ternuBA"));
    const auto& reminder = services.messages().front();
    EXPECT_EQ(reminder.text, "Salvare il file nella directory del programma");
    EXPECT_EQ(reminder.title, "Attenzione");
    const auto& dialog = services.dialogs().back().request;
    EXPECT_EQ(dialog.title, "Salva");
    EXPECT_EQ(dialog.filter, "file TERNU|*.ternuBA;*.ternuBA");
    EXPECT_EQ(dialog.fileName, "Tenacor Software Design 3.0");
    EXPECT_EQ(dialog.initialFolder, folder);
    EXPECT_TRUE(dialog.overwritePrompt);

    // "nome" confirmed, "nome.ternuBA" exists: asked; No keeps the old file.
    scrivi(folder / "nome.ternuBA", "vecchio");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "nome");
    services.queueAnswer(Answer::No);
    designer::input::salva_progetto(program);
    EXPECT_EQ(services.messages().back().text, "Il file esiste già. Sostituirlo?");
    EXPECT_EQ(services.messages().back().buttons, services::MessageButtons::YesNo);
    EXPECT_EQ(leggi(folder / "nome.ternuBA"), "vecchio");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "nome");
    services.queueAnswer(Answer::Yes);
    designer::input::salva_progetto(program);
    EXPECT_EQ(leggi(folder / "nome.ternuBA"), leggi(folder / "gia.ternuBA"));

    // The target cannot be written (it is a folder; or its folder is gone): the user is told and
    // nothing is left behind.
    fs::create_directories(folder / "cartella.ternuBA");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "cartella.ternuBA");
    services.queueAnswer(Answer::Ok);
    designer::input::salva_progetto(program);
    EXPECT_EQ(services.messages().back().text, "Impossibile salvare il file");
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, "manca/progetto");
    services.queueAnswer(Answer::Ok);
    designer::input::salva_progetto(program);
    EXPECT_EQ(services.messages().back().text, "Impossibile salvare il file");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();

    // Cancel writes nothing.
    const std::size_t files = static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    services.queueAnswer(Answer::Ok);
    services.queueFile(FileDialogKind::Save, std::nullopt);
    designer::input::salva_progetto(program);
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})), files);
    EXPECT_FALSE(services.answersLeft());
}

// With a language code other than the two there is no extension to give the file: nothing is
// written, and the user learns it.
TEST_F(InputWindows, SaveWithAnUnknownLanguageSaysNothingWasSaved) {
    apri(famiglia_ancoraggi, 2, RegionalFormat::italian());
    services.queueFile(FileDialogKind::Save, "progetto");
    services.queueAnswer(Answer::Ok);
    designer::input::salva_progetto(program);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages().back().text, "Impossibile salvare il file");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
}
