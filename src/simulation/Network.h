#pragma once
// The small road network of a simulation-mode project: one central node
// (node 1) and up to eight neighbouring nodes, one in each direction, each
// joined to the centre by an inbound and an outbound link that may be closed,
// single, or split into a main link and a slow-lane link.
//
// Directions are numbered 0 to 7 clockwise from the south as seen on the
// screen: 0 south (bottom), 1 south-west, 2 west, 3 north-west, 4 north,
// 5 north-east, 6 east, 7 south-east.
//
// This is plain data: the simulation window shows it (node circles, road
// map, link panel, link tab) and calls the operations below from its
// handlers. Nothing of it is saved with the project.

#include <QString>
#include <QStringList>
#include <array>

constexpr int kDirections = 8;

// Link slots of one direction, in numbering order.
enum LinkSlot { kInSlow = 0, kInMain = 1, kOutMain = 2, kOutSlow = 3 };
// Index of LinkTypes and LinkLengths.
enum LinkSide { kInbound = 0, kOutbound = 1 };

// The fill of a node circle. It follows the node's state, with one
// exception kept on purpose: a node made internal, switched off and on
// again is numbered as internal while its circle turns yellow.
enum class NodeFill { White, Yellow, Orange };

enum class NodeButton { Left, Right, Other };

// Geometry of the network group as laid out on the screen, in pixels.
struct NetworkGeometry {
    // Node circle of direction d: 25 wide, 20 high, at these left/top positions.
    static constexpr int kNodeWidth = 25;
    static constexpr int kNodeHeight = 20;
    static constexpr std::array<int, kDirections> kNodeLeft{117, 58, 39, 59, 117, 173, 193, 173};
    static constexpr std::array<int, kDirections> kNodeTop{184, 177, 121, 63, 56, 65, 121, 177};
    // The central node, a 25 x 25 circle.
    static constexpr int kCentreLeft = 117, kCentreTop = 120, kCentreSize = 25;
    // The road map (188 x 161) and its position in the group.
    static constexpr int kMapLeft = 37, kMapTop = 48, kMapWidth = 188, kMapHeight = 161;
    // Roads, in map coordinates, drawn 15 pixels wide in this order so that
    // a later road covers an earlier one where they overlap.
    static constexpr std::array<int, kDirections> kRoadOrder{1, 3, 5, 7, 0, 2, 4, 6};
    struct Line {
        int x1, y1, x2, y2;
    };
    static constexpr std::array<Line, kDirections> kRoads{{{92, 87, 92, 147},
                                                           {93, 82, 33, 142},
                                                           {83, 82, 23, 82},
                                                           {40, 30, 100, 90},
                                                           {92, 15, 92, 75},
                                                           {150, 27, 95, 82},
                                                           {160, 82, 100, 82},
                                                           {150, 142, 95, 87}}};
    static constexpr int kRoadWidth = 15;
};

class NetworkModel {
public:
    // ---- the network (indexed by direction) ----
    std::array<bool, kDirections> DirectionActive{};
    std::array<int, kDirections> NodeKind{};  // 0 boundary node, 1 internal node
    // Inbound then outbound (LinkSide): 0 closed, 1 one link, 2 main and slow-lane link.
    std::array<std::array<int, 2>, kDirections> LinkTypes{};
    // Inbound then outbound, metres.
    std::array<std::array<float, 2>, kDirections> LinkLengths{};
    // By LinkSlot: 1 where the link exists.
    std::array<std::array<int, 4>, kDirections> LinkPresent{};
    // By LinkSlot: the link's number, -1 where it does not exist.
    std::array<std::array<int, 4>, kDirections> LinkNumbers;
    int CurrentDirection = 0;
    int BoundaryNodeCount = 0;

    // ---- what the node circles and the map show ----
    std::array<NodeFill, kDirections> Fill{};
    // The node number as the circle's hint. Switching a node off hides the
    // hint but keeps its text, which the timing-plan dialog still shows.
    std::array<QString, kDirections> NodeHint;
    std::array<bool, kDirections> HintShown{};
    // False until the roads were first drawn: the map then shows its bare picture.
    bool RoadsDrawn = false;
    // The node pop-up menu opens on a right click only while this is on.
    bool NodePopupOn = false;
    bool BoundaryItemChecked = false;
    bool InternalItemChecked = false;

    NetworkModel();

    // Directions 0, 2, 4 and 6 active; every direction with a single inbound
    // and outbound link of 300 m and a boundary node; then the roads drawn.
    void SetDefaultNetwork();
    // Marks the roads drawn and numbers the nodes: active boundary nodes 50,
    // 51, ... and active internal nodes 2, 3, ... in direction order.
    void DrawNetworkMap();
    // "50" up to 50 + BoundaryNodeCount - 1: the origin and boundary-node lists.
    QStringList BoundaryNodeItems() const;

    // A press with `button` on the circle of direction d: switches the node
    // on or off (left button), or turns the node pop-up on (right button on
    // an active node); then the nodes and links are numbered again.
    void NodePress(int d, NodeButton button);
    // The pop-up's two items, acting on CurrentDirection.
    void MakeBoundaryNode();
    void MakeInternalNode();
    // Switches every node off, as a left press on each active circle does.
    void DeactivateAll();

    // The direction a press at (x, y) of the road map picks, or -1. Only a
    // press strictly inside the map's road area counts; the nearest of three
    // candidate roads within 7 pixels of its (endless) line wins, in the
    // order the quadrant of the press gives.
    static int PickDirection(int x, int y);

    // The sketch picture of direction d's links, "link" + inbound type +
    // outbound type + ".bmp"; empty when both links are closed.
    QString LinkSketchName(int d) const;
    // LinkPresent of d from its LinkTypes.
    void ApplyPresence(int d);
    // Numbers every existing link of an active direction 1, 2, ... in
    // direction and slot order; every other slot gets -1.
    void NumberLinks();

    // Link attributes of direction d, as the link tab's controls set them.
    void SetLinkClosed(int d, LinkSide side, bool closed);
    void SetOutboundSeparation(int d, bool separated);
    void SetInboundSeparation(int d, bool separated);
    void SetSlowLink(int d, LinkSide side, bool present);

private:
    void Activate(int d);
    void Deactivate(int d);
};
