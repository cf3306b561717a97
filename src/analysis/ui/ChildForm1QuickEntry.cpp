// The analysis window's quick entry: the project's lanes and volumes shown in
// the quick-entry dialog, and what the user changed there written back.
#include "analysis/ui/ChildForm1.h"

void TChiForm1::OpenQuickEntry() {}
