#include "analysis/ParameterTables.h"

#include <QFile>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Messages.h"

namespace {

const std::array<ParameterTableInfo, kParameterTableCount> kTables = {{
    {"ZULfs.ini", 8, 9},
    {"ZULfb.ini", 3, 9},
    {"ZULfv.ini", 9, 6},
    {"ZULfz.ini", 8, 15},
    {"ZULdep.ini", 23, 21},
    {"ZULAij.ini", 5, 10},
    {"ZULPed.ini", 22, 28},
}};

}  // namespace

const ParameterTableInfo& TableInfo(int k) {
    if (k < 0 || k >= kParameterTableCount) throw std::out_of_range("parameter table number");
    return kTables[size_t(k)];
}

ParameterMatrix LoadParameterTable(int k, const QString& path) {
    const ParameterTableInfo& info = TableInfo(k);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ShowErrorNoBeep(QStringLiteral("找不到") + QString::fromLatin1(info.fileName) +
                        QStringLiteral("檔"));
        return ParameterMatrix(info.rows, info.cols);
    }
    ParameterMatrix matrix(info.rows, info.cols);
    const QByteArray bytes = file.readAll();
    file.close();

    // Stream extraction in the classic locale: any white space separates the
    // numbers, and the first token that is not a number ends the reading.
    std::istringstream in(std::string(bytes.constData(), size_t(bytes.size())));
    in.imbue(std::locale::classic());
    for (float& v : matrix.values()) {
        float x = 0.0f;
        if (!(in >> x)) break;
        v = x;
    }
    return matrix;
}

ParameterTables::ParameterTables()
    : FsTable(kTables[TableFs].rows, kTables[TableFs].cols),
      FbTable(kTables[TableFb].rows, kTables[TableFb].cols),
      FvTable(kTables[TableFv].rows, kTables[TableFv].cols),
      FzTable(kTables[TableFz].rows, kTables[TableFz].cols),
      DepTable(kTables[TableDep].rows, kTables[TableDep].cols),
      AijTable(kTables[TableAij].rows, kTables[TableAij].cols),
      PedTable(kTables[TablePed].rows, kTables[TablePed].cols) {}

ParameterMatrix& ParameterTables::table(int k) {
    switch (k) {
        case TableFs: return FsTable;
        case TableFb: return FbTable;
        case TableFv: return FvTable;
        case TableFz: return FzTable;
        case TableDep: return DepTable;
        case TableAij: return AijTable;
        case TablePed: return PedTable;
    }
    throw std::out_of_range("parameter table number");
}

const ParameterMatrix& ParameterTables::table(int k) const {
    return const_cast<ParameterTables*>(this)->table(k);
}

ParameterTables LoadParameterTables(const ParamFilePaths& paths) {
    ParameterTables tables;
    for (int k = 0; k < kParameterTableCount; ++k) tables.table(k) = LoadParameterTable(k, paths[size_t(k)]);
    return tables;
}
