/*
 * Marks its object in OnStart, so that later scene loads spare it.
 */
#include "core/base/DontDestroy.h"

AUTHORABLE(DontDestroy);

void DontDestroy::OnStart() {
    Object().SurviveLoads();
}
