#include "reference_documents.h"

#include <array>

namespace tenacor::designer::shell {

namespace {

constexpr const char* standards = "Norme";
constexpr const char* certifications = "Certificazioni";
constexpr const char* technical = "Schede tecniche";
constexpr const char* safety = "Schede di sicurezza";

constexpr std::array documents = {
    ReferenceDocument{"TR029", standards, "", "TR029.pdf", nullptr},
    ReferenceDocument{"TR045", standards, "", "TR045.pdf", nullptr},
    ReferenceDocument{"Parte5", standards, "", "PART 5.pdf", nullptr},
    ReferenceDocument{"Ac", standards, "", "Annex C.pdf", nullptr},
    ReferenceDocument{"Fsrx910", certifications, "", "C-Tenacor RX 910 Quake.pdf", nullptr},
    ReferenceDocument{"scabro", certifications, "", "C-Tenacor RX.pdf", nullptr},
    ReferenceDocument{"carotato", certifications, "", "C-Tenacor RX foro carotato.pdf", nullptr},
    ReferenceDocument{"scabroa", certifications, "", "C-Tenacor ZR LS.pdf", nullptr},
    ReferenceDocument{"scabrop", certifications, "", "C-Tenacor GM LS.pdf", nullptr},
    ReferenceDocument{"RXSquake", technical, "", "S-tenacor rx 910 quake.pdf",
                      "S-tenacor rx 910 quake-EN.pdf"},
    ReferenceDocument{"RXs", technical, "", "S-tenacor rx.pdf", "S-tenacor rx-EN.pdf"},
    ReferenceDocument{"ZRs", technical, "", "S-tenacor zr ls.pdf", "S-tenacor zr ls-EN.pdf"},
    ReferenceDocument{"GMs", technical, "", "S-tenacor gm ls.pdf", "S-tenacor gm ls-EN.pdf"},
    ReferenceDocument{"RXquakeA", safety, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.A.pdf",
                      "RX 910 Quake-Comp.A-EN.pdf"},
    ReferenceDocument{"RXquakeB", safety, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.B.pdf",
                      "RX 910 Quake-Comp.B-EN.pdf"},
    ReferenceDocument{"RxA", safety, "Tenacor RX", "RX-Comp.A.pdf", "RX-Comp.A-EN.pdf"},
    ReferenceDocument{"RxB", safety, "Tenacor RX", "RX-Comp.B.pdf", "RX-Comp.B-EN.pdf"},
    ReferenceDocument{"ZrA", safety, "Tenacor ZR LS", "ZR-Comp.A.pdf", "ZR-Comp.A-EN.pdf"},
    ReferenceDocument{"ZrB", safety, "Tenacor ZR LS", "ZR-Comp.B.pdf", "ZR-Comp.B-EN.pdf"},
    ReferenceDocument{"GmA", safety, "Tenacor GM LS", "GM-Comp.A.pdf", "GM-Comp.A-EN.pdf"},
    ReferenceDocument{"GmB", safety, "Tenacor GM LS", "GM-Comp.B.pdf", "GM-Comp.B-EN.pdf"},
    ReferenceDocument{"Guida", "", "", "Guida alla progettazione CLS.pdf", "Design Guide Concrete.pdf"},
};

} // namespace

std::span<const ReferenceDocument> documenti_riferimento() {
    return documents;
}

const ReferenceDocument* document(std::string_view entry) {
    return common::findDocument(documents, entry);
}

void apri_documento(forms::Program& program, const ReferenceDocument& row) {
    common::openReferenceDocument(program, row);
}

} // namespace tenacor::designer::shell
