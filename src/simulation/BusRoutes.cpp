/*
 * Holds the bus tab's route and dwell-time lists and checks typed answers before storing them.
 * Reads and both setters go through Entry, which throws ListIndexError for an index outside the
 * list. AddRoute and DeleteRoute instead refuse quietly at the limits.
 */
#include "simulation/BusRoutes.h"

#include "platform/Numbers.h"

ListIndexError::ListIndexError(int index)
    : std::runtime_error(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString()) {}

QString RouteListFullMessage() { return QStringLiteral("公車路線數量範圍:0~20"); }
QString RouteDigitsMessage() { return QStringLiteral("請輸入正整數(1~20)"); }
QString RouteRangeMessage() { return QStringLiteral("路線編號範圍:1~20"); }
QString DwellRangeMessage() { return QStringLiteral("公車停靠時間範圍:1~20秒"); }

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

const QString& Entry(const QStringList& list, int index) {
    if (index < 0 || index >= list.size()) throw ListIndexError(index);
    return list.at(index);
}

}  // namespace

bool BusRoutes::AddRoute() {
    if (Routes.size() >= kMaxRoutes) return false;
    Routes.append(QStringLiteral("0"));
    return true;
}

QString BusRoutes::RouteAt(int index) const { return Entry(Routes, index); }

RouteNumberOutcome BusRoutes::SetRoute(int index, const QString& answer) {
    // Called only for its bounds check, so an unknown index throws before the answer is examined,
    // and the list stays unchanged.
    Entry(Routes, index);
    for (const QChar c : answer)
        if (!IsDigit(c)) return RouteNumberOutcome::NotDigits;
    // Only digits reach this point, so "-3" has already failed as NotDigits. Here "25" is
    // AboveRange and "0" is stored.
    if (StrToInt(answer) > 20) return RouteNumberOutcome::AboveRange;
    Routes[index] = answer;
    return RouteNumberOutcome::Stored;
}

void BusRoutes::DeleteRoute(int index) {
    if (index >= 0 && index < Routes.size()) Routes.removeAt(index);
}

QString BusRoutes::DwellAt(int index) const { return Entry(DwellTimes, index); }

DwellTimeOutcome BusRoutes::SetDwell(int index, const QString& answer) {
    Entry(DwellTimes, index);
    int points = 0;
    for (const QChar c : answer) {
        // A second point ends the scan, so "1.2.3" is BadCharacter. "1.5" passes on to the range
        // check, where "0.5" and "20.01" come out OutOfRange.
        if (c == u'.') {
            if (++points > 1) return DwellTimeOutcome::BadCharacter;
        } else if (!IsDigit(c)) {
            return DwellTimeOutcome::BadCharacter;
        }
    }
    const double value = StrToFloat(answer);
    if (value > 20 || value < 1) return DwellTimeOutcome::OutOfRange;
    DwellTimes[index] = answer;
    return DwellTimeOutcome::Stored;
}

QStringList BusRoutes::CountItems(int n) {
    QStringList items;
    // An n of 0 or less gives an empty list; n = 3 gives "1", "2", "3".
    for (int k = 1; k <= n; ++k) items << QString::number(k);
    return items;
}
