#pragma once
// The bus tab of a simulation-mode project as plain data: the route
// numbers, the dwell time of each stop of a route, how many stop rows are
// shown and how many schedule periods there are, with the checks of what
// the user types for a route number or a dwell time. None of it is saved
// or handed to the simulator; it lives as long as the window.

#include <QString>
#include <QStringList>
#include <stdexcept>

// Reading a list entry that does not exist, as the class library reports it.
class ListIndexError : public std::runtime_error {
public:
    explicit ListIndexError(int index);
};

enum class RouteNumberOutcome { Stored, NotDigits, AboveRange };
enum class DwellTimeOutcome { Stored, BadCharacter, OutOfRange };

struct BusRoutes {
    static constexpr int kMaxRoutes = 20;
    static constexpr int kStopRows = 4;

    QStringList Routes{QStringLiteral("4"), QStringLiteral("16"), QStringLiteral("20")};
    QStringList DwellTimes{QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("0.0"),
                           QStringLiteral("0.0")};
    int StopRowsShown = kStopRows;
    int SchedulePeriods = 3;

    // Appends a route "0"; false (nothing added) when the list is full.
    bool AddRoute();
    // The entry at `index`; throws ListIndexError when there is none.
    QString RouteAt(int index) const;
    // Takes the answer of the route-number box for the entry at `index`.
    // Digits only, at most 20 (0 is taken as typed); throws ConversionError
    // for an empty answer or one beyond a whole number, changing nothing.
    RouteNumberOutcome SetRoute(int index, const QString& answer);
    // Removes the entry at `index`; nothing when there is none.
    void DeleteRoute(int index);

    QString DwellAt(int index) const;
    // Takes the answer of the dwell-time box: digits and at most one "." and a
    // value from 1 to 20, stored as typed ("1." counts as 1). Throws
    // ConversionError for an empty answer or a lone ".", changing nothing.
    DwellTimeOutcome SetDwell(int index, const QString& answer);

    // "1" to "n", the items of a list of n entries.
    static QStringList CountItems(int n);
};

// Messages of the bus tab.
QString RouteListFullMessage();      // "公車路線數量範圍:0~20"
QString RouteDigitsMessage();        // "請輸入正整數(1~20)"
QString RouteRangeMessage();         // "路線編號範圍:1~20"
QString DwellRangeMessage();         // "公車停靠時間範圍:1~20秒"
