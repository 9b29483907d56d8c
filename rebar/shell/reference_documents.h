// The reference documents of the rebar program's menus: the standard, certificates, technical and
// safety data sheets and the design guide, as PDF files under the program folder.
#pragma once

#include "common/reference_documents.h"

#include <span>

namespace tenacor::rebar::shell {

// In menu order.
std::span<const common::ReferenceDocument> referenceDocuments();

} // namespace tenacor::rebar::shell
