#pragma once
// The splitter of a project window between its upper area of inputs and its
// report below. The window is laid out 746 pixels high, of which the upper
// area takes 560 and the report about 150. In a lower window the upper area,
// which scrolls, gives way first, so that the report keeps its share of the
// window's height; a taller window gives the report the rest. Once the user
// has dragged the splitter, the upper area keeps the height they gave it.

class QSplitter;
class QWidget;

// Lays `split` (upper area first, report second) out as designed and shares
// it out again at every change of its height, by the height of `window`,
// which holds it.
void KeepReportShare(QSplitter* split, QWidget* window);
