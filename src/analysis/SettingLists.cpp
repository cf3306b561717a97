/*
 * Builds each setting list from Chinese and English item pairs handed to EditionList with the
 * edition; a pair's position is the index the project stores, so reordering pairs changes what
 * saved indices mean.
 */
#include "analysis/SettingLists.h"

// Index 7 covers every area not listed.
QStringList CityNames(Edition e) {
    return EditionList(e, {{u"臺北", "Taipei"},
                           {u"桃園", "Taoyuan "},
                           {u"中壢", "Chungli "},
                           {u"新竹", "Hsinchu "},
                           {u"臺中", "Taichung "},
                           {u"台南", "Tainan"},
                           {u"嘉義", "Chiayi "},
                           {u"其他地區", "Others"}});
}

QStringList SignalKindNames(Edition e) {
    return EditionList(e, {{u"定時控制", "Pretimed Control"},
                           {u"觸動時相", "Traffic-actuated Control"},
                           {u"非觸動時相", "Non Traffic-actuated Control "}});
}

// 0 is isolated and 1 is coordinated.
QStringList CoordinationNames(Edition e) {
    return EditionList(e, {{u"獨立交叉口", "Isolated "}, {u"連鎖交叉口", "Coordinated"}});
}

// After the prompt at 0, the plans come in EW and NS pairs: two, then three, then four phases.
QStringList PhasePlanNames(Edition e) {
    return EditionList(e, {{u"請選擇", "Choose Phase"},
                           {u"簡單二時相(EW)", "Permitted (EW)"},
                           {u"簡單二時相(NS)", "Permitted (ES)"},
                           {u"左轉保護三時相(EW)", "Protected with 3 Phases(NW)"},
                           {u"左轉保護三時相(NS)", "Protected with 3 Phases(ES)"},
                           {u"左轉保護四時相(EW)", "Protected with 4 Phases(NW)"},
                           {u"左轉保護四時相(NS)", "Protected with 4 Phases(ES)"}});
}
