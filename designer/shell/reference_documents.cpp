#include "reference_documents.h"

#include "common/language.h"
#include "common/shell_open.h"
#include "platform/services/services.h"

#include <array>

namespace tenacor::designer::shell {

namespace {

constexpr const char* norme = "Norme";
constexpr const char* certificazioni = "Certificazioni";
constexpr const char* tecniche = "Schede tecniche";
constexpr const char* sicurezza = "Schede di sicurezza";

constexpr std::array documenti_riferimento = {
    DocumentoRiferimento{"TR029", norme, "", "TR029.pdf", nullptr},
    DocumentoRiferimento{"TR045", norme, "", "TR045.pdf", nullptr},
    DocumentoRiferimento{"Parte5", norme, "", "PART 5.pdf", nullptr},
    DocumentoRiferimento{"Ac", norme, "", "Annex C.pdf", nullptr},
    DocumentoRiferimento{"Fsrx910", certificazioni, "", "C-Tenacor RX 910 Quake.pdf", nullptr},
    DocumentoRiferimento{"scabro", certificazioni, "", "C-Tenacor RX.pdf", nullptr},
    DocumentoRiferimento{"carotato", certificazioni, "", "C-Tenacor RX foro carotato.pdf", nullptr},
    DocumentoRiferimento{"scabroa", certificazioni, "", "C-Tenacor ZR LS.pdf", nullptr},
    DocumentoRiferimento{"scabrop", certificazioni, "", "C-Tenacor GM LS.pdf", nullptr},
    DocumentoRiferimento{"RXSquake", tecniche, "", "S-tenacor rx 910 quake.pdf",
                         "S-tenacor rx 910 quake-EN.pdf"},
    DocumentoRiferimento{"RXs", tecniche, "", "S-tenacor rx.pdf", "S-tenacor rx-EN.pdf"},
    DocumentoRiferimento{"ZRs", tecniche, "", "S-tenacor zr ls.pdf", "S-tenacor zr ls-EN.pdf"},
    DocumentoRiferimento{"GMs", tecniche, "", "S-tenacor gm ls.pdf", "S-tenacor gm ls-EN.pdf"},
    DocumentoRiferimento{"RXquakeA", sicurezza, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.A.pdf",
                         "RX 910 Quake-Comp.A-EN.pdf"},
    DocumentoRiferimento{"RXquakeB", sicurezza, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.B.pdf",
                         "RX 910 Quake-Comp.B-EN.pdf"},
    DocumentoRiferimento{"RxA", sicurezza, "Tenacor RX", "RX-Comp.A.pdf", "RX-Comp.A-EN.pdf"},
    DocumentoRiferimento{"RxB", sicurezza, "Tenacor RX", "RX-Comp.B.pdf", "RX-Comp.B-EN.pdf"},
    DocumentoRiferimento{"ZrA", sicurezza, "Tenacor ZR LS", "ZR-Comp.A.pdf", "ZR-Comp.A-EN.pdf"},
    DocumentoRiferimento{"ZrB", sicurezza, "Tenacor ZR LS", "ZR-Comp.B.pdf", "ZR-Comp.B-EN.pdf"},
    DocumentoRiferimento{"GmA", sicurezza, "Tenacor GM LS", "GM-Comp.A.pdf", "GM-Comp.A-EN.pdf"},
    DocumentoRiferimento{"GmB", sicurezza, "Tenacor GM LS", "GM-Comp.B.pdf", "GM-Comp.B-EN.pdf"},
    DocumentoRiferimento{"Guida", "", "", "Guida alla progettazione CLS.pdf", "Design Guide Concrete.pdf"},
};

} // namespace

const DocumentoRiferimento* documento(std::string_view voce) {
    for (const auto& row : documenti_riferimento)
        if (voce == row.voce) return &row;
    return nullptr;
}

std::optional<std::filesystem::path> percorso_documento(const DocumentoRiferimento& row, int lingua) {
    const char* file = row.file_italiano;
    if (row.file_inglese != nullptr) {
        if (lingua != common::Italian && lingua != common::English) return std::nullopt;
        if (lingua == common::English) file = row.file_inglese;
    }
    std::filesystem::path path;
    if (*row.cartella != '\0') path /= row.cartella;
    if (*row.sottocartella != '\0') path /= row.sottocartella;
    return path / file;
}

void apri_documento(forms::Program& program, const DocumentoRiferimento& row) {
    const auto relative = percorso_documento(row, common::lingua(program));
    if (!relative) return;
    common::openDocument(program, program.services().programFolder() / *relative);
}

} // namespace tenacor::designer::shell
