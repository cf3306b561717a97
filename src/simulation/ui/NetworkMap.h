#pragma once
// The network group "路段組成" of the simulation window: one widget that
// paints the road map, the roads and the node circles from the network
// model, shows the node numbers and the map position as tool tips, and
// turns presses into the network editor's events: a press hits a node
// circle first, then the central node, then the road map.

#include <QGroupBox>
#include <QString>

#include "simulation/Network.h"

class NetworkMapBox : public QGroupBox {
    Q_OBJECT
public:
    NetworkMapBox(const NetworkModel& model, QWidget* parent = nullptr);

    // Where things are, in the group's coordinates.
    static QRect NodeRect(int d);    // the node circle's shape (25 x 20)
    static QRect CentreRect();       // the central node
    static QRect MapRect();          // the road map
    // What lies under `pos`: a direction 0..7, kCentre, kMap or kNothing.
    static constexpr int kCentre = 8, kMap = 9, kNothing = -1;
    static int HitTest(const QPoint& pos);

    // The hint of the map: the last position over it, "X,Y" in map pixels.
    QString MapHint() const { return mapHint_; }
    // The tool tip shown at `pos` (empty for none).
    QString ToolTipAt(const QPoint& pos) const;

signals:
    void nodePressed(int direction, NodeButton button);
    void centrePressed();
    void mapPressed(int x, int y);  // map pixels
    void nodeMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool event(QEvent* e) override;

private:
    const NetworkModel& model_;
    QString mapHint_;
};
