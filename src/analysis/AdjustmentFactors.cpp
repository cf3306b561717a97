#include "analysis/AdjustmentFactors.h"

#include "platform/Numbers.h"

QString FvHint() { return QStringLiteral("車種及行進方向調整因素"); }
QString FgHint() { return QStringLiteral("坡度調整因素"); }
QString FbHint() { return QStringLiteral("公車站調整因素"); }
QString FsHint() { return QStringLiteral("路邊停車調整因素"); }
QString FzHint() { return QStringLiteral("交叉路口所在市區調整因素"); }
QString FpHint() { return QStringLiteral("衝突行人調整因素"); }

float VehicleMixFactor(const float*, const float*, int) { return 1.0f; }
float ComputeFv(const AnalysisProject&, const ParameterTables&, int) { return 1.0f; }
float GradeFactor(float grade) { return float(1 - 0.015 * grade); }
float BusStopFactor(const ParameterTables&, int, int, int) { return 1.0f; }
float ParkingFactor(const ParameterTables&, int, int) { return 1.0f; }
float CityFactor(const AnalysisProject&, int) { return 1.0f; }
QString LeftTurnFactorText(const AnalysisProject&, int, float) { return QStringLiteral("1.0"); }
float PedestrianFactor(const AnalysisProject&, const ParameterTables&, int, float) { return 1.0f; }
float TurningShare(const AnalysisProject&, int) { return 0.0f; }
void WriteGradeFactor(AnalysisProject&, int) {}
void WriteBusStopFactor(AnalysisProject&, const ParameterTables&, int) {}
void WriteParkingFactor(AnalysisProject&, const ParameterTables&, int, int) {}
