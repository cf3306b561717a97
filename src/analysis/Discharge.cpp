#include "analysis/Discharge.h"

#include "analysis/AdjustmentFactors.h"
#include "platform/Numbers.h"

bool HasDischargeModel(int laneType) { return laneType >= 1 && laneType <= 7; }

float ThroughLaneDischarge(ThroughRegression, float) { return 0.0f; }
ThroughRegression ThroughRegressionFor(const AnalysisProject&, int) { return ThroughRegression::D; }
float LeftTurnDischarge(int, bool, float) { return 0.0f; }
float MixedLaneDischarge(const AnalysisProject&, const ParameterTables&, int) { return 0.0f; }
float PermittedLeftDischarge(const AnalysisProject&, const ParameterTables&, int) { return 0.0f; }
float InterpolateDep(const ParameterTables&, float, float, int) { return -1.0f; }

float DischargePerCycle(AnalysisProject& project, const ParameterTables&, int g, int, float, float) {
    project.Groups[g].Fz = QStringLiteral("1.0");
    return 0.0f;
}
