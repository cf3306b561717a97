/*
 * Loads every parameter table from the files under tests/data/tables. A ScopedMessageRecorder is
 * alive for the whole load, so any message raised while loading falls inside its scope.
 */
#pragma once
// The small hand-checkable parameter tables under tests/data/tables.
#include <QString>

#include "analysis/ParameterTables.h"
#include "platform/Messages.h"
#include "doubles/RecordingMessages.h"

inline QString FixtureTablePath(int k) {
    return QStringLiteral(TEST_DATA_DIR "/tables/") + QString::fromLatin1(TableInfo(k).fileName);
}

inline ParameterTables FixtureTables() {
    ParamFilePaths paths;
    for (int k = 0; k < kParameterTableCount; ++k) paths[size_t(k)] = FixtureTablePath(k);
    ScopedMessageRecorder recorder;
    return LoadParameterTables(paths);
}
