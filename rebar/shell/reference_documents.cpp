#include "reference_documents.h"

#include <array>

namespace tenacor::rebar::shell {

namespace {

constexpr const char* certificates = "CertificazioniRebar";
constexpr const char* dataSheets = "Schede tecniche";
constexpr const char* safetySheets = "Schede di sicurezza";

constexpr std::array documents = {
    common::ReferenceDocument{"TR023", "Norme", "", "TR023.pdf", nullptr},
    common::ReferenceDocument{"RXCseismic", certificates, "", "C-Tenacor RX 910 Quake Rebar.pdf", nullptr},
    common::ReferenceDocument{"RXriprese", certificates, "", "C-Tenacor RX Rebar.pdf", nullptr},
    common::ReferenceDocument{"ZRLSresine", certificates, "", "C-Tenacor ZR LS Rebar.pdf", nullptr},
    common::ReferenceDocument{"RXSseismicrebar", dataSheets, "", "S-tenacor rx 910 quake.pdf",
                              "S-tenacor rx 910 quake-EN.pdf"},
    common::ReferenceDocument{"RXs", dataSheets, "", "S-tenacor rx.pdf", "S-tenacor rx-EN.pdf"},
    common::ReferenceDocument{"ZRS", dataSheets, "", "S-tenacor zr ls.pdf", "S-tenacor zr ls-EN.pdf"},
    common::ReferenceDocument{"RXsA", safetySheets, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.A.pdf",
                              "RX 910 Quake-Comp.A-EN.pdf"},
    common::ReferenceDocument{"RXsB", safetySheets, "Tenacor RX 910 Quake", "RX 910 Quake-Comp.B.pdf",
                              "RX 910 Quake-Comp.B-EN.pdf"},
    common::ReferenceDocument{"RxA", safetySheets, "Tenacor RX", "RX-Comp.A.pdf", "RX-Comp.A-EN.pdf"},
    common::ReferenceDocument{"RxB", safetySheets, "Tenacor RX", "RX-Comp.B.pdf", "RX-Comp.B-EN.pdf"},
    common::ReferenceDocument{"ZrA", safetySheets, "Tenacor ZR LS", "ZR-Comp.A.pdf", "ZR-Comp.A-EN.pdf"},
    common::ReferenceDocument{"ZrB", safetySheets, "Tenacor ZR LS", "ZR-Comp.B.pdf", "ZR-Comp.B-EN.pdf"},
    common::ReferenceDocument{"Guida", "", "", "Guida alla progettazione rebar.pdf",
                              "Design Guide rebar.pdf"},
};

} // namespace

std::span<const common::ReferenceDocument> referenceDocuments() {
    return documents;
}

} // namespace tenacor::rebar::shell
