#include "reference_documents.h"

#include "common/language.h"

#include <array>

namespace tenacor::rebar::shell {

namespace {

constexpr const char* certificates = "CertificazioniRebar";
constexpr const char* dataSheets = "Schede tecniche";
constexpr const char* safetySheets = "Schede di sicurezza";

constexpr std::array documents = {
    ReferenceDocument{"TR023", "Norme", "", "TR023.pdf", nullptr},
    ReferenceDocument{"RXCseismic", certificates, "", "C-Tenacor RX 910 Quake Rebar.pdf", nullptr},
    ReferenceDocument{"RXriprese", certificates, "", "C-Tenacor RX Rebar.pdf", nullptr},
    ReferenceDocument{"ZRLSresine", certificates, "", "C-Tenacor ZR LS Rebar.pdf", nullptr},
    ReferenceDocument{"RXSseismicrebar", dataSheets, "", "S-tenacor rx 910 quake.pdf",
                      "S-tenacor rx 910 quake-EN.pdf"},
    ReferenceDocument{"RXs", dataSheets, "", "S-tenacor rx.pdf", "S-tenacor rx-EN.pdf"},
    ReferenceDocument{"ZRS", dataSheets, "", "S-tenacor zr ls.pdf", "S-tenacor zr ls-EN.pdf"},
    ReferenceDocument{"RXsA", safetySheets, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.A.pdf",
                      "RX 910 Quake-Comp.A-EN.pdf"},
    ReferenceDocument{"RXsB", safetySheets, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.B.pdf",
                      "RX 910 Quake-Comp.B-EN.pdf"},
    ReferenceDocument{"RxA", safetySheets, "Tenacor RX", "RX-Comp.A.pdf", "RX-Comp.A-EN.pdf"},
    ReferenceDocument{"RxB", safetySheets, "Tenacor RX", "RX-Comp.B.pdf", "RX-Comp.B-EN.pdf"},
    ReferenceDocument{"ZrA", safetySheets, "Tenacor ZR LS", "ZR-Comp.A.pdf", "ZR-Comp.A-EN.pdf"},
    ReferenceDocument{"ZrB", safetySheets, "Tenacor ZR LS", "ZR-Comp.B.pdf", "ZR-Comp.B-EN.pdf"},
    ReferenceDocument{"Guida", "", "", "Guida alla progettazione rebar.pdf", "Design Guide rebar.pdf"},
};

} // namespace

const ReferenceDocument* referenceDocument(std::string_view item) {
    for (const ReferenceDocument& d : documents)
        if (item == d.item) return &d;
    return nullptr;
}

std::optional<std::filesystem::path> documentPath(const ReferenceDocument& document, int lingua) {
    const char* file = document.italian;
    if (document.english != nullptr) {
        if (lingua != common::Italian && lingua != common::English) return std::nullopt;
        if (lingua == common::English) file = document.english;
    }
    std::filesystem::path path;
    if (*document.folder != '\0') path /= document.folder;
    if (*document.subfolder != '\0') path /= document.subfolder;
    return path / file;
}

} // namespace tenacor::rebar::shell
