#pragma once
// Helpers of the project-file tests: a file's tokens as every reader splits
// them, one token replaced, and the edition set for a scope.

#include <QByteArray>
#include <vector>

#include "platform/Edition.h"

// Tokens split on ASCII white space, as every reader sees them.
inline std::vector<QByteArray> Tokens(const QByteArray& bytes) {
    std::vector<QByteArray> out;
    qsizetype i = 0;
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < bytes.size()) {
        while (i < bytes.size() && space(bytes[i])) ++i;
        const qsizetype start = i;
        while (i < bytes.size() && !space(bytes[i])) ++i;
        if (i > start) out.push_back(bytes.mid(start, i - start));
    }
    return out;
}

// Replaces token `index` (0-based) by `replacement`.
inline QByteArray ReplaceToken(const QByteArray& bytes, int index, const QByteArray& replacement) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype i = 0;
    for (int k = 0;; ++k) {
        while (i < bytes.size() && space(bytes[i])) ++i;
        const qsizetype start = i;
        while (i < bytes.size() && !space(bytes[i])) ++i;
        if (start >= bytes.size()) return bytes;
        if (k == index) return bytes.left(start) + replacement + bytes.mid(i);
    }
}

class EditionGuard {
public:
    explicit EditionGuard(Edition e) : saved_(CurrentEdition()) { SetEdition(e); }
    ~EditionGuard() { SetEdition(saved_); }
    EditionGuard(const EditionGuard&) = delete;
    EditionGuard& operator=(const EditionGuard&) = delete;

private:
    Edition saved_;
};
