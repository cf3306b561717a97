#pragma once
// The items of the intersection-setting lists, by list index, as the window's
// lists show them and the report writes them (with their trailing blanks).

#include <QStringList>

#include "platform/Edition.h"

QStringList CityNames(Edition edition = CurrentEdition());          // CityIndex 0..7
QStringList SignalKindNames(Edition edition = CurrentEdition());    // SignalKind 0..2
QStringList CoordinationNames(Edition edition = CurrentEdition());  // Coordinated 0..1
// PhasePlan 0..6; item 0 is the list's prompt, which the report never writes.
QStringList PhasePlanNames(Edition edition = CurrentEdition());
