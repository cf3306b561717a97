#pragma once
// The seven parameter tables: matrices of single-precision numbers read from
// plain text files (numbers separated by any white space, read row by row).
// Each analysis window loads its own copies when it is created; the
// discharge and factor computations read entries of them.

#include <QString>
#include <array>
#include <vector>

// A fixed-size matrix of floats; entries that were never read are zero.
class ParameterMatrix {
public:
    ParameterMatrix() = default;
    ParameterMatrix(int rows, int cols) : rows_(rows), cols_(cols), data_(size_t(rows) * cols, 0.0f) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // Entry [r][c]: value c of row r, both from 0.
    float* operator[](int r) { return data_.data() + size_t(r) * cols_; }
    const float* operator[](int r) const { return data_.data() + size_t(r) * cols_; }
    float at(int r, int c) const { return data_.at(size_t(r) * cols_ + c); }
    float& at(int r, int c) { return data_.at(size_t(r) * cols_ + c); }

    // Row-major storage, rows() * cols() values.
    std::vector<float>& values() { return data_; }
    const std::vector<float>& values() const { return data_; }

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<float> data_;
};

// Table numbers, in the order the tables are loaded.
enum ParameterTableKind {
    TableFs = 0,   // "ZULfs.ini"  8 x 9   curb parking factor
    TableFb = 1,   // "ZULfb.ini"  3 x 9   bus stop factor
    TableFv = 2,   // "ZULfv.ini"  9 x 6   vehicle equivalents
    TableFz = 3,   // "ZULfz.ini"  8 x 15  loaded, read by no computation
    TableDep = 4,  // "ZULdep.ini" 23 x 21 left turns through gaps
    TableAij = 5,  // "ZULAij.ini" 5 x 10  hidden weights of the mixed-lane model
    TablePed = 6,  // "ZULPed.ini" 22 x 28 conflicting-pedestrian factor
};
constexpr int kParameterTableCount = 7;

struct ParameterTableInfo {
    const char* fileName;
    int rows;
    int cols;
};

// File name and dimensions of table k (0..6).
const ParameterTableInfo& TableInfo(int k);

// Full paths of the seven table files, entry k for table k; an empty entry
// stands for a file that was not found.
using ParamFilePaths = std::array<QString, kParameterTableCount>;

// Reads table k from `path`: a new matrix of the table's dimensions filled in
// row order. A file that cannot be opened shows "找不到<file name>檔" (no beep)
// and gives an all-zero matrix; a short file or a token that is not a number
// ends the reading there, the rest stays zero. Extra numbers are ignored.
ParameterMatrix LoadParameterTable(int k, const QString& path);

// Bilinear interpolation in a table whose column 0 holds the row keys and
// whose row 0 holds the column keys. Rows i = rowFirst..rowLast are tried in
// turn: where rowKey[i] <= rowValue < rowKey[i+1], the first column pair j in
// colFirst..colLast with colKey[j] <= colValue <= colKey[j+1] gives the value
// (each corner weighted by the distance to the opposite key). A later matching
// row replaces an earlier one; with no match `notFound` comes back. Single
// precision throughout; a zero key span raises FloatingPointError.
float InterpolateTable(const ParameterMatrix& m, float rowValue, int rowFirst, int rowLast,
                       float colValue, int colFirst, int colLast, float notFound);

struct ParameterTables {
    // All seven matrices at their dimensions, all zero.
    ParameterTables();

    ParameterMatrix FsTable;
    ParameterMatrix FbTable;
    ParameterMatrix FvTable;
    ParameterMatrix FzTable;
    ParameterMatrix DepTable;
    ParameterMatrix AijTable;
    ParameterMatrix PedTable;

    // Table k by number.
    ParameterMatrix& table(int k);
    const ParameterMatrix& table(int k) const;
};

// Loads the seven tables in order 0..6, one message per missing file.
ParameterTables LoadParameterTables(const ParamFilePaths& paths);
