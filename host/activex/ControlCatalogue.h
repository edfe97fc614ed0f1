#pragma once
// The catalogue of well-known web controls (host/activex/controls.tsv).

#include <vector>

namespace tp::activex {

struct CatalogueEntry {
    const char* classId; // without braces
    const char* name;
};

const std::vector<CatalogueEntry>& ControlCatalogue();

} // namespace tp::activex
