/*
 * Installs the lookup hooks first, then creates the application environment.
 */
#include "core/shell/programstart.h"

#include "core/framework/editenv.h"
#include "core/lookup/editpopup.h"

void PrepareMainClient()
{
    InstallLookupHooks();
    CreateAppEnv();
}
