#pragma once
// The two lane codes of one approach in the quick-entry dialog.
//
// A lane mix counts the lanes of an approach by lane-use type (types 1..7,
// numbered by the lane-use button that adds them); it is written as seven
// digits in type order, "1010012" being one left-only, one through, one
// through-and-right and two right-only lanes.
//
// A layout says which lane-use type stands at each of the seven lane positions
// of the approach (0 for an empty position), written "0 1 3 6 7 7 0".
//
// The two are distinct types so that a count can never be read as a position
// or the other way round.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quickentry {

inline constexpr int kLaneTypes = 7;      // lane-use types 1..7
inline constexpr int kLanePositions = 7;  // lane positions 0..6
inline constexpr int kMaxLanes = 7;

// Movement columns of the volume boxes, in the driver's view on every approach.
enum Movement { kLeft = 0, kThrough = 1, kRight = 2 };

// Approaches in the dialog's row order.
enum Approach { kNorthbound = 0, kWestbound = 1, kSouthbound = 2, kEastbound = 3 };

struct LaneMix {
    std::array<int, kLaneTypes> count{};  // count[t - 1]: lanes of type t

    int& operator[](int type) { return count[type - 1]; }
    int operator[](int type) const { return count[type - 1]; }
    int Total() const;
    bool Empty() const { return Total() == 0; }
    // "1010012"; FromCode accepts exactly seven ASCII digits and throws
    // std::invalid_argument otherwise.
    std::string Code() const;
    static LaneMix FromCode(std::string_view code);
    friend bool operator==(const LaneMix&, const LaneMix&) = default;
    friend auto operator<=>(const LaneMix&, const LaneMix&) = default;
};

struct LaneLayout {
    std::array<int, kLanePositions> type{};  // type[p]: lane-use type at position p, 0 none

    int& operator[](int position) { return type[position]; }
    int operator[](int position) const { return type[position]; }
    bool Empty() const;
    // The mix of the lanes standing in this layout.
    LaneMix Mix() const;
    // "0 1 3 6 7 7 0"; FromCode accepts seven blank-separated digits 0..7 (or
    // seven digits without blanks) and throws std::invalid_argument otherwise.
    std::string Code() const;
    static LaneLayout FromCode(std::string_view code);
    // The mix's lanes on consecutive positions from `start`, in ascending type.
    // Requires 0 <= start <= 7 - mix.Total().
    static LaneLayout Ascending(const LaneMix& mix, int start);
    friend bool operator==(const LaneLayout&, const LaneLayout&) = default;
};

// The rule of allowed mixes: at most seven lanes; at most one lane each of
// types 2, 4, 5 and 6; a lane of type 4 or 5 only beside lanes of types 1 and
// 7 (so never 4 and 5 together, nor beside 2, 3 or 6). Counts must be >= 0.
bool LaneMixRule(const LaneMix& mix);

// A type can be added when the mix with one more lane of it is allowed.
bool CanAddLane(const LaneMix& mix, int type);

// Every allowed mix, the empty one included (400 of them), in ascending code.
const std::vector<LaneMix>& AllowedMixes();

// The movement columns a lane of `type` serves on approach `approach`, as
// flags indexed by Movement. On the southbound approach the buttons keep the
// screen order of the northbound ones, so left and right are exchanged there.
std::array<bool, 3> ServedMovements(int type, int approach);

}  // namespace quickentry
