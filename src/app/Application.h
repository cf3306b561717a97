#pragma once
#include "platform/Edition.h"

// Starts the program in the given edition and runs its message loop.
int RunApplication(int argc, char** argv, Edition edition);

// Environment every process that shows web pages needs before the
// application object exists (also used by the test programs).
void PrepareWebEngineEnvironment();
