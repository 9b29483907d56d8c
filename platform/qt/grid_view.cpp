/*
 * Shows the model's grid in a table widget and sends the user's clicks and keys back to it. The
 * model owns the texts: a change of Text, Other or Font makes fillCells write all cells anew, and
 * the table itself allows no editing.
 */
#include "grid_view.h"

#include "key_translation.h"
#include "system_colors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace tenacor::qt {

GridView::GridView(forms::Grid& grid, QWidget* parent, const ViewContext& context)
    : ControlView(grid, new QTableWidget(parent), context), grid_(grid),
      table_(static_cast<QTableWidget*>(widget())) {
    table_->setFocusPolicy(Qt::ClickFocus);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets rows be as low as fillCells sets them; the style's own minimum could be taller.
    table_->verticalHeader()->setMinimumSectionSize(1);
    watch(table_->viewport());
    QObject::connect(table_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (applying()) return;
        userAction([&] {
            // Row and column are set before userClick, so that a click routine reading the current
            // cell finds the one clicked.
            grid_.setRow(row);
            grid_.setCol(col);
            grid_.userClick();
        });
    });
}

void GridView::applyProperty(forms::Property what) {
    if (what == forms::Property::Text || what == forms::Property::Other || what == forms::Property::Font)
        fillCells();
}

void GridView::fillCells() {
    // While this object lives, the click handler ignores the table's signals.
    const Applying applying(*this);
    table_->setRowCount(grid_.rows());
    table_->setColumnCount(grid_.cols());
    const QColor fixed = toQColor(forms::colors::buttonFace);
    // Rows follow the font with 4 pixels to spare: a font 13 pixels high gives rows of 17.
    const int rowHeight = QFontMetrics(table_->font()).height() + 4;
    for (int c = 0; c < grid_.cols(); ++c)
        table_->setColumnWidth(c, context().scale.pixels(grid_.colWidth(c)));
    for (int r = 0; r < grid_.rows(); ++r) {
        table_->setRowHeight(r, rowHeight);
        for (int c = 0; c < grid_.cols(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            // A cell never filled has no item yet. The table owns the new one, and later fills
            // reuse it.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(grid_.textMatrix(r, c)));
            if (r < grid_.fixedRows || c < grid_.fixedCols) item->setBackground(fixed);
        }
    }
}

bool GridView::keyPressed(const QKeyEvent& key) {
    const TranslatedKey translated = translateKey(key);
    userAction([&] { grid_.userKey(translated.event, translated.ascii); });
    return false;
}

} // namespace tenacor::qt
