#pragma once

// The report-style list on Qt: a table view over the window layer's rows (ui/list_rows.h) that
// keeps the layer's click contract (ui/backend/views.h), and draws the emphasized part of a cell
// bold in its colour. Window thread only.

#include <QAbstractTableModel>
#include <QTableView>
#include <cstdint>
#include <vector>

#include "ui/backend/views.h"
#include "ui/qt/controls.h"
#include "ui/window_description.h"

namespace smsdock {
class ListRows;
}

namespace smsdock::qt {

// The rows as Qt's views read them.
class ListModel : public QAbstractTableModel {
  public:
    // The emphasized part of a cell, as a QPoint of start and length in UTF-16 units of the
    // shown text; no value where the cell has none.
    static constexpr int kEmphasisRole = Qt::UserRole + 1;

    ListModel(const std::vector<ListColumn>& columns, const ListRows& rows, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Changing(const backend::RowsChange& change);
    void Changed(const backend::RowsChange& change);

  private:
    const ListRows& rows_;
    std::vector<QString> titles_;
};

class ListView : public WidgetView<QTableView> {
  public:
    ListView(const ControlDescription& description, QWidget* parent, backend::ControlEvents& events,
             const ListRows& rows);

    void SetTextColour(Colour colour) override;
    int SelectedRow() const override;
    void RowsChanging(const backend::RowsChange& change) override { model_->Changing(change); }
    void RowsChanged(const backend::RowsChange& change) override { model_->Changed(change); }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    backend::ControlEvents& events_;
    ListModel* model_;            // a child of the view
    bool clickArmed_ = false;     // a single left press is down
    bool inDoubleClick_ = false;  // the list is handling the second press of a double click
};

}  // namespace smsdock::qt
