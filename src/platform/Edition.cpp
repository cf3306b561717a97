#include "platform/Edition.h"

namespace {
Edition g_edition = Edition::Chinese;
}

Edition CurrentEdition() { return g_edition; }
void SetEdition(Edition e) { g_edition = e; }

QString ProductTitle() { return QStringLiteral("JunctaLOS"); }
