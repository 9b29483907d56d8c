// The grid of text cells: fixed heading rows and columns in the button colour, cells as the
// model holds them; a click on a cell makes it the current one.
#pragma once

#include "control_view.h"
#include "platform/forms/grid.h"

class QTableWidget;

namespace tenacor::qt {

class GridView : public ControlView {
public:
    GridView(forms::Grid& grid, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;
    bool keyPressed(const QKeyEvent& key) override;

private:
    void fillCells();

    forms::Grid& grid_;
    QTableWidget* table_;
};

} // namespace tenacor::qt
