/*
 * Reads the seven parameter tables from text files into fixed-size float matrices and interpolates
 * within them. kTables gives each table's file name and dimensions, indexed by ParameterTableKind.
 * LoadParameterTables starts from a ParameterTables whose constructor has already sized every
 * matrix, then replaces tables 0 to 6 in turn through table(k). Even when a file is missing, each
 * matrix keeps its full size.
 */
#include "analysis/ParameterTables.h"

#include <QFile>
#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace {

// The order must match the ParameterTableKind numbers, since both kTables[k] and table(k) are
// looked up by them.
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
    // On failure the table's own file name goes into the message, and a full-size zero matrix
    // comes back so that later index reads stay inside it.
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
    // The classic locale keeps the point as the decimal separator whatever the user's locale.
    in.imbue(std::locale::classic());
    // Values fill row after row; the 8 x 9 curb parking table, for instance, takes the first 72
    // numbers.
    for (float& v : matrix.values()) {
        float x = 0.0f;
        // A failed read stops the loop before it writes, so this entry and the rest stay zero.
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
    // Reached only for a k outside 0 to 6.
    throw std::out_of_range("parameter table number");
}

const ParameterMatrix& ParameterTables::table(int k) const {
    // The non-const overload only selects a member, so the const version reuses it.
    return const_cast<ParameterTables*>(this)->table(k);
}

ParameterTables LoadParameterTables(const ParamFilePaths& paths) {
    ParameterTables tables;
    for (int k = 0; k < kParameterTableCount; ++k) tables.table(k) = LoadParameterTable(k, paths[size_t(k)]);
    return tables;
}

float InterpolateTable(const ParameterMatrix& m, float rowValue, int rowFirst, int rowLast,
                       float colValue, int colFirst, int colLast, float notFound) {
    float r = notFound;
    // The loop does not stop at a match, so a later matching row overwrites r. Row i + 1 is read,
    // so rowLast must stay below the last row.
    for (int i = rowFirst; i <= rowLast; ++i) {
        const float r0 = m[i][0];
        const float r1 = m[i + 1][0];
        // Rows match on a half-open interval; columns below match on a closed one.
        if (!(r0 <= rowValue && rowValue < r1)) continue;
        const float rowSpan = std::fabs(r1 - r0);
        // For example, keys 10 and 20 with rowValue 12 give u = 0.2 and v = 0.8, so the lower row
        // weighs 0.8.
        const float u = DivideF(std::fabs(r0 - rowValue), rowSpan);
        const float v = DivideF(std::fabs(r1 - rowValue), rowSpan);
        for (int j = colFirst; j <= colLast; ++j) {
            const float c0 = m[0][j];
            const float c1 = m[0][j + 1];
            if (c0 <= colValue && colValue <= c1) {
                const float span = std::fabs(c1 - c0);
                const float w1 = DivideF(std::fabs(c0 - colValue), span);
                const float w2 = DivideF(std::fabs(c1 - colValue), span);
                // For example, column keys 0 and 4 with colValue 1 give w1 = 0.25 and w2 = 0.75,
                // so the result is lo × 0.75 + hi × 0.25.
                const float lo = m[i][j] * v + m[i + 1][j] * u;
                const float hi = m[i][j + 1] * v + m[i + 1][j + 1] * u;
                r = lo * w2 + hi * w1;
                // When colValue equals a key shared by two pairs, the left pair wins.
                break;
            }
        }
    }
    return r;
}
