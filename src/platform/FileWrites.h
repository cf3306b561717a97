#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// Writing a file whole or not at all, and the text that tells the user that
// a file could not be written.

// "Cannot write the file <path>: <reason>" in the edition's language.
QString FileWriteFailureText(const QString& path, const QString& reason);

// What to do where the folder takes no new file beside `path`.
enum class WhereNoNewFile { Fail, WriteInPlace };

// Writes `bytes` to `path` through a new file beside it that then takes its
// place, so that `path` holds either what it held before or all of `bytes`,
// never a part. The new file reaches the disk before it takes the place,
// except in the report folder, whose pages and pictures are made anew at
// every start. Where the folder takes no new file, `noNewFile` may let it
// write into `path` itself instead. False when that fails; `error`, when
// given, then holds FileWriteFailureText with the reason.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                    WhereNoNewFile noNewFile = WhereNoNewFile::Fail);

// The error raised when a picture cannot be written, worded as the class
// library words it: "Cannot create file " + the path.
std::runtime_error CannotCreateFile(const QString& path);
