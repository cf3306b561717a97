/*
 * Provides lookups over lane positions, lane-type codes and average delays, and the defaults of a
 * new analysis project. MaxLanes and PositionServesTurn index per-position tables chosen by the
 * approach's separation flag. ResetToDefaults rebuilds every record from its value-initialised
 * state and then lays the field-table defaults over it.
 */
#include "analysis/AnalysisProject.h"

#include "analysis/ProjectFields.h"

#include "platform/Edition.h"
#include "platform/Numbers.h"

#include <cmath>

int MaxLanes(int position, bool separated) {
    static constexpr int sep[kPositions] = {3, 1, 6, 1, 6, 1, 3};
    // Without separation, position 6 gives 0, so it cannot hold lanes, and position 4 drops to 1.
    static constexpr int unsep[kPositions] = {3, 1, 6, 1, 1, 3, 0};
    if (position < 0 || position >= kPositions) return 0;
    return separated ? sep[position] : unsep[position];
}

bool PositionServesTurn(int position, bool separated, int turn) {
    // Bit 0 left, bit 1 through, bit 2 right.
    static constexpr unsigned char sep[kPositions] = {1, 3, 2, 6, 2, 6, 4};
    // Example: position 3 without separation is 7, so through (7 >> 1 is 3, and 3 & 1 is 1) and
    // right (7 >> 2 is 1) both hold. Position 6 there is 0 and serves no turn.
    static constexpr unsigned char unsep[kPositions] = {1, 3, 2, 7, 6, 4, 0};
    if (position < 0 || position >= kPositions || turn < TurnLeft || turn > TurnRight) return false;
    return ((separated ? sep : unsep)[position] >> turn) & 1;
}

QString LaneTypeName(int code) {
    static const QString names[] = {
        QStringLiteral("(無)"),
        QStringLiteral("直行快車道"),
        QStringLiteral("無衝突車流之直行/左轉共用快車道"),
        QStringLiteral("無衝突車流之直行/右轉共用快車道"),
        QStringLiteral("無衝突車流之直行/右轉共用混合車流車道"),
        QStringLiteral("無衝突車流之左轉車道"),
        QStringLiteral("其它無衝突車流之車道"),
        QStringLiteral("衝突左轉車道"),
        QStringLiteral("機車專用道"),
    };
    // A code outside 0..8 gives an empty text instead of reading past the nine names.
    if (code < 0 || code > 8) return QString();
    return names[code];
}

QString LevelOfService(float d) {
    // Each bound is inclusive: 15.0 is A and 15.01 is B, and anything above 80 is F.
    if (std::isnan(d) || d < 0.0f) return QString();
    if (d <= 15.0f) return QStringLiteral("A");
    if (d <= 30.0f) return QStringLiteral("B");
    if (d <= 45.0f) return QStringLiteral("C");
    if (d <= 60.0f) return QStringLiteral("D");
    if (d <= 80.0f) return QStringLiteral("E");
    return QStringLiteral("F");
}

AnalysisProject::AnalysisProject() { ResetToDefaults(QDate::currentDate()); }

void AnalysisProject::ResetToDefaults(const QDate& today) {
    Header = ProjectHeader{};
    // Each record is value-initialised first, so a field without a table default keeps its member
    // initialiser, and then ApplyFieldDefaults overlays the table values. Title is set afterwards,
    // so it wins over the table.
    ApplyFieldDefaults(Header);
    Header.Title = ProductTitle() + QStringLiteral("(分析模式)");
    Header.AnalysisDate = today;
    Settings = IntersectionSettings{};
    ApplyFieldDefaults(Settings);
    for (PhaseData& phase : Phases) {
        phase = PhaseData{};
        ApplyFieldDefaults(phase);
    }
    for (auto& row : PhaseMovements) row.fill(0);
    for (ApproachData& approach : Approaches) {
        approach = ApproachData{};
        ApplyFieldDefaults(approach);
    }
    for (LaneGroup& group : Groups) {
        group = LaneGroup{};
        ApplyFieldDefaults(group);
    }
    ApproachDelay.fill(QString::fromLatin1(ProjectRows::ApproachDelay().Default));
    ApproachLos.fill(QString::fromLatin1(ProjectRows::ApproachLos().Default));
    ApproachSums.fill(ApproachSum{});
    IntersectionDelay = 0;
    for (auto& row : VolumeTable) row.fill(QByteArray(ProjectRows::Volume().Default).toInt());
    PhfTable.fill(100);  // not stored: the volume dialog's factors start at 1.00
    PhfPercent.fill(QByteArray(ProjectRows::PhfPercent().Default).toInt());
}

int AnalysisProject::PhaseCount() const { return StrToInt(Settings.PhaseCountText); }
