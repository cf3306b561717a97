/*
 * Keeps the state of the eight-direction network and applies the window's edits to it. Node
 * presses and the pop-up items switch directions on and off or change their node kind. They then
 * rebuild the node numbers through DrawNetworkMap and, after an on/off press, the link numbers
 * through NumberLinks. Both numberings derive from DirectionActive, NodeKind and LinkPresent. The
 * link-tab setters change only LinkTypes and LinkPresent of one direction and do not renumber.
 */
#include "simulation/Network.h"

#include <cmath>
#include <cstdlib>

NetworkModel::NetworkModel() {
    // LinkNumbers has no member initializer, so it is marked all non-existent here until
    // NumberLinks runs.
    for (auto& numbers : LinkNumbers) numbers.fill(-1);
}

void NetworkModel::SetDefaultNetwork() {
    for (int d = 0; d < kDirections; ++d) {
        LinkPresent[d] = {0, 1, 1, 0};
        LinkTypes[d] = {1, 1};
        LinkLengths[d] = {300.0f, 300.0f};
        NodeKind[d] = 0;
        const bool on = d % 2 == 0;
        DirectionActive[d] = on;
        Fill[d] = on ? NodeFill::Yellow : NodeFill::White;
        HintShown[d] = on;
    }
    DrawNetworkMap();
}

void NetworkModel::DrawNetworkMap() {
    RoadsDrawn = true;
    BoundaryNodeCount = 0;
    // Internal nodes start at 2, after the central node 1. In the default network, directions 0,
    // 2, 4 and 6 are active boundary nodes and get 50, 51, 52 and 53, which leaves
    // BoundaryNodeCount at 4.
    int internal = 2;
    for (int d = 0; d < kDirections; ++d) {
        if (!DirectionActive[d]) {
            HintShown[d] = false;  // the text stays
            continue;
        }
        if (NodeKind[d] == 0)
            NodeHint[d] = QString::number(50 + BoundaryNodeCount++);
        else
            NodeHint[d] = QString::number(internal++);
        HintShown[d] = true;
    }
}

QStringList NetworkModel::BoundaryNodeItems() const {
    QStringList items;
    for (int k = 0; k < BoundaryNodeCount; ++k) items << QString::number(50 + k);
    return items;
}

void NetworkModel::Activate(int d) {
    Fill[d] = NodeFill::Yellow;
    DirectionActive[d] = true;
    LinkPresent[d] = {0, 1, 1, 0};
    LinkTypes[d] = {1, 1};
}

void NetworkModel::Deactivate(int d) {
    Fill[d] = NodeFill::White;
    DirectionActive[d] = false;
    LinkPresent[d] = {0, 0, 0, 0};
    LinkTypes[d] = {0, 0};
}

void NetworkModel::NodePress(int d, NodeButton button) {
    if (d < 0 || d >= kDirections) return;
    // Turned off first so that only a right press on an active node leaves the pop-up on. A right
    // press on a white node, or an Other press, changes only CurrentDirection and the numbering.
    NodePopupOn = false;
    CurrentDirection = d;
    const bool white = Fill[d] == NodeFill::White;
    if (white && button == NodeButton::Left) {
        Activate(d);
    } else if (!white && button == NodeButton::Left) {
        Deactivate(d);
    } else if (!white && button == NodeButton::Right) {
        BoundaryItemChecked = NodeKind[d] == 0;
        InternalItemChecked = NodeKind[d] == 1;
        NodePopupOn = true;
    }
    HintShown[d] = DirectionActive[d];
    DrawNetworkMap();
    NumberLinks();
}

void NetworkModel::MakeBoundaryNode() {
    NodePopupOn = false;
    const int d = CurrentDirection;
    if (NodeKind[d] == 1) {
        Fill[d] = NodeFill::Yellow;
        NodeKind[d] = 0;
    }
    BoundaryItemChecked = true;
    InternalItemChecked = false;
    DrawNetworkMap();
}

void NetworkModel::MakeInternalNode() {
    NodePopupOn = false;
    const int d = CurrentDirection;
    if (NodeKind[d] == 0) {
        Fill[d] = NodeFill::Orange;
        NodeKind[d] = 1;
        BoundaryItemChecked = false;
        InternalItemChecked = true;
    }
    DrawNetworkMap();
}

