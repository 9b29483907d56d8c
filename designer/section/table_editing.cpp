#include "table_editing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tenacor::designer::section {

void sizeTable(forms::Grid& tabella, double conteggio, int massimo) {
    const double righe = std::nearbyint(conteggio + 1);
    const int n =
        std::isfinite(righe) ? static_cast<int>(std::clamp(righe, 1.0, static_cast<double>(massimo))) : 1;
    tabella.setRows(n);
    for (int i = 1; i < n; ++i)
        tabella.setTextMatrix(i, 0, std::to_string(i));
}

void editCell(forms::Grid& tabella, int tasto) {
    if (tabella.row() < tabella.fixedRows || tabella.col() < tabella.fixedCols) return;
    if (tabella.row() >= tabella.rows() || tabella.col() >= tabella.cols()) return;
    const bool cifra = tasto >= '0' && tasto <= '9';
    if (cifra || tasto == '.' || tasto == '-') {
        tabella.setCellText(tabella.cellText() + static_cast<char>(tasto));
    } else if (tasto == 'c' || tasto == 'C' || (tasto >= 0 && tasto <= 44)) {
        tabella.setCellText("");
    }
}

void connectCellEditing(forms::Grid& tabella) {
    tabella.KeyPress += [&tabella](int& tasto) {
        editCell(tabella, tasto);
        tasto = 0;
    };
}

} // namespace tenacor::designer::section
