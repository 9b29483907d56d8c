#include "reference_documents.h"

#include <array>

namespace tenacor::designer::shell {

namespace {

constexpr const char* norme = "Norme";
constexpr const char* certificazioni = "Certificazioni";
constexpr const char* tecniche = "Schede tecniche";
constexpr const char* sicurezza = "Schede di sicurezza";

constexpr std::array documenti = {
    ReferenceDocument{"TR029", norme, "", "TR029.pdf", nullptr},
    ReferenceDocument{"TR045", norme, "", "TR045.pdf", nullptr},
    ReferenceDocument{"Parte5", norme, "", "PART 5.pdf", nullptr},
    ReferenceDocument{"Ac", norme, "", "Annex C.pdf", nullptr},
    ReferenceDocument{"Fsrx910", certificazioni, "", "C-Tenacor RX 910 Quake.pdf", nullptr},
    ReferenceDocument{"scabro", certificazioni, "", "C-Tenacor RX.pdf", nullptr},
    ReferenceDocument{"carotato", certificazioni, "", "C-Tenacor RX foro carotato.pdf", nullptr},
    ReferenceDocument{"scabroa", certificazioni, "", "C-Tenacor ZR LS.pdf", nullptr},
    ReferenceDocument{"scabrop", certificazioni, "", "C-Tenacor GM LS.pdf", nullptr},
    ReferenceDocument{"RXSquake", tecniche, "", "S-tenacor rx 910 quake.pdf",
                      "S-tenacor rx 910 quake-EN.pdf"},
    ReferenceDocument{"RXs", tecniche, "", "S-tenacor rx.pdf", "S-tenacor rx-EN.pdf"},
    ReferenceDocument{"ZRs", tecniche, "", "S-tenacor zr ls.pdf", "S-tenacor zr ls-EN.pdf"},
    ReferenceDocument{"GMs", tecniche, "", "S-tenacor gm ls.pdf", "S-tenacor gm ls-EN.pdf"},
    ReferenceDocument{"RXquakeA", sicurezza, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.A.pdf",
                      "RX 910 Quake-Comp.A-EN.pdf"},
    ReferenceDocument{"RXquakeB", sicurezza, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.B.pdf",
                      "RX 910 Quake-Comp.B-EN.pdf"},
    ReferenceDocument{"RxA", sicurezza, "Tenacor RX", "RX-Comp.A.pdf", "RX-Comp.A-EN.pdf"},
    ReferenceDocument{"RxB", sicurezza, "Tenacor RX", "RX-Comp.B.pdf", "RX-Comp.B-EN.pdf"},
    ReferenceDocument{"ZrA", sicurezza, "Tenacor ZR LS", "ZR-Comp.A.pdf", "ZR-Comp.A-EN.pdf"},
    ReferenceDocument{"ZrB", sicurezza, "Tenacor ZR LS", "ZR-Comp.B.pdf", "ZR-Comp.B-EN.pdf"},
    ReferenceDocument{"GmA", sicurezza, "Tenacor GM LS", "GM-Comp.A.pdf", "GM-Comp.A-EN.pdf"},
    ReferenceDocument{"GmB", sicurezza, "Tenacor GM LS", "GM-Comp.B.pdf", "GM-Comp.B-EN.pdf"},
    ReferenceDocument{"Guida", "", "", "Guida alla progettazione CLS.pdf", "Design Guide Concrete.pdf"},
};

} // namespace

std::span<const ReferenceDocument> documenti_riferimento() {
    return documenti;
}

const ReferenceDocument* documento(std::string_view voce) {
    return common::findDocument(documenti, voce);
}

std::optional<std::filesystem::path> percorso_documento(const ReferenceDocument& row, int lingua) {
    return common::documentPath(row, lingua);
}

void apri_documento(forms::Program& program, const ReferenceDocument& row) {
    common::openReferenceDocument(program, row);
}

} // namespace tenacor::designer::shell
