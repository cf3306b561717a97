/*
 * Holds the validation table for the simulation window's number fields and the check that applies
 * one row to typed text. The table is built once, on the first call, and lives for the rest of the
 * program, so the pointers FindNumberFieldRule returns stay valid. CheckNumberField stops at the
 * first failing test and returns its outcome with that row's message. When every test passes, it
 * returns the parsed value instead.
 */
#include "simulation/NumberFields.h"

const QList<NumberFieldRule>& NumberFieldRules() {
    // The lower bound of the link lengths is 1 while their message names 100;
    // the stop count refuses 0 although its arrows reach it. Both as users know them.
    static const QList<NumberFieldRule> rules = [] {
        const NumberFieldRule length{QStringLiteral("edt_lengout"),
                                     QStringLiteral("輸入節線長度"),
                                     QStringLiteral("請輸入正整數"),
                                     5,
                                     1,
                                     1000,
                                     QStringLiteral("節線長度範圍:100~1000(建議範圍100~500)"),
                                     QStringLiteral("300"),
                                     true};
        // The inbound length field shares every setting of the outbound one except its name.
        NumberFieldRule lengthIn = length;
        lengthIn.Field = QStringLiteral("edt_lengin");
        const QString positive = QStringLiteral("請輸入正整數");
        return QList<NumberFieldRule>{
            // Run settings. The period length's hint names 300~99999 while
            // the check takes 15 to 999, as users know it.
            {QStringLiteral("edt_times"), QStringLiteral("輸入模擬作業次數"), positive, 0, 1, 40,
             QStringLiteral("模擬作業次數範圍:1~40"), QStringLiteral("1"), false},
            {QStringLiteral("edt_period"), QStringLiteral("輸入模擬時段數"), positive, 0, 1, 20,
             QStringLiteral("模擬時段數範圍:1~20"), QStringLiteral("2"), false},
            {QStringLiteral("edt_warm"), QStringLiteral("輸入熱機時間"), positive, 3, 1, 300,
             QStringLiteral("熱機時間範圍:1~300(建議範圍100~300)"), QStringLiteral("200"), true},
            {QStringLiteral("edt_duration"), QStringLiteral("輸入模擬時段長"), positive, 5, 15, 999,
             QStringLiteral("模擬時段長範圍:15~999"), QStringLiteral("300"), true},
            {QStringLiteral("edt_timing"), QStringLiteral("輸入時制計畫套數"), QStringLiteral("請輸入時制計畫套數"), 0,
             1, 5, QStringLiteral("時制計畫套數範圍:1~5"), QString(), false},
            {QStringLiteral("edt_phaseN"), QStringLiteral("輸入時相數"), QStringLiteral("請輸入時相數"), 0, 2, 8,
             QStringLiteral("時相數範圍:2~8"), QString(), false},
            length,
            lengthIn,
            {QStringLiteral("edt_stops"), QStringLiteral("輸入公車站位數"), QStringLiteral("請輸入正整數"), 0, 1, 4,
             QStringLiteral("公車站位數範圍:1~4"), QStringLiteral("1"), false},
            {QStringLiteral("edt_schper"), QStringLiteral("輸入排班時段數"), QStringLiteral("請輸入排班時段數"), 0, 1,
             10, QStringLiteral("排班時段範圍:1~10"), QString(), false},
        };
    }();
    return rules;
}

const NumberFieldRule* FindNumberFieldRule(const QString& field) {
    // A linear search that returns the first row whose name matches.
    for (const NumberFieldRule& rule : NumberFieldRules())
        if (rule.Field == field) return &rule;
    return nullptr;
}

NumberCheckResult CheckNumberField(const NumberFieldRule& rule, const QString& text) {
    NumberCheckResult r;
    if (text.isEmpty()) {
        r.Outcome = NumberCheckOutcome::Empty;
        r.Message = rule.EmptyMessage;
        return r;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            r.Outcome = NumberCheckOutcome::NotDigits;
            r.Message = rule.DigitMessage;
            return r;
        }
    }
    // The length limit applies to the text as typed, before leading zeros are dropped. With a
    // limit of 5, "000300" is TooLong. Rows with a limit of 0 accept any length.
    if (rule.MaxLength > 0 && text.size() > rule.MaxLength) {
        r.Outcome = NumberCheckOutcome::TooLong;
        r.Message = rule.RangeMessage;
        return r;
    }
    // Digits only: leading zeros aside, more than nine digits is beyond any bound here.
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == u'0') ++first;
    const QString digits = text.mid(first);
    // Nine digits at most fit in both a long long and an int. A longer remainder is marked -1,
    // which the range test below refuses as OutOfRange.
    const long long value = digits.size() > 9 ? -1 : digits.toLongLong();
    if (value < 0 || value < rule.Low || value > rule.High) {
        r.Outcome = NumberCheckOutcome::OutOfRange;
        r.Message = rule.RangeMessage;
        return r;
    }
    // The narrowing keeps the value intact because it already lies within Low..High.
    r.Value = static_cast<int>(value);
    return r;
}
