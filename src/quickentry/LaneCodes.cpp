/*
 * Converts lane mixes (a count per lane type) and lane layouts (a type per position, 0 for none)
 * to and from digit codes, and decides which mixes are allowed. LaneMixRule is the one rule:
 * CanAddLane tests a mix with one more lane through it, and AllowedMixes lists every mix that
 * passes it. ServedMovements reads the movements a type serves from the button table, with left
 * and right swapped for the southbound leg.
 */
#include "quickentry/LaneCodes.h"

#include <stdexcept>
#include <utility>

#include "quickentry/LaneTables.h"

namespace quickentry {

int LaneMix::Total() const {
    int n = 0;
    for (int c : count) n += c;
    return n;
}

std::string LaneMix::Code() const {
    std::string s;
    for (int c : count) s += static_cast<char>('0' + c);
    return s;
}

LaneMix LaneMix::FromCode(std::string_view code) {
    if (code.size() != kLaneTypes) throw std::invalid_argument("lane mix code needs seven digits");
    LaneMix mix;
    for (int i = 0; i < kLaneTypes; ++i) {
        if (code[i] < '0' || code[i] > '9') throw std::invalid_argument("lane mix code needs digits");
        mix.count[i] = code[i] - '0';
    }
    return mix;
}

bool LaneLayout::Empty() const {
    for (int t : type)
        if (t != 0) return false;
    return true;
}

LaneMix LaneLayout::Mix() const {
    LaneMix mix;
    for (int t : type)
        if (t >= 1 && t <= kLaneTypes) ++mix[t];
    return mix;
}

std::string LaneLayout::Code() const {
    std::string s;
    for (int p = 0; p < kLanePositions; ++p) {
        if (p) s += ' ';
        s += static_cast<char>('0' + type[p]);
    }
    return s;
}

// Blanks are skipped, so the spaced form Code writes reads back; exactly seven digits 0..7 are
// needed, otherwise invalid_argument.
LaneLayout LaneLayout::FromCode(std::string_view code) {
    LaneLayout layout;
    int p = 0;
    for (char ch : code) {
        if (ch == ' ') continue;
        if (ch < '0' || ch > '7' || p >= kLanePositions)
            throw std::invalid_argument("layout code needs seven types 0..7");
        layout.type[p++] = ch - '0';
    }
    if (p != kLanePositions) throw std::invalid_argument("layout code needs seven types 0..7");
    return layout;
}

// Places the lanes at consecutive positions from start, type 1 first: start 5 with two lanes of
// type 3 fills positions 5 and 6, and a third lane would throw.
LaneLayout LaneLayout::Ascending(const LaneMix& mix, int start) {
    LaneLayout layout;
    int p = start;
    for (int t = 1; t <= kLaneTypes; ++t)
        for (int i = 0; i < mix[t]; ++i) {
            if (p < 0 || p >= kLanePositions) throw std::out_of_range("lanes beyond position 6");
            layout.type[p++] = t;
        }
    return layout;
}

// Types 4 and 5 exclude each other and shut out types 2, 3 and 6, so one lane of type 4 beside one
// of type 3 fails.
bool LaneMixRule(const LaneMix& mix) {
    for (int c : mix.count)
        if (c < 0) return false;
    if (mix.Total() > kMaxLanes) return false;
    for (int t : {2, 4, 5, 6})
        if (mix[t] > 1) return false;
    if (mix[4] + mix[5] > 0) {
        if (mix[4] > 0 && mix[5] > 0) return false;
        if (mix[2] + mix[3] + mix[6] > 0) return false;
    }
    return true;
}

bool CanAddLane(const LaneMix& mix, int type) {
    LaneMix more = mix;
    ++more[type];
    return LaneMixRule(more);
}

const std::vector<LaneMix>& AllowedMixes() {
    static const std::vector<LaneMix> all = [] {
        std::vector<LaneMix> v;
        LaneMix m;
        // Seven nested counts 0..7, in ascending code order.
        for (int i = 0; i < 8 * 8 * 8 * 8 * 8 * 8 * 8; ++i) {
            int x = i;
            for (int t = kLaneTypes; t >= 1; --t) {
                m[t] = x % 8;
                x /= 8;
            }
            if (LaneMixRule(m)) v.push_back(m);
        }
        return v;
    }();
    return all;
}

std::array<bool, 3> ServedMovements(int type, int approach) {
    if (type < 1 || type > kLaneTypes) return {};
    std::array<bool, 3> served = LaneButtonTable(type).served;
    if (approach == kSouthbound) std::swap(served[kLeft], served[kRight]);
    return served;
}

}  // namespace quickentry