void NetworkModel::DeactivateAll() {
    NodePopupOn = false;
    for (int d = 0; d < kDirections; ++d)
        if (Fill[d] != NodeFill::White) Deactivate(d);
    DrawNetworkMap();
    NumberLinks();
}

int NetworkModel::PickDirection(int x, int y) {
    // Outside this box the press misses every road. The box is split at x 92 and y 82 into
    // quadrants, and each quadrant names the first of three consecutive directions to try.
    if (!(x > 23 && x < 160 && y > 15 && y < 147)) return -1;
    int start;
    if (x <= 92)
        start = y >= 82 ? 0 : 2;
    else
        start = y < 82 ? 4 : 6;
    // Each road's line a*x + b*y + c = 0.
    static constexpr int kLines[kDirections][3] = {{1, 0, -92}, {1, 1, -175}, {0, 1, -82}, {1, -1, -10},
                                                   {1, 0, -92}, {1, 1, -177}, {0, 1, -82}, {1, -1, -8}};
    for (int k = 0; k < 3; ++k) {
        const int d = (start + k) % kDirections;
        const int a = kLines[d][0], b = kLines[d][1], c = kLines[d][2];
        const double distance = std::abs(a * x + b * y + c) / std::sqrt(double(a * a + b * b));
        // The first candidate within range wins, not the closest. A press at (60, 82) starts at 0:
        // road 0 is 32 away, road 1 about 23.3 and road 2 is 0 away, so 2 is returned. Because of
        // the truncation, a distance such as 7.9 still counts.
        if (static_cast<int>(distance) <= 7) return d;  // cut towards zero
    }
    return -1;
}

QString NetworkModel::LinkSketchName(int d) const {
    const int in = LinkTypes[d][kInbound], out = LinkTypes[d][kOutbound];
    if (in == 0 && out == 0) return QString();
    return QStringLiteral("link%1%2.bmp").arg(in).arg(out);
}

void NetworkModel::ApplyPresence(int d) {
    const int in = LinkTypes[d][kInbound], out = LinkTypes[d][kOutbound];
    // Type 2 sets both the slow slot and the main slot of that side, type 1 only the main slot,
    // and type 0 neither. For example, inbound 2 and outbound 0 give {1, 1, 0, 0}.
    LinkPresent[d] = {in == 2 ? 1 : 0, in >= 1 ? 1 : 0, out >= 1 ? 1 : 0, out == 2 ? 1 : 0};
}

void NetworkModel::NumberLinks() {
    int counter = 1;
    for (int d = 0; d < kDirections; ++d)
        for (int s = 0; s < 4; ++s)
            LinkNumbers[d][s] = DirectionActive[d] && LinkPresent[d][s] == 1 ? counter++ : -1;
}

void NetworkModel::SetLinkClosed(int d, LinkSide side, bool closed) {
    LinkTypes[d][side] = closed ? 0 : 1;
    const int slow = side == kOutbound ? kOutSlow : kInSlow;
    const int main = side == kOutbound ? kOutMain : kInMain;
    // Opening or closing a side always drops its slow link, which leaves either a single link or
    // none.
    LinkPresent[d][slow] = 0;
    LinkPresent[d][main] = closed ? 0 : 1;
}

void NetworkModel::SetOutboundSeparation(int d, bool separated) {
    LinkTypes[d][kOutbound] = separated ? 2 : 1;
    LinkPresent[d][kOutSlow] = separated ? 1 : 0;
    LinkPresent[d][kOutMain] = 1;
}

void NetworkModel::SetInboundSeparation(int d, bool separated) {
    // Unlike the outbound side, the main link's presence is left as it is.
    LinkTypes[d][kInbound] = separated ? 2 : 1;
    LinkPresent[d][kInSlow] = separated ? 1 : 0;
}

void NetworkModel::SetSlowLink(int d, LinkSide side, bool present) {
    LinkTypes[d][side] = present ? 2 : 1;
    LinkPresent[d][side == kOutbound ? kOutSlow : kInSlow] = present ? 1 : 0;
}
